/*
 * Carries the travel block of an invoice as plain values: the travel lines in a list, with the
 * subtotal, tax and GL code of the block beside it.
 */
#pragma once
// The travel lines of an invoice.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>
#include "qorsdk/json/Record.h"

namespace qorsdk {

struct InvoiceTravelsData {
    struct TravelsData {
        std::int32_t id = 0;
        std::optional<std::string> description{};
        std::optional<std::int32_t> unitType{};  // server id
        // Unit price, quantity and amount can each be empty independently of the others, so test
        // each one before reading it; dereferencing an empty optional is undefined.
        std::optional<float> unitPrice{};
        std::optional<float> quantity{};
        std::optional<float> amount{};
        std::optional<bool> isOffShore{};
        std::optional<std::string> glCode{};
        bool isMismatched = false;
        std::string reasonForMismatch{};
        QORSDK_RECORD(TravelsData)
    };

    std::vector<TravelsData> travels{};
    float subtotal = 0;
    std::optional<float> taxPercent{};
    std::optional<float> taxAmount{};
    std::optional<std::string> glCode{};
    QORSDK_RECORD(InvoiceTravelsData)
};

}  // namespace qorsdk
