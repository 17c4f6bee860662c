#pragma once
// Which page of the invoice list a list request loads.
#include <cstdint>
#include <string_view>

#include "qorsdk/api/invoices/InvoiceEnumBase.h"

namespace qorsdk {

/// `INIT` loads the first page and replaces the accumulated list; `NEXT` appends the next page.
class InvoiceLoadCommand : public detail::InvoiceEnumBase<InvoiceLoadCommand> {
public:
    enum Entry : std::uint8_t { INIT, NEXT };
    static constexpr std::string_view kNames[] = {"INIT", "NEXT"};

    constexpr InvoiceLoadCommand(Entry entry = INIT) noexcept : InvoiceEnumBase(entry) {}
};

}  // namespace qorsdk
