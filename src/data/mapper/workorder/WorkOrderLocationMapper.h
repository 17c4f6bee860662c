#pragma once
#include "data/model/workorder/WorkOrderLocationData.h"
#include "qorsdk/api/workorder/WorkOrderLocation.h"

namespace qorsdk {

/// Turns the location of a work-order list item into its public form. Holds no state.
class WorkOrderLocationMapper {
public:
    /// Copies the ten fields.
    WorkOrderLocation map(const WorkOrderLocationData& data) const;
};

}  // namespace qorsdk
