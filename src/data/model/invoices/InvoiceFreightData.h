#pragma once
// The freight lines of an invoice: amounts booked on GL codes.
#include <optional>
#include <string>
#include <vector>
#include "qorsdk/json/Record.h"

namespace qorsdk {

struct InvoiceFreightData {
    struct FreightData {
        std::string glCode{};
        float amount = 0;
        QORSDK_RECORD(FreightData)
    };

    std::vector<FreightData> freights{};
    float subtotal = 0;
    std::optional<float> taxPercent{};
    std::optional<float> taxAmount{};
    std::optional<std::string> glCode{};
    QORSDK_RECORD(InvoiceFreightData)
};

}  // namespace qorsdk
