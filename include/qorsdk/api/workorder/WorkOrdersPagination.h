#pragma once
// A selector of the work-order list filters: which page of the work-order list to ask for.
#include <cstdint>
#include <string>
#include <string_view>

#include "qorsdk/api/account/SealedValue.h"
#include "qorsdk/api/workorder/SelectorSingleton.h"
#include "qorsdk/json/Record.h"

namespace qorsdk {

/// No page is named: the service's own paging applies.
struct WorkOrdersPaginationDefaultFromServer : detail::SelectorSingleton<WorkOrdersPaginationDefaultFromServer> {
    static constexpr std::string_view kName = "DefaultFromServer";
};

/// The first page of 100 work orders.
struct WorkOrdersPaginationDefaultForLargeData
    : detail::SelectorSingleton<WorkOrdersPaginationDefaultForLargeData> {
    static constexpr std::string_view kName = "DefaultForLargeData";
};

/// Page `startPage` of `pageSize` work orders, sent as they are.
struct WorkOrdersPaginationPagination {
    std::int32_t startPage = 0;
    std::int32_t pageSize = 0;
    QORSDK_RECORD(WorkOrdersPaginationPagination)
};

/// Which page of the work-order list to ask for.
class WorkOrdersPagination
    : public detail::SealedValue<WorkOrdersPaginationDefaultFromServer,
                                 WorkOrdersPaginationDefaultForLargeData,
                                 WorkOrdersPaginationPagination> {
public:
    using DefaultFromServer = WorkOrdersPaginationDefaultFromServer;
    using DefaultForLargeData = WorkOrdersPaginationDefaultForLargeData;
    using Pagination = WorkOrdersPaginationPagination;
    using SealedValue::SealedValue;
};

}  // namespace qorsdk
