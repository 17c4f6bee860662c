#pragma once
// The note settings of several setups, fetched concurrently for the user and child-subscriber
// repositories.
#include <cstdint>
#include <memory>
#include <vector>

#include "data/datasources/remote/user/UserRemoteDataSource.h"

namespace qorsdk {

/// One request per id, all in flight together; the records in the order of the ids. The first
/// request to fail for any reason but a cancellation cancels the others, and once they have
/// ended the call raises that failure. A request cancelled on its own gives no record.
Task<std::vector<NoteSettingsData>> fetchNoteSettings(std::shared_ptr<UserRemoteDataSource> remote,
                                                      std::vector<std::int32_t> setupIds);

}  // namespace qorsdk
