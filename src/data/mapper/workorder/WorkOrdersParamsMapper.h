#pragma once
#include <cstdint>
#include <optional>
#include <utility>

#include "data/core/remote/models/workorder/params/WorkOrdersRemoteParams.h"
#include "qorsdk/api/workorder/WorkOrdersFilters.h"

namespace qorsdk {

/// Turns the host's work-order list filters into the search body and the paging pair. Holds
/// no state.
class WorkOrdersParamsMapper {
public:
    /// One criterion per restricting selector, none for an unrestricted one; lists are passed
    /// on unchanged, also when empty. The status entries are always sent: the primary titles
    /// first, then the extended ones, an empty list when neither selector restricts. A blank
    /// date bound (empty or white space only) is left out.
    remote::WorkOrdersRemoteParams map(const WorkOrdersFilters& filters) const;
    /// (page, page size): none for the service's own paging, (1, 100) for large data, else the
    /// host's values unchanged.
    std::optional<std::pair<std::int32_t, std::int32_t>> mapPagination(const WorkOrdersPagination& pagination) const;
};

}  // namespace qorsdk
