#pragma once
// The sort fields of the invoice list.
#include <cstdint>
#include <optional>
#include <string_view>

#include "qorsdk/api/invoices/InvoiceEnumBase.h"

namespace qorsdk {

class InvoicesFilterSort : public detail::InvoiceEnumBase<InvoicesFilterSort> {
public:
    enum Entry : std::uint8_t { AMOUNT, DATE, TRADE, STATUS };
    static constexpr std::string_view kNames[] = {"AMOUNT", "DATE", "TRADE", "STATUS"};

    constexpr InvoicesFilterSort(Entry entry = AMOUNT) noexcept : InvoiceEnumBase(entry) {}

    /// The text a saved filter stores and the list request sends: "Amount", "InvoiceDate",
    /// "Trade", "Status".
    constexpr std::string_view key() const noexcept { return kKeys[ordinal()]; }

private:
    static constexpr std::string_view kKeys[] = {"Amount", "InvoiceDate", "Trade", "Status"};
};

/// The entry whose key equals `value` exactly (letter case counts).
/// Throws NoSuchElementException ("Array contains no element matching the predicate.") when
/// the value is absent or matches no key.
InvoicesFilterSort findInvoicesFilterSort(std::optional<std::string_view> value);

}  // namespace qorsdk
