#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/model/workorder/WorkOrderData.h"
#include "qorsdk/api/locations/LocationsPage.h"
#include "qorsdk/api/workorder/Feedback.h"
#include "qorsdk/api/workorder/SdkPriority.h"
#include "qorsdk/api/workorder/SdkWorkOrderActivity.h"
#include "qorsdk/api/workorder/SdkWorkOrderAsset.h"
#include "qorsdk/api/workorder/ValidationStatus.h"
#include "qorsdk/api/workorder/WorkOrderProvider.h"
#include "qorsdk/api/workorder/notes/SdkNote.h"
#include "qorsdk/core/LinkedMap.h"
#include "qorsdk/json/Record.h"

namespace qorsdk {

/// A work order with everything its details need, gathered from the concurrent sub-requests
/// of one repository call.
struct WorkOrderCompositeData {
    WorkOrderData workOrderData{};
    std::vector<SdkWorkOrderAsset> assets{};
    LocationsPage::Location location{};
    LinkedMap<std::int32_t, std::string> categories{};  // category id to name, in the order given
    WorkOrderProvider workOrderProvider{};
    LinkedMap<std::int32_t, std::string> weatherTypes{};  // weather-type id to name, in the order given
    std::vector<SdkPriority> priorities{};
    std::optional<SdkNote> lastNote{};  // null when the work order has no note
    std::vector<SdkWorkOrderActivity> workOrderActivities{};
    std::string currencyAlphabeticCode{};
    std::vector<ValidationStatus> validationStatuses{};
    std::vector<Feedback> feedbacks{};
    QORSDK_RECORD(WorkOrderCompositeData)
};

}  // namespace qorsdk
