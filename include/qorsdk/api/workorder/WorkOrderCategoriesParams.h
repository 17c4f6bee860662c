#pragma once
// A selector of the work-order list filters: which work-order categories the list is narrowed to.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "qorsdk/api/account/SealedValue.h"
#include "qorsdk/api/workorder/SelectorSingleton.h"
#include "qorsdk/json/Record.h"

namespace qorsdk {

/// Every category: the list is not narrowed by category.
struct WorkOrderCategoriesParamsAll : detail::SelectorSingleton<WorkOrderCategoriesParamsAll> {
    static constexpr std::string_view kName = "All";
};

/// The categories with these titles, in this order.
struct WorkOrderCategoriesParamsCategories {
    std::vector<std::string> titles{};
    QORSDK_RECORD(WorkOrderCategoriesParamsCategories)
};

/// Which work-order categories the list is narrowed to.
class WorkOrderCategoriesParams
    : public detail::SealedValue<WorkOrderCategoriesParamsAll, WorkOrderCategoriesParamsCategories> {
public:
    using All = WorkOrderCategoriesParamsAll;
    using Categories = WorkOrderCategoriesParamsCategories;
    using SealedValue::SealedValue;
};

}  // namespace qorsdk
