#pragma once
#include "data/model/workorder/WorkOrderActivityData.h"
#include "qorsdk/api/workorder/SdkWorkOrderActivity.h"

namespace qorsdk {

/// Turns a work activity into its public form. Holds no state.
class WorkOrderActivityMapper {
public:
    /// Copies every field; the user stays absent when the activity names none.
    SdkWorkOrderActivity map(const WorkOrderActivityData& data) const;
};

}  // namespace qorsdk
