#pragma once
// A status change that a user may take on an invoice.
#include <cstdint>
#include <string_view>

#include "qorsdk/api/invoices/InvoiceEnumBase.h"

namespace qorsdk {

/// The status actions, in the order in which an invoice offers them.
class InvoiceStatusAction : public detail::InvoiceEnumBase<InvoiceStatusAction> {
public:
    enum Entry : std::uint8_t { ON_HOLD, APPROVE, REJECT, RETURN };
    static constexpr std::string_view kNames[] = {"ON_HOLD", "APPROVE", "REJECT", "RETURN"};

    constexpr InvoiceStatusAction(Entry entry = ON_HOLD) noexcept : InvoiceEnumBase(entry) {}
};

}  // namespace qorsdk
