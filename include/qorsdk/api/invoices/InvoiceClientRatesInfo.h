#pragma once
// How an invoice's labour lines compare with the client's agreed labour rates.
#include <vector>

#include "qorsdk/api/invoices/InvoiceClientSkillLevel.h"
#include "qorsdk/api/invoices/InvoiceLaborType.h"
#include "qorsdk/json/Record.h"

namespace qorsdk {

struct InvoiceClientRatesInfo {
    /// The agreed rates of one skill level.
    struct LaborRatesInfo {
        /// One agreed hourly rate, per labour type.
        struct LaborRate {
            InvoiceLaborType laborType{};
            float rate = 0;
            bool isMismatched = false;
            QORSDK_RECORD(LaborRate)
        };

        InvoiceClientSkillLevel skillLevel{};
        std::vector<LaborRate> laborRates{};
        QORSDK_RECORD(LaborRatesInfo)
    };

    bool isMismatched = false;
    std::vector<LaborRatesInfo> laborRatesInfo{};
    QORSDK_RECORD(InvoiceClientRatesInfo)
};

}  // namespace qorsdk
