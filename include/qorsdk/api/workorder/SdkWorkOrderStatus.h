#pragma once
#include <string>
#include <vector>

#include "qorsdk/api/workorder/SdkWorkOrderStatusConstraints.h"
#include "qorsdk/api/workorder/SdkWorkOrderStatusExtended.h"
#include "qorsdk/json/Record.h"

namespace qorsdk {

/// One status a work order can take, with its extended statuses and their constraints. Not
/// the status block of a work order, which is `SdkWorkOrder::Status`.
struct SdkWorkOrderStatus {
    std::string id{};  // a text, also when it is made of digits
    std::string name{};
    std::vector<std::string> extended{};  // the extended statuses named by text
    std::vector<SdkWorkOrderStatusExtended> extendedStatuses{};
    std::vector<SdkWorkOrderStatusConstraints> constraints{};
    QORSDK_RECORD(SdkWorkOrderStatus)
};

}  // namespace qorsdk
