#pragma once
// Work-order list filters for the tests of the work-order features.
#include "qorsdk/api/workorder/WorkOrdersFilters.h"

namespace qorsdk::test {

/// Work-order filters that restrict nothing, on page 2 of 25.
inline WorkOrdersFilters someFilters() {
    return WorkOrdersFilters{
        .pagination = WorkOrdersPagination::Pagination{.startPage = 2, .pageSize = 25},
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
