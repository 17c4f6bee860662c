#pragma once
// The host's facade of the lookups for a new work order: note e-mail addresses, GL code and
// approval codes.
#include <cstdint>
#include <string>
#include <vector>

#include "qorsdk/adapters/QorFacade.h"
#include "qorsdk/api/QorCreateWorkOrder.h"

namespace qorsdk {

/// Every failure the feature returns, the missing sign-in included, reaches the callback as a
/// failed QoResult.
class QorCreateWorkOrderInteractor final : public QorFacade<QorCreateWorkOrder> {
public:
    using QorFacade::QorFacade;

    void getApprovalCodes(std::int32_t locationId, std::string category, QoCallback<ApprovalCodes> callback);
    /// The GL code for the signed-in user's subscriber.
    void getGlCode(std::int32_t locationId, std::string trade, std::string category, QoCallback<std::string> callback);
    /// For the subscriber given, whoever is signed in.
    void getNoteEmailAddresses(std::int32_t subscriberId, std::int32_t setupId, std::int32_t locationId,
                               std::int32_t providerId, std::string trade, QoCallback<std::vector<NoteEmail>> callback);
};

}  // namespace qorsdk
