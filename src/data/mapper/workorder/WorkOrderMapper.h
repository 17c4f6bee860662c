#pragma once
#include <vector>

#include "data/model/workorder/WorkOrderCompositeData.h"
#include "data/model/workorder/WorkOrderData.h"
#include "data/model/workorder/WorkOrderShortCompositeData.h"
#include "qorsdk/api/workorder/SdkWorkOrder.h"
#include "qorsdk/api/workorder/SdkWorkOrderShort.h"
#include "qorsdk/api/workorder/WorkOrderLocation.h"

namespace qorsdk {

/// Turns a work order into its public form. Holds no state.
class WorkOrderMapper {
public:
    /// The status block of a work order: the service's extended status and id, and the
    /// primary status, which reads "INVOICED" in place of the service's once the work order is
    /// invoiced.
    SdkWorkOrder::Status mapStatus(const WorkOrderData::Status& status, bool isInvoiced) const;

    /// The details of a work order from the work order and its side data. The category is the
    /// first entry, in the map's order, whose name equals the work order's category name when
    /// letter case is ignored; the priority likewise the first priority whose title equals the
    /// subscriber priority name. Either one missing raises IllegalArgumentException
    /// "Required value was null.". The weather event's name is "" when the weather types do
    /// not hold its id; the validation status and the feedback are the first ones of the work
    /// order, absent when there are none.
    SdkWorkOrder map(const WorkOrderCompositeData& composite) const;

    /// One entry of the work-order list: the work order with its provider's name ("" when the
    /// names do not hold it), its first validation status and feedback, and `location`.
    SdkWorkOrderShort mapShort(const WorkOrderData& workOrder, const WorkOrderShortCompositeData& composite,
                               WorkOrderLocation location) const;
    /// The entries of a whole list page, in the order of its work orders, each as `mapShort`
    /// makes it, with its location from `composite.locations`: a location missing there raises
    /// IllegalArgumentException "Required value was null.". The statuses and feedbacks are
    /// found through one index per page.
    std::vector<SdkWorkOrderShort> mapShortList(const WorkOrderShortCompositeData& composite) const;
    /// The same, with the work orders' texts moved out of `composite`.
    std::vector<SdkWorkOrderShort> mapShortList(WorkOrderShortCompositeData&& composite) const;
};

}  // namespace qorsdk
