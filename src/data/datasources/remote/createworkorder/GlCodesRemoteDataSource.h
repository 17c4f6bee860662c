#pragma once
// The GL-code and approval-code lookups of the service.
#include <cstdint>
#include <string>

#include "data/model/createworkorder/ApprovalCodesData.h"
#include "qorsdk/core/Task.h"

namespace qorsdk {

/// Every operation sends one request and returns its result or throws; nothing is cached.
class GlCodesRemoteDataSource {
public:
    virtual ~GlCodesRemoteDataSource() = default;

    /// The approval codes of a location and category, with the error code and message that
    /// the service reports inside a successful answer (data, never a failure).
    virtual Task<ApprovalCodesData> getApprovalCodes(std::int32_t locationId, std::string category) = 0;
    /// The GL code of a subscriber, location, trade and category; "" when the service has none.
    virtual Task<std::string> getGlCode(std::int32_t subscriberId, std::int32_t locationId, std::string trade,
                                        std::string category) = 0;
};

}  // namespace qorsdk
