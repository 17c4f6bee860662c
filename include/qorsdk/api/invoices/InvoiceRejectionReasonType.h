#pragma once
// The kind of a reason given for rejecting an invoice.
#include <cstdint>
#include <string_view>

#include "qorsdk/api/invoices/InvoiceEnumBase.h"

namespace qorsdk {

class InvoiceRejectionReasonType : public detail::InvoiceEnumBase<InvoiceRejectionReasonType> {
public:
    enum Entry : std::uint8_t { CUSTOM, WORKORDER_NOT_INVOICEABLE, INVOICE_REQUIRES_CORRECTION, OTHER };
    static constexpr std::string_view kNames[] = {"CUSTOM", "WORKORDER_NOT_INVOICEABLE",
                                                  "INVOICE_REQUIRES_CORRECTION", "OTHER"};

    constexpr InvoiceRejectionReasonType(Entry entry = CUSTOM) noexcept : InvoiceEnumBase(entry) {}

    /// The service's reason-type id: 0 to 3.
    constexpr std::int32_t value() const noexcept { return kValues[ordinal()]; }

    /// The entry whose id is `value`; `OTHER` for any other id.
    static InvoiceRejectionReasonType findInvoiceRejectionReasonType(std::int32_t value) noexcept;

private:
    static constexpr std::int32_t kValues[] = {0, 1, 2, 3};
};

}  // namespace qorsdk
