#pragma once
// The labour type of a labour line and of an agreed labour rate.
#include <cstdint>
#include <optional>
#include <string_view>

#include "qorsdk/api/invoices/InvoiceEnumBase.h"

namespace qorsdk {

class InvoiceLaborType : public detail::InvoiceEnumBase<InvoiceLaborType> {
public:
    enum Entry : std::uint8_t { REGULAR, OVERTIME, DOUBLE_TIME, UNKNOWN };
    static constexpr std::string_view kNames[] = {"REGULAR", "OVERTIME", "DOUBLE_TIME", "UNKNOWN"};

    constexpr InvoiceLaborType(Entry entry = REGULAR) noexcept : InvoiceEnumBase(entry) {}

    /// The service's labour-type id; -10 for `UNKNOWN`.
    constexpr std::int32_t value() const noexcept { return kValues[ordinal()]; }

private:
    static constexpr std::int32_t kValues[] = {1, 2, 3, -10};
};

/// The labour type whose id is `value`; `UNKNOWN` when none is, or the value is absent.
InvoiceLaborType findInvoiceLaborType(std::optional<std::int32_t> value) noexcept;

}  // namespace qorsdk
