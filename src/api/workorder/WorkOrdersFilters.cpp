// Hash and text form of the work-order list filters, over the 17 selectors in field order.
#include "qorsdk/api/workorder/WorkOrdersFilters.h"

namespace qorsdk {

// Pagination's hash seeds the result and the other sixteen are folded in one by one. The braced
// list is evaluated in full before the loop begins, so every selector is hashed first and combined
// afterwards. A selector left out of the list would not affect the hash.
std::int32_t WorkOrdersFilters::hashCode() const noexcept {
    std::int32_t h = pagination.hashCode();
    for (const std::int32_t field :
         {categories.hashCode(), callDate.hashCode(), scheduleDate.hashCode(), workOrderIds.hashCode(),
          locations.hashCode(), notToExceedAmount.hashCode(), workOrderNumbers.hashCode(), priorities.hashCode(),
          providers.hashCode(), purchase.hashCode(), statuses.hashCode(), extendedStatuses.hashCode(),
          trades.hashCode(), weatherTypeIds.hashCode(), weatherTypes.hashCode(), isInvoiced.hashCode()})
        h = hashStep(h, field);
    return h;
}

// Writes each selector as name=value in the order hashCode() uses. The names are plain literals,
// so a renamed or added member has to be changed here by hand, and in hashCode() too.
std::string WorkOrdersFilters::toString() const {
    return "WorkOrdersFilters(pagination=" + pagination.toString() + ", categories=" + categories.toString() +
           ", callDate=" + callDate.toString() + ", scheduleDate=" + scheduleDate.toString() +
           ", workOrderIds=" + workOrderIds.toString() + ", locations=" + locations.toString() +
           ", notToExceedAmount=" + notToExceedAmount.toString() + ", workOrderNumbers=" + workOrderNumbers.toString() +
           ", priorities=" + priorities.toString() + ", providers=" + providers.toString() +
           ", purchase=" + purchase.toString() + ", statuses=" + statuses.toString() +
           ", extendedStatuses=" + extendedStatuses.toString() + ", trades=" + trades.toString() +
           ", weatherTypeIds=" + weatherTypeIds.toString() + ", weatherTypes=" + weatherTypes.toString() +
           ", isInvoiced=" + isInvoiced.toString() + ")";
}

}  // namespace qorsdk
