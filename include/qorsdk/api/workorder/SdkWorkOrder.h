#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "qorsdk/api/locations/LocationsPage.h"
#include "qorsdk/api/workorder/Feedback.h"
#include "qorsdk/api/workorder/SdkWorkOrderActivity.h"
#include "qorsdk/api/workorder/SdkWorkOrderAsset.h"
#include "qorsdk/api/workorder/ValidationStatus.h"
#include "qorsdk/api/workorder/WorkOrderProvider.h"
#include "qorsdk/json/Record.h"

namespace qorsdk {

/// The complete picture of one work order: the work order as the service sends it, joined
/// with its store location, category, priority, provider, assets, last note, activities,
/// currency, validation status, feedback and weather event. Dates are the service's texts,
/// unparsed. The (id, name) pairs are plain pairs.
struct SdkWorkOrder {
    /// The last note written on the work order.
    struct LastNote {
        std::int32_t id = 0;
        std::string text{};  // the note's content
        std::string date{};  // its creation date
        QORSDK_RECORD(LastNote)
    };

    /// The work order's trade.
    struct Trade {
        std::int32_t id = 0;
        std::string primaryTrade{};
        std::string trade{};  // the trade's name
        QORSDK_RECORD(Trade)
    };

    /// The work order's status; the primary status reads "INVOICED" once the work order is
    /// invoiced. Also the status of a work-order list item.
    struct Status {
        std::string extended{};  // extended (sub-)status
        std::int32_t id = 0;
        std::string primary{};
        QORSDK_RECORD(Status)
    };

    /// The work order's problem.
    struct Problem {
        std::string code{};
        std::string description{};
        std::string source{};
        QORSDK_RECORD(Problem)
    };

    /// The work order's not-to-exceed amount.
    struct Nte {
        std::pair<std::int32_t, std::string> currency{};  // (currency id, alphabetic code)
        float nteValue = 0;
        std::optional<float> price{};
        std::optional<float> tax{};
        std::optional<float> tax2{};
        std::string tax2Type{};  // kind of the second tax
        QORSDK_RECORD(Nte)
    };

    std::int32_t id = 0;
    LocationsPage::Location location{};
    std::string assignee{};
    std::string callDate{};
    std::string caller{};
    std::pair<std::int32_t, std::string> category{};  // (category id, category name)
    std::string completeDate{};
    std::int32_t contractId = 0;
    std::int32_t createUserId = 0;
    std::string createUserIdentity{};
    std::int32_t locationId = 0;
    Nte nte{};
    Problem problem{};
    std::int32_t projectId = 0;
    WorkOrderProvider workOrderProvider{};
    std::string providerPriorityName{};
    std::string purchaseOrderNumber{};
    std::string reassignDate{};
    std::int32_t recordId = 0;
    std::string scheduleDate{};
    Status status{};
    std::int32_t subscriberId = 0;
    std::pair<std::int32_t, std::string> subscriberPriority{};  // (priority id, priority title)
    Trade trade{};
    std::string updateDate{};
    std::int32_t updateUserId = 0;
    std::string updateUserIdentity{};
    std::string userIdentity{};
    std::pair<std::int32_t, std::string> weatherEvent{};  // (weather-event id, its name or "")
    std::string workOrderNumber{};
    std::int32_t assetCount = 0;  // the number of entries in `assets`
    std::vector<SdkWorkOrderAsset> assets{};
    std::optional<LastNote> lastNote{};                  // null when the work order has no note
    std::optional<ValidationStatus> validationStatus{};  // null when the service gives none
    std::vector<SdkWorkOrderActivity> workOrderActivities{};
    std::string resolution{};
    std::string expirationDate{};
    std::string approvalCode{};
    std::optional<Feedback> feedback{};  // null when there is none
    bool isInvoiced = false;
    QORSDK_RECORD(SdkWorkOrder)
};

}  // namespace qorsdk
