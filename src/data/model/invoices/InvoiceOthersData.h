/*
 * Carries the other charges of an invoice: a list of charge lines plus the block's own subtotal,
 * tax and GL code, none of them calculated here.
 */
#pragma once
// The other charges of an invoice.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>
#include "qorsdk/json/Record.h"

namespace qorsdk {

struct InvoiceOthersData {
    struct OtherData {
        std::int32_t id = 0;
        std::int32_t invoiceId = 0;
        std::string description{};
        std::string type{};
        float amount = 0;
        std::optional<std::string> glCode{};
        bool isMismatched = false;
        std::string reasonForMismatch{};
        QORSDK_RECORD(OtherData)
    };

    std::vector<OtherData> others{};
    float subtotal = 0;
    // Empty and 0 are different states: an optional that holds 0 does not compare equal to an
    // empty one.
    std::optional<float> taxPercent{};
    std::optional<float> taxAmount{};
    std::optional<std::string> glCode{};
    QORSDK_RECORD(InvoiceOthersData)
};

}  // namespace qorsdk
