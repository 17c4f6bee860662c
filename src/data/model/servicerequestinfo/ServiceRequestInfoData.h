#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/model/servicerequestinfo/AssetsInfoData.h"
#include "data/model/servicerequestinfo/IssueFieldData.h"
#include "data/model/servicerequestinfo/ProviderData.h"
#include "qorsdk/core/LinkedMap.h"
#include "qorsdk/json/Record.h"

namespace qorsdk {

/// What a client needs to raise a work order for an issue at a location: the resolved issue
/// with its troubleshooting questions, the providers that may take the work, the location's
/// assets, the setup switches, the categories, priorities and currency offered and the user's
/// not-to-exceed limit. A block the service did not send is absent.
struct ServiceRequestInfoData {
    /// The issue the service resolved, with its settings.
    struct IssueChoice {
        std::string type{};
        std::string equipmentType{};
        std::string problem{};
        std::string trade{};
        std::string priority{};
        std::string equipmentEntry{};  // how equipment is entered
        std::string category{};
        std::string comments{};
        std::string troubleshootingMessage{};
        std::string currency{};
        std::string approvalCode{};
        bool isRequireAttachment = false;
        bool isRequireEquipment = false;
        std::int32_t providerRank = 0;
        std::vector<IssueFieldData> additionalFields{};  // the troubleshooting questions
        float nte = 0;  // not-to-exceed amount
        std::string mediaUrl{};
        QORSDK_RECORD(IssueChoice)
    };

    /// What the user may change when confirming the request.
    struct SetupRequestConfirm {
        bool isChangeableCategory = false;
        bool isChangeablePriority = false;
        bool isChangeableNte = false;
        bool isChangeableScheduledDate = false;
        bool isChangeableProvider = false;
        bool isEnablePo = false;    // purchase-order numbers are enabled
        bool isPoRequired = false;  // a purchase-order number is required
        QORSDK_RECORD(SetupRequestConfirm)
    };

    /// Switches of the request setup.
    struct SetupRequest {
        bool isNteToZeroForRecalls = false;
        bool isOriginalVendorForRecalls = false;
        bool isEnableEquipment = false;
        QORSDK_RECORD(SetupRequest)
    };

    /// Attachment switches.
    struct SetupGeneral {
        bool isAllowAddingAttachments = false;
        bool isRequireAttachments = false;
        QORSDK_RECORD(SetupGeneral)
    };

    /// The user's limits.
    struct UserSettings {
        float maximumNteAmount = 0;
        QORSDK_RECORD(UserSettings)
    };

    /// A priority to choose from; the dates are the service's texts.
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
    std::vector<servicerequestinfo::ProviderData> providerList{};
    std::string providersNotFoundMessage{};
    std::string callerName{};
    std::int32_t scheduledDateOffsetFromCallDate = 0;
    std::optional<AssetsInfoData> assetsInfo{};
    std::optional<SetupRequestConfirm> setupRequestConfirm{};
    std::optional<SetupRequest> setupRequest{};
    std::optional<SetupGeneral> setupGeneral{};
    LinkedMap<std::int32_t, std::string> categories{};  // category id to name, in the service's order
    std::vector<Priority> priorities{};
    std::optional<Currency> currency{};
    std::optional<UserSettings> userSettings{};
    QORSDK_RECORD(ServiceRequestInfoData)
};

}  // namespace qorsdk
