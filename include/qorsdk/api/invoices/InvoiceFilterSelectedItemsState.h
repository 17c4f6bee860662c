#pragma once
// Which items of a saved invoice filter's list the filter keeps: all of them or exactly some.
#include <string_view>
#include <vector>

#include "qorsdk/api/account/SealedValue.h"
#include "qorsdk/api/invoices/SelectedItem.h"
#include "qorsdk/api/workorder/SelectorSingleton.h"
#include "qorsdk/json/Record.h"

namespace qorsdk {

/// Every item of the list: one shared value, equal only to itself, shown as "All".
struct InvoiceFilterSelectedItemsStateAll : detail::SelectorSingleton<InvoiceFilterSelectedItemsStateAll> {
    static constexpr std::string_view kName = "All";
};

/// Exactly these items; an empty list is not `All`.
struct InvoiceFilterSelectedItemsStatePart {
    std::vector<SelectedItem> items{};
    QORSDK_RECORD(InvoiceFilterSelectedItemsStatePart)
};

/// `All` or `Part`. A default-constructed value is `All`.
class InvoiceFilterSelectedItemsState
    : public detail::SealedValue<InvoiceFilterSelectedItemsStateAll, InvoiceFilterSelectedItemsStatePart> {
public:
    using All = InvoiceFilterSelectedItemsStateAll;
    using Part = InvoiceFilterSelectedItemsStatePart;
    using SealedValue::SealedValue;
    InvoiceFilterSelectedItemsState() : SealedValue(All::shared()) {}
};

}  // namespace qorsdk
