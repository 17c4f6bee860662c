#pragma once
// One saved invoice filter as the host sees it.
#include <cstdint>
#include <string>
#include <vector>

#include "qorsdk/api/invoices/InvoiceFilterSelectedItemsState.h"
#include "qorsdk/api/invoices/SelectedItem.h"
#include "qorsdk/json/Record.h"

namespace qorsdk {

/// Every criterion is a list of choices, the chosen ones selected; districts are `All` when the
/// filter keeps every district.
struct InvoicesFilter {
    std::int32_t id = 0;
    bool isDefault = false;  // whether the invoice list applies this filter
    std::string name{};
    std::int32_t monthsAgo = 0;  // date range in months
    std::string minAmount{};     // as entered; empty for no bound
    std::string maxAmount{};     // as entered; empty for no bound
    std::vector<SelectedItem> sortBy{};
    std::vector<SelectedItem> statuses{};
    std::vector<SelectedItem> assignedTo{};
    InvoiceFilterSelectedItemsState districts{};
    std::vector<SelectedItem> trades{};
    std::vector<SelectedItem> providers{};
    std::vector<SelectedItem> categories{};
    QORSDK_RECORD(InvoicesFilter)
};

}  // namespace qorsdk
