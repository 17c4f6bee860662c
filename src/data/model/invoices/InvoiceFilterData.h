#pragma once
// One saved invoice filter, field for field the row of the saved-filter table.
#include <cstdint>
#include <string>
#include <vector>

#include "qorsdk/json/Record.h"

namespace qorsdk {

struct InvoiceFilterData {
    std::int32_t id = 0;
    bool isDefault = false;  // the filter the invoice list applies
    std::string name{};
    std::int32_t monthsAgo = 0;  // date range in months
    std::string minAmount{};     // amount bounds as entered, not parsed
    std::string maxAmount{};
    std::string sortBy{};
    std::vector<std::string> statuses{};
    std::vector<std::string> assignedTo{};
    std::vector<std::string> districts{};
    std::vector<std::int32_t> trades{};
    std::vector<std::int32_t> providers{};
    std::vector<std::int32_t> categories{};
    QORSDK_RECORD(InvoiceFilterData)
};

}  // namespace qorsdk
