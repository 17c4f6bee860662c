#pragma once
// The result of the service's tax validation of an invoice.
#include <cstdint>
#include <string>
#include <vector>
#include "qorsdk/json/Record.h"

namespace qorsdk {

struct InvoiceTaxValidationInfoData {
    struct SalesUseTaxData {
        /// The part of a tax that one jurisdiction levies.
        struct JurisTaxData {
            std::string name{};
            std::string type{};
            float rate = 0;
            float amount = 0;
            QORSDK_RECORD(JurisTaxData)
        };
        std::int32_t id = 0;
        std::string type{};  // "S" sales, "U" use, in any letter case
        std::string description{};
        float taxableAmount = 0;
        float totalAmount = 0;  // the tax amount
        std::vector<JurisTaxData> jurisTaxes{};
        std::string taxCode{};
        QORSDK_RECORD(SalesUseTaxData)
    };

    bool isTaxValid = false;
    std::vector<SalesUseTaxData> salesUseTaxes{};
    QORSDK_RECORD(InvoiceTaxValidationInfoData)
};

}  // namespace qorsdk
