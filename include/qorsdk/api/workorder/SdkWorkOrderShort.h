#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "qorsdk/api/workorder/Feedback.h"
#include "qorsdk/api/workorder/SdkWorkOrder.h"
#include "qorsdk/api/workorder/ValidationStatus.h"
#include "qorsdk/api/workorder/WorkOrderLocation.h"
#include "qorsdk/json/Record.h"

namespace qorsdk {

/// One entry of the filtered work-order list: a summary of one work order.
struct SdkWorkOrderShort {
    std::int32_t workOrderId = 0;
    std::string description{};  // the problem's description
    SdkWorkOrder::Status status{};
    std::pair<std::int32_t, std::string> trade{};  // (trade id, trade name)
    std::string priority{};                        // the subscriber's priority name
    std::string provider{};                        // the provider's name, "" when unknown
    std::string category{};                        // the category name
    std::string scheduledDate{};
    std::string callDate{};
    std::optional<ValidationStatus> validationStatus{};  // null when the service gives none
    std::optional<Feedback> feedback{};                  // null when there is none
    WorkOrderLocation location{};
    bool isInvoiced = false;
    QORSDK_RECORD(SdkWorkOrderShort)
};

}  // namespace qorsdk
