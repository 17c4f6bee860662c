#pragma once
// The service's tax validation of an invoice.
#include <cstdint>
#include <string>
#include <vector>

#include "qorsdk/json/Record.h"

namespace qorsdk {

struct InvoiceTaxValidationInfo {
    /// One validated sales or use tax.
    struct SalesUseTax {
        /// The part of the tax that one jurisdiction levies.
        struct JurisTax {
            std::string name{};
            std::string type{};
            float rate = 0;
            float amount = 0;
            QORSDK_RECORD(JurisTax)
        };

        std::int32_t id = 0;
        std::string description{};
        float taxableAmount = 0;
        float totalAmount = 0;
        std::string taxCode{};
        std::vector<JurisTax> jurisTaxes{};
        QORSDK_RECORD(SalesUseTax)
    };

    std::vector<SalesUseTax> salesUseTaxes{};
    bool isMismatched = false;
    std::string mismatchReason{};
    float totalSalesTax = 0;
    float totalUseTax = 0;
    QORSDK_RECORD(InvoiceTaxValidationInfo)
};

}  // namespace qorsdk
