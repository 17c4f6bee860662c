/*
 * Requests the note settings of each id through asyncMap, then gathers the records and skips the
 * empty outcomes. For ids 4, 7 and 9 with 7 cancelled on its own, the result holds the records of
 * 4 and 9.
 */
#include "data/repositories/NoteSettingsFetch.h"

#include <optional>
#include <utility>

#include "qorsdk/tools/Extensions.h"

namespace qorsdk {

namespace {

Task<std::optional<NoteSettingsData>> fetchOne(std::shared_ptr<UserRemoteDataSource> remote, std::int32_t setupId) {
    std::exception_ptr failure;
    try {
        co_return co_await remote->getNoteSettings(setupId);
    } catch (...) {
        failure = std::current_exception();
    }
    // A cancellation becomes an empty outcome, which asyncMap sees as a normal result, so the
    // other requests run on. Any other failure is raised again unchanged.
    if (isCancellation(failure)) co_return std::nullopt;
    std::rethrow_exception(failure);
}

struct FetchOne {
    std::shared_ptr<UserRemoteDataSource> remote;
    Task<std::optional<NoteSettingsData>> operator()(std::int32_t setupId) const { return fetchOne(remote, setupId); }
};

}  // namespace

Task<std::vector<NoteSettingsData>> fetchNoteSettings(std::shared_ptr<UserRemoteDataSource> remote,
                                                      std::vector<std::int32_t> setupIds) {
    FetchOne fetch{std::move(remote)};  // not built inside the co_await: g++ 12 destroys it twice there
    const std::vector<std::optional<NoteSettingsData>> outcomes = co_await asyncMap(std::move(setupIds), fetch);
    std::vector<NoteSettingsData> records;
    records.reserve(outcomes.size());
    for (const auto& outcome : outcomes)
        if (outcome) records.push_back(*outcome);
    co_return records;
}

}  // namespace qorsdk
