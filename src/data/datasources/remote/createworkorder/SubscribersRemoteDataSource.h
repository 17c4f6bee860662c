#pragma once
// The subscriber lookups of the service: the current subscriber's subsidiaries, the trades,
// and the e-mail addresses offered as recipients of work-order notes.
#include <cstdint>
#include <string>
#include <vector>

#include "data/model/account/NoteEmailData.h"
#include "data/model/account/SubscriberData.h"
#include "qorsdk/core/LinkedMap.h"
#include "qorsdk/core/Task.h"

namespace qorsdk {

/// Every operation sends one request and returns the whole result or throws; nothing is kept
/// between calls.
class SubscribersRemoteDataSource {
public:
    virtual ~SubscribersRemoteDataSource() = default;

    /// The primary addresses, then the note addresses, each in the answer's order.
    virtual Task<std::vector<NoteEmailData>> getNoteEmailAddresses(std::int32_t subscriberId, std::int32_t setupId,
                                                                   std::int32_t locationId, std::int32_t providerId,
                                                                   std::string trade) = 0;
    /// The subsidiaries in the answer's order, none of them marked current.
    virtual Task<std::vector<SubscriberData>> getSubsidiaries() = 0;
    /// Trade id to trade name, in the answer's order.
    virtual Task<LinkedMap<std::int32_t, std::string>> getTrades() = 0;
};

}  // namespace qorsdk
