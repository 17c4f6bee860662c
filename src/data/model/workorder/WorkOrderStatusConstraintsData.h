#pragma once
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk {

/// What must be supplied when switching to a status, for one extended status.
struct WorkOrderStatusConstraintsData {
    std::string extended{};  // the extended status the constraints apply to
    bool isResolutionTextRequired = false;
    bool isShippingInfoRequired = false;
    bool isResolutionCodesRequired = false;
    bool isScheduledDateRequired = false;
    bool askForReviews = false;
    QORSDK_RECORD(WorkOrderStatusConstraintsData)
};

}  // namespace qorsdk
