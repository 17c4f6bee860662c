#pragma once
// The signed-in user's subsidiaries and trades, and the lookups of work-order creation.
#include <cstdint>
#include <string>
#include <vector>

#include "qorsdk/api/workorder/ApprovalCodes.h"
#include "qorsdk/api/workorder/NoteEmail.h"
#include "qorsdk/core/LinkedMap.h"
#include "qorsdk/core/Task.h"

namespace qorsdk {

/// Failures of the service or of the local store reach the caller unchanged.
class SubscribersRepository {
public:
    virtual ~SubscribersRepository() = default;

    /// From the service at every call.
    virtual Task<ApprovalCodes> getApprovalCodes(std::int32_t locationId, std::string category) = 0;
    /// From the service at every call; "" when it has no GL code.
    virtual Task<std::string> getGlCode(std::int32_t subscriberId, std::int32_t locationId, std::string trade,
                                        std::string category) = 0;
    /// From the service at every call: the primary addresses, then the note addresses.
    virtual Task<std::vector<NoteEmail>> getNoteEmailAddresses(std::int32_t subscriberId, std::int32_t setupId,
                                                               std::int32_t locationId, std::int32_t providerId,
                                                               std::string trade) = 0;
    /// The ids of the trades held in memory, in their order; never asks the service.
    virtual Task<std::vector<std::int32_t>> getTradeIds() = 0;
    /// The trades held in memory; empty before the first reload. Never asks the service.
    virtual Task<LinkedMap<std::int32_t, std::string>> getTrades() = 0;
    /// Fetches the subsidiaries and stores them as the whole set.
    virtual Task<void> loadSubsidiaries() = 0;
    /// Fetches the trades and replaces the ones held in memory.
    virtual Task<void> reloadTrades() = 0;
};

}  // namespace qorsdk
