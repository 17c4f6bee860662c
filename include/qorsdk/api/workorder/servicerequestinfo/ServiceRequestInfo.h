#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "qorsdk/api/workorder/servicerequestinfo/AssetsInfo.h"
#include "qorsdk/api/workorder/servicerequestinfo/IssueField.h"
#include "qorsdk/api/workorder/servicerequestinfo/Provider.h"
#include "qorsdk/core/LinkedMap.h"
#include "qorsdk/json/Record.h"

namespace qorsdk::servicerequestinfo {

/// Everything needed to raise a work order for an issue found at a store: the issue the
/// service resolved with its further questions, the providers that can take the work, the
/// store's assets, the switches of the request form, the categories, priorities and weather
/// types to choose from, the currency and the user's limit. A block the service did not send
/// is absent; every other value that it left out is "", 0, false or empty.
struct ServiceRequestInfo {
    /// The resolved issue.
    struct IssueChoice {
        std::string type{};
        std::string equipmentType{};  // the asset type
        std::string problem{};
        std::string trade{};  // the trade's name
        std::string priority{};
        std::string equipmentEntry{};
        std::string category{};
        std::string comments{};
        std::string troubleshootingMessage{};
        std::string currency{};  // a text here
        std::string approvalCode{};
        bool isRequireAttachment = false;
        bool isRequireEquipment = false;  // an asset must be named
        std::int32_t providerRank = 0;
        std::vector<IssueField> additionalFields{};  // further questions, in the service's order
        float nte = 0;                                // not-to-exceed amount
        std::string mediaUrl{};
        QORSDK_RECORD(IssueChoice)
    };

    /// Switches of the confirmation step.
    struct SetupRequestConfirm {
        bool isChangeableCategory = false;
        bool isChangeablePriority = false;
        bool isChangeableNte = false;
        bool isChangeableScheduledDate = false;
        bool isChangeableProvider = false;
        bool isEnablePo = false;    // purchase-order number enabled
        bool isPoRequired = false;  // purchase-order number required
        QORSDK_RECORD(SetupRequestConfirm)
    };

    /// Switches of the request.
    struct SetupRequest {
        bool isNteToZeroForRecalls = false;
        bool isOriginalVendorForRecalls = false;
        bool isEnableEquipment = false;  // asset selection enabled
        QORSDK_RECORD(SetupRequest)
    };

    /// Attachment switches.
    struct SetupGeneral {
        bool isAllowAddingAttachments = false;
        bool isRequireAttachments = false;
        QORSDK_RECORD(SetupGeneral)
    };

    /// The user's limit.
    struct UserSettings {
        float maximumNteAmount = 0;
        QORSDK_RECORD(UserSettings)
    };

    /// A priority to choose from; the dates are the service's texts, unparsed.
    struct Priority {
        std::int32_t id = 0;
        std::string name{};
        std::string scheduledDate{};
        std::string eta{};
        QORSDK_RECORD(Priority)
    };

    /// The currency of amounts.
    struct Currency {
        std::int32_t id = 0;
        std::string alphabeticalCode{};
        QORSDK_RECORD(Currency)
    };

    std::optional<IssueChoice> issueChoice{};
    std::vector<Provider> providerList{};
    std::string providersNotFoundMessage{};
    std::string callerName{};
    std::int32_t scheduledDateOffsetFromCallDate = 0;
    std::optional<AssetsInfo> assetsInfo{};
    std::optional<SetupRequestConfirm> setupRequestConfirm{};
    std::optional<SetupRequest> setupRequest{};
    std::optional<SetupGeneral> setupGeneral{};
    LinkedMap<std::int32_t, std::string> categories{};  // category id to name
    std::vector<Priority> priorities{};
    LinkedMap<std::int32_t, std::string> weatherTypes{};  // weather event type id to name
    std::optional<Currency> currency{};
    std::optional<UserSettings> userSettings{};
    QORSDK_RECORD(ServiceRequestInfo)
};

}  // namespace qorsdk::servicerequestinfo
