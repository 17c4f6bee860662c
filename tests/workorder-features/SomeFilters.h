#pragma once
// Work-order list filters for the tests of the work-order features.
#include "UnrestrictedFilters.h"

namespace qorsdk::test {

/// Work-order filters that restrict nothing, on page 2 of 25.
inline WorkOrdersFilters someFilters() {
    return unrestrictedFilters(WorkOrdersPagination::Pagination{.startPage = 2, .pageSize = 25});
}

}  // namespace qorsdk::test
