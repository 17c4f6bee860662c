#pragma once
// The status of an invoice, with the status text that the service reports and that saved
// filters store.
#include <cstdint>
#include <optional>
#include <string_view>

#include "qorsdk/api/invoices/InvoiceEnumBase.h"

namespace qorsdk {

class InvoiceStatus : public detail::InvoiceEnumBase<InvoiceStatus> {
public:
    enum Entry : std::uint8_t { OPEN, ON_HOLD, APPROVED, REJECTED, REVIEWED, PAID, DISPUTED, UNKNOWN };
    static constexpr std::string_view kNames[] = {"OPEN",     "ON_HOLD", "APPROVED", "REJECTED",
                                                  "REVIEWED", "PAID",    "DISPUTED", "UNKNOWN"};

    constexpr InvoiceStatus(Entry entry = OPEN) noexcept : InvoiceEnumBase(entry) {}

    /// The service's status text: "Open", "On Hold" (with a blank), ..., "Unknown".
    constexpr std::string_view key() const noexcept { return kKeys[ordinal()]; }

private:
    static constexpr std::string_view kKeys[] = {"Open", "On Hold", "Approved", "Rejected",
                                                 "Reviewed", "Paid", "Disputed", "Unknown"};
};

/// The first status, in declaration order, whose key equals `value` when letter case is ignored
/// (no blank is trimmed); `UNKNOWN` when none does or the value is absent.
InvoiceStatus findInvoicesStatus(std::optional<std::string_view> value) noexcept;

}  // namespace qorsdk
