#pragma once
// The unit of a material or travel line of an invoice.
#include <cstdint>
#include <optional>
#include <string_view>

#include "qorsdk/api/invoices/InvoiceEnumBase.h"

namespace qorsdk {

class InvoiceChargeUnitType : public detail::InvoiceEnumBase<InvoiceChargeUnitType> {
public:
    enum Entry : std::uint8_t { EACH, BOX, FEET, SQ_FT, LBS, GAL, OZ, M, CM, SQ_M, SQ_CM, KG, G, L, ML, UNKNOWN };
    static constexpr std::string_view kNames[] = {"EACH", "BOX",   "FEET", "SQ_FT", "LBS", "GAL", "OZ", "M",
                                                  "CM",   "SQ_M",  "SQ_CM", "KG",  "G",   "L",   "ML", "UNKNOWN"};

    constexpr InvoiceChargeUnitType(Entry entry = EACH) noexcept : InvoiceEnumBase(entry) {}

    /// The service's unit id; -10 for `UNKNOWN`.
    constexpr std::int32_t value() const noexcept { return kValues[ordinal()]; }

private:
    static constexpr std::int32_t kValues[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, -10};
};

/// The unit whose id is `value`; `UNKNOWN` when none is, or the value is absent.
InvoiceChargeUnitType findInvoiceLineItemUnitType(std::optional<std::int32_t> value) noexcept;

}  // namespace qorsdk
