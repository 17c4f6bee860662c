#pragma once
// The sort directions of the invoice list request.
#include <cstdint>
#include <string_view>

#include "qorsdk/api/invoices/InvoiceEnumBase.h"

namespace qorsdk {

class InvoicesSortDirection : public detail::InvoiceEnumBase<InvoicesSortDirection> {
public:
    enum Entry : std::uint8_t { ASC, DESC };
    static constexpr std::string_view kNames[] = {"ASC", "DESC"};

    constexpr InvoicesSortDirection(Entry entry = ASC) noexcept : InvoiceEnumBase(entry) {}

    /// The direction text sent to the service: "Asc", "Desc".
    constexpr std::string_view key() const noexcept { return kKeys[ordinal()]; }

private:
    static constexpr std::string_view kKeys[] = {"Asc", "Desc"};
};

}  // namespace qorsdk
