#pragma once
// The currency of an invoice, and the key of the per-currency totals of the invoice list.
#include <cstddef>
#include <cstdint>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk {

/// Two currencies are one key exactly when both fields are equal.
struct InvoiceCurrency {
    std::string alphabeticalCode{};  // for example "CAD"
    std::int32_t decimalPlaces = 0;
    QORSDK_RECORD(InvoiceCurrency)

    /// Hashes by value, for maps keyed by currency.
    struct Hash {
        std::size_t operator()(const InvoiceCurrency& currency) const noexcept {
            return static_cast<std::size_t>(static_cast<std::uint32_t>(currency.hashCode()));
        }
    };
};

}  // namespace qorsdk
