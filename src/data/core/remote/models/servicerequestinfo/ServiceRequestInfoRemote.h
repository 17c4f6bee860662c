#pragma once
// The answer of the service-request information request: everything a client needs to raise
// a service request for an issue at a location. Every key of the answer and of its blocks is
// optional and may be null; only the ids of a priority and of the currency are required.
// A failure anywhere inside fails the whole answer.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/core/remote/models/asset/AssetsInfoRemote.h"
#include "data/core/remote/models/servicerequestinfo/QoriIssueFieldRemote.h"
#include "data/core/remote/models/servicerequestinfo/QoriProviderRemote.h"
#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

struct ServiceRequestInfoRemote {
    /// The issue choice that the service resolved. "Nte" is a text; the record does not parse it.
    struct IssueChoice {
        std::optional<std::string> type{};
        std::optional<std::string> equipmentType{};
        std::optional<std::string> problem{};
        std::optional<std::string> trade{};
        std::optional<std::string> priority{};
        std::optional<std::string> equipmentEntry{};
        std::optional<std::string> category{};
        std::optional<std::string> comments{};
        std::optional<std::string> troubleshootingMessage{};
        std::optional<std::string> currency{};
        std::optional<std::string> approvalCode{};
        std::optional<bool> isRequireAttachment{};  // "RequireAttachment"
        std::optional<bool> isRequireEquipment{};   // "RequireEquipment"
        std::optional<std::int32_t> providerRank{};
        std::optional<std::vector<QoriIssueFieldRemote>> additionalFields{};
        std::optional<std::string> nte{};
        std::optional<std::string> mediaUrl{};  // "LinkToMedia"
        QORSDK_RECORD(IssueChoice)
    };

    /// What the user may still change at the confirm step, and the purchase-order switches.
    struct SetupRequestConfirm {
        std::optional<bool> isChangeableCategory{};
        std::optional<bool> isChangeablePriority{};
        std::optional<bool> isChangeableNte{};
        std::optional<bool> isChangeableScheduledDate{};
        std::optional<bool> isChangeableProvider{};
        std::optional<bool> isEnablePo{};    // "EnablePO"
        std::optional<bool> isPoRequired{};  // "RequirePO"
        QORSDK_RECORD(SetupRequestConfirm)
    };

    /// How a new request is set up.
    struct SetupRequest {
        std::optional<bool> isNteToZeroForRecalls{};
        std::optional<bool> isOriginalVendorForRecalls{};  // "SetOriginalVendorForRecalls"
        std::optional<bool> isEnableEquipment{};
        QORSDK_RECORD(SetupRequest)
    };

    /// Whether attachments may be added to a new request, and whether they are required.
    struct SetupGeneral {
        std::optional<bool> isAllowAddingAttachments{};
        std::optional<bool> isRequireAttachments{};
        QORSDK_RECORD(SetupGeneral)
    };

    /// The signed-in user's not-to-exceed limit for a request.
    struct UserSettings {
        std::optional<float> maximumNteAmount{};
        QORSDK_RECORD(UserSettings)
    };

    /// A category on offer; both keys are optional.
    struct Category {
        std::optional<std::int32_t> id{};
        std::optional<std::string> name{};
        QORSDK_RECORD(Category)
    };

    /// A priority on offer; "Id" is required. The scheduled date and ETA are texts.
    struct Priority {
        std::int32_t id = 0;
        std::optional<std::string> name{};
        std::optional<std::string> scheduledDate{};
        std::optional<std::string> eta{};
        QORSDK_RECORD(Priority)
    };

    /// The currency of the request; "Id" is required.
    struct Currency {
        std::int32_t id = 0;
        std::optional<std::string> alphabeticalCode{};
        QORSDK_RECORD(Currency)
    };

    std::optional<IssueChoice> issueChoice{};
    std::optional<std::vector<QoriProviderRemote>> providers{};
    std::optional<std::string> providersNotFoundMessage{};
    std::optional<std::string> callerName{};
    std::optional<std::int32_t> scheduledDateOffsetFromCallDate{};
    std::optional<AssetsInfoRemote> assetsInfo{};
    std::optional<SetupRequestConfirm> setupRequestConfirm{};
    std::optional<SetupRequest> setupRequest{};
    std::optional<SetupGeneral> setupGeneral{};
    std::optional<std::vector<Category>> categories{};
    std::optional<std::vector<Priority>> priorities{};
    std::optional<Currency> currency{};
    std::optional<UserSettings> userSettings{};
    QORSDK_RECORD(ServiceRequestInfoRemote)
};

}  // namespace qorsdk::remote
