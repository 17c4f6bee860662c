#pragma once
// The filters of the work-order list: one selector per criterion and the paging.
#include <cstdint>
#include <string>

#include "qorsdk/api/workorder/WeatherTypeIdsParams.h"
#include "qorsdk/api/workorder/WeatherTypesParams.h"
#include "qorsdk/api/workorder/WorkOrderCategoriesParams.h"
#include "qorsdk/api/workorder/WorkOrderDatesParams.h"
#include "qorsdk/api/workorder/WorkOrderIdsParams.h"
#include "qorsdk/api/workorder/WorkOrderInvoicedStatusParams.h"
#include "qorsdk/api/workorder/WorkOrderLocationsParams.h"
#include "qorsdk/api/workorder/WorkOrderNotToExceedAmount.h"
#include "qorsdk/api/workorder/WorkOrderNumbersParams.h"
#include "qorsdk/api/workorder/WorkOrderPrioritiesParams.h"
#include "qorsdk/api/workorder/WorkOrderProvidersParams.h"
#include "qorsdk/api/workorder/WorkOrderPurchaseNumbersParams.h"
#include "qorsdk/api/workorder/WorkOrderStatusesParams.h"
#include "qorsdk/api/workorder/WorkOrderTradesParams.h"
#include "qorsdk/api/workorder/WorkOrdersPagination.h"

namespace qorsdk {

/// What the host asks of the work-order list. Every field holds exactly one variant of its
/// selector and none has a default: build it with all 17, `All` (or `None`) lifting a
/// criterion. Selector lists are sent unchanged, in their order, duplicates kept.
struct WorkOrdersFilters {
    WorkOrdersPagination pagination;
    WorkOrderCategoriesParams categories;
    WorkOrderDatesParams callDate;
    WorkOrderDatesParams scheduleDate;
    WorkOrderIdsParams workOrderIds;
    WorkOrderLocationsParams locations;
    WorkOrderNotToExceedAmount notToExceedAmount;
    WorkOrderNumbersParams workOrderNumbers;
    WorkOrderPrioritiesParams priorities;
    WorkOrderProvidersParams providers;
    WorkOrderPurchaseNumbersParams purchase;
    WorkOrderStatusesParams statuses;          // primary statuses
    WorkOrderStatusesParams extendedStatuses;  // extended statuses
    WorkOrderTradesParams trades;
    WeatherTypeIdsParams weatherTypeIds;
    WeatherTypesParams weatherTypes;
    WorkOrderInvoicedStatusParams isInvoiced;

    bool operator==(const WorkOrdersFilters&) const = default;
    std::int32_t hashCode() const noexcept;
    /// "WorkOrdersFilters(pagination=..., categories=..., ...)"
    std::string toString() const;
};

}  // namespace qorsdk
