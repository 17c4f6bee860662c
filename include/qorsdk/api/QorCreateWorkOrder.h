#pragma once
// The lookups a host needs while it composes a new work order: the e-mail addresses offered as
// note recipients, the GL code of a location, trade and category, and the approval codes of a
// location and category.
#include <cstdint>
#include <string>
#include <vector>

#include "qorsdk/api/workorder/ApprovalCodes.h"
#include "qorsdk/api/workorder/NoteEmail.h"
#include "qorsdk/core/Result.h"
#include "qorsdk/core/Task.h"

namespace qorsdk {

/// Every operation returns its failure inside the result, never raises it (a cancellation
/// alone keeps cancelling): UserFeatureException::AuthorizedUserOnlyException when nobody is
/// signed in, otherwise an `SdkException`.
class QorCreateWorkOrder {
public:
    virtual ~QorCreateWorkOrder() = default;

    virtual Task<Result<ApprovalCodes>> getApprovalCodes(std::int32_t locationId, std::string category) = 0;
    /// The GL code for the signed-in user's subscriber; "" when the service has none.
    virtual Task<Result<std::string>> getGlCode(std::int32_t locationId, std::string trade, std::string category) = 0;
    /// The addresses for the subscriber given, whoever is signed in.
    virtual Task<Result<std::vector<NoteEmail>>> getNoteEmailAddresses(std::int32_t subscriberId, std::int32_t setupId,
                                                                       std::int32_t locationId, std::int32_t providerId,
                                                                       std::string trade) = 0;
};

}  // namespace qorsdk
