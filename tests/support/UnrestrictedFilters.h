/*
 * Builds a filter value in which each criterion holds the shared unrestricted choice of its type:
 * All, or None for the not-to-exceed amount. Pagination is the one parameter and falls back on the
 * server's default, so a test can take the result and change just the criterion it is about.
 */
#pragma once
// Work-order list filters that restrict nothing, for the tests of the work-order list.
#include <utility>

#include "qorsdk/api/workorder/WorkOrdersFilters.h"

namespace qorsdk::test {

/// Work-order filters whose every criterion is unrestricted, with `pagination`.
inline WorkOrdersFilters unrestrictedFilters(
    WorkOrdersPagination pagination = WorkOrdersPagination::DefaultFromServer::shared()) {
    // Designated initialisers have to follow the declaration order of WorkOrdersFilters, so a new
    // criterion goes in at its declared place and not simply at the end.
    return WorkOrdersFilters{
        .pagination = std::move(pagination),
        .categories = WorkOrderCategoriesParams::All::shared(),
        .callDate = WorkOrderDatesParams::All::shared(),
        .scheduleDate = WorkOrderDatesParams::All::shared(),
        .workOrderIds = WorkOrderIdsParams::All::shared(),
        .locations = WorkOrderLocationsParams::All::shared(),
        .notToExceedAmount = WorkOrderNotToExceedAmount::None::shared(),
        .workOrderNumbers = WorkOrderNumbersParams::All::shared(),
        .priorities = WorkOrderPrioritiesParams::All::shared(),
        .providers = WorkOrderProvidersParams::All::shared(),
        .purchase = WorkOrderPurchaseNumbersParams::All::shared(),
        .statuses = WorkOrderStatusesParams::All::shared(),
        .extendedStatuses = WorkOrderStatusesParams::All::shared(),
        .trades = WorkOrderTradesParams::All::shared(),
        .weatherTypeIds = WeatherTypeIdsParams::All::shared(),
        .weatherTypes = WeatherTypesParams::All::shared(),
        .isInvoiced = WorkOrderInvoicedStatusParams::All::shared(),
    };
}

}  // namespace qorsdk::test
