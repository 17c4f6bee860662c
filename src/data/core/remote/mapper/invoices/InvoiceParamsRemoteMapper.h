#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "qorsdk/api/invoices/InvoicesFilter.h"
#include "qorsdk/api/invoices/InvoicesRemoteParams.h"

namespace qorsdk {

/// Turns the saved filter that the invoice list applies, a page size and an offset into the
/// body of one list page request. Sends trades and categories by name, providers by id, and a
/// list in which every choice (or none) is selected as [] (no restriction). Holds nothing.
class InvoiceParamsRemoteMapper {
public:
    /// Throws NoSuchElementException "Collection contains no element matching the predicate."
    /// when no sort choice is selected, and "Array contains no element matching the
    /// predicate." when the first selected one is not a sort key (letter case counts).
    remote::InvoicesRemoteParams map(const InvoicesFilter& filter, std::int32_t pageSize, std::int32_t offset) const;

private:
    /// The amount text with every "," made "."; absent when that leaves the empty text.
    /// Nothing is trimmed or checked.
    static std::optional<std::string> amountOrNull(std::string amount);
};

}  // namespace qorsdk
