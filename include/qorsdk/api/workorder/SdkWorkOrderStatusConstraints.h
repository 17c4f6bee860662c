#pragma once
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk {

/// What must be supplied when a work order moves to a status, for one extended status.
struct SdkWorkOrderStatusConstraints {
    std::string extended{};  // the extended status the set concerns
    bool isResolutionTextRequired = false;
    bool isShippingInfoRequired = false;
    bool isResolutionCodesRequired = false;
    bool isScheduledDateRequired = false;
    bool askForReviews = false;  // the user is to be asked for a review
    QORSDK_RECORD(SdkWorkOrderStatusConstraints)
};

}  // namespace qorsdk
