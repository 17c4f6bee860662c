#pragma once
// The currency of an invoice's amounts.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include "qorsdk/json/Record.h"

namespace qorsdk {

struct InvoiceCurrencyData {
    std::string alphabeticalCode{};
    std::int32_t decimalPlaces = 0;
    QORSDK_RECORD(InvoiceCurrencyData)
};

}  // namespace qorsdk

/// Lets the page totals key a LinkedMap by currency.
template <>
struct std::hash<qorsdk::InvoiceCurrencyData> {
    std::size_t operator()(const qorsdk::InvoiceCurrencyData& currency) const noexcept {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(currency.hashCode()));
    }
};

namespace qorsdk {

}  // namespace qorsdk
