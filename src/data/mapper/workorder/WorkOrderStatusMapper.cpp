/*
 * Copies a work-order status into its public form: the plain fields first, then its two lists,
 * each element rebuilt as the public type. The lists are independent, so a constraint is not
 * checked against the extended statuses.
 */
#include "data/mapper/workorder/WorkOrderStatusMapper.h"

namespace qorsdk {

SdkWorkOrderStatus WorkOrderStatusMapper::map(const WorkOrderStatusData& data) const {
    SdkWorkOrderStatus status{.id = data.id, .name = data.name, .extended = data.extended};
    status.extendedStatuses.reserve(data.extendedStatuses.size());
    for (const WorkOrderStatusExtendedData& e : data.extendedStatuses)
        status.extendedStatuses.push_back({.id = e.id, .name = e.name});
    // A constraint refers to its status through the text in `extended`, which is copied unchanged.
    status.constraints.reserve(data.constraints.size());
    for (const WorkOrderStatusConstraintsData& c : data.constraints)
        status.constraints.push_back({.extended = c.extended,
                                      .isResolutionTextRequired = c.isResolutionTextRequired,
                                      .isShippingInfoRequired = c.isShippingInfoRequired,
                                      .isResolutionCodesRequired = c.isResolutionCodesRequired,
                                      .isScheduledDateRequired = c.isScheduledDateRequired,
                                      .askForReviews = c.askForReviews});
    return status;
}

}  // namespace qorsdk
