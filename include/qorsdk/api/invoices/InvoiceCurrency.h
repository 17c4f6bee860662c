#pragma once
// The currency of an invoice, and the key of the per-currency totals of the invoice list.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk {

/// Two currencies are one key exactly when both fields are equal.
struct InvoiceCurrency {
    std::string alphabeticalCode{};  // for example "CAD"
    std::int32_t decimalPlaces = 0;
    QORSDK_RECORD(InvoiceCurrency)
};

}  // namespace qorsdk

/// Hashes by value, for maps keyed by currency.
template <>
struct std::hash<qorsdk::InvoiceCurrency> {
    std::size_t operator()(const qorsdk::InvoiceCurrency& currency) const noexcept {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(currency.hashCode()));
    }
};
