#pragma once
// A whole saved invoice filter as the domain hands it to the filter store.
#include <cstdint>
#include <string>
#include <vector>

#include "qorsdk/json/Record.h"

namespace qorsdk {

/// Field for field the stored filter row: the chosen sort, status and assignee keys, district
/// names, and trade, provider and category ids. No field is ever absent.
struct InvoiceFilterParams {
    std::int32_t id = 0;
    bool isDefault = false;
    std::string name{};
    std::int32_t monthsAgo = 0;
    std::string minAmount{};  // as entered; empty for no bound
    std::string maxAmount{};  // as entered; empty for no bound
    std::string sortBy{};
    std::vector<std::string> statuses{};
    std::vector<std::string> assignedTo{};
    std::vector<std::string> districts{};
    std::vector<std::int32_t> trades{};
    std::vector<std::int32_t> providers{};
    std::vector<std::int32_t> categories{};
    QORSDK_RECORD(InvoiceFilterParams)
};

}  // namespace qorsdk
