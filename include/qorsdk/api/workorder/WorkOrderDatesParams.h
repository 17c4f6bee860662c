#pragma once
// A selector of the work-order list filters: a range of dates (call date or scheduled date) the list is
// narrowed to.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "qorsdk/api/account/SealedValue.h"
#include "qorsdk/api/workorder/SelectorSingleton.h"
#include "qorsdk/json/Record.h"

namespace qorsdk {

/// Any date: the list is not narrowed by this date.
struct WorkOrderDatesParamsAll : detail::SelectorSingleton<WorkOrderDatesParamsAll> {
    static constexpr std::string_view kName = "All";
};

/// The bounds as the host writes them (not parsed); a blank bound is not sent.
struct WorkOrderDatesParamsDate {
    std::string dateFrom{};
    std::string dateTo{};
    std::optional<bool> isAllowNull{};
    QORSDK_RECORD(WorkOrderDatesParamsDate)
};

/// A range of dates (call date or scheduled date) the list is narrowed to.
class WorkOrderDatesParams
    : public detail::SealedValue<WorkOrderDatesParamsAll, WorkOrderDatesParamsDate> {
public:
    using All = WorkOrderDatesParamsAll;
    using Date = WorkOrderDatesParamsDate;
    using SealedValue::SealedValue;
};

}  // namespace qorsdk
