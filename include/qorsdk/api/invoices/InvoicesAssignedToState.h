#pragma once
// The assignee choices of a saved invoice filter.
#include <cstdint>
#include <optional>
#include <string_view>

#include "qorsdk/api/invoices/InvoiceEnumBase.h"

namespace qorsdk {

class InvoicesAssignedToState : public detail::InvoiceEnumBase<InvoicesAssignedToState> {
public:
    enum Entry : std::uint8_t { ASSIGNED_ANYONE, ASSIGNED_TO_ME, UNASSIGNED };
    static constexpr std::string_view kNames[] = {"ASSIGNED_ANYONE", "ASSIGNED_TO_ME", "UNASSIGNED"};

    constexpr InvoicesAssignedToState(Entry entry = ASSIGNED_ANYONE) noexcept : InvoiceEnumBase(entry) {}

    /// The text a saved filter stores: "ToAnyone", "ToMe", "UnAssigned".
    constexpr std::string_view key() const noexcept { return kKeys[ordinal()]; }

private:
    static constexpr std::string_view kKeys[] = {"ToAnyone", "ToMe", "UnAssigned"};
};

/// The entry whose key equals `value` exactly (letter case counts).
/// Throws NoSuchElementException ("Array contains no element matching the predicate.") when
/// the value is absent or matches no key.
InvoicesAssignedToState findInvoicesAssignedTo(std::optional<std::string_view> value);

}  // namespace qorsdk
