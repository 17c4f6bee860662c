#pragma once
#include "data/model/workorder/WorkOrderData.h"
#include "qorsdk/api/workorder/SdkWorkOrder.h"

namespace qorsdk {

/// Turns a work order into its public form. Holds no state.
class WorkOrderMapper {
public:
    /// The status block of a work order: the service's extended status and id, and the
    /// primary status, which reads "INVOICED" in place of the service's once the work order is
    /// invoiced.
    SdkWorkOrder::Status mapStatus(const WorkOrderData::Status& status, bool isInvoiced) const;
};

}  // namespace qorsdk
