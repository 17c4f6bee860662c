#pragma once
// One page of the invoice list: its rows, one total per currency and the number of invoices
// that match the request in all. Also the answer of the search by invoice number.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/core/remote/models/invoices/InvoiceAvailableActionsRemote.h"
#include "data/core/remote/models/invoices/InvoiceCategoryRemote.h"
#include "data/core/remote/models/invoices/InvoiceCurrencyRemote.h"
#include "data/core/remote/models/invoices/InvoiceLineItemsInfoRemote.h"
#include "data/core/remote/models/invoices/InvoiceLocationRemote.h"
#include "data/core/remote/models/invoices/InvoiceProviderRemote.h"
#include "data/core/remote/models/invoices/InvoiceStatusRemote.h"
#include "data/core/remote/models/invoices/InvoiceTaxValidationInfoRemote.h"
#include "data/core/remote/models/invoices/InvoiceTradeRemote.h"
#include "data/core/remote/models/invoices/InvoiceWorkOrderRemote.h"
#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

/// Every key is required and none may be null; the lists' elements neither.
struct InvoicesMainRemote {
    /// The currency of a total. Its code is read from "AlphabeticalCode" (the rows' currency
    /// reads "AlphabeticCode"); both keys optional.
    struct CurrencyRemote {
        std::optional<std::string> alphabeticCode{};
        std::optional<std::int32_t> decimalPlaces{};  // "DecimalCount"
        QORSDK_RECORD(CurrencyRemote)
    };

    /// The total of the page's invoices in one currency; both keys required. `totalSum`
    /// compares by its raw bit pattern.
    struct InvoiceTotalSumRemote {
        float totalSum = 0;
        CurrencyRemote currency{};
        QORSDK_RECORD(InvoiceTotalSumRemote)
    };

    /// One invoice of the list. "Id", "Number", "Status", "AvailableActions" and "WorkOrder"
    /// are required; every other key reads as null when absent or null.
    struct InvoiceRemote {
        std::int32_t id = 0;
        std::string number{};
        std::optional<float> totalAmount{};         // "InvoiceTotal"
        std::optional<float> subtotalAmount{};      // "Subtotal"
        std::optional<std::string> createdDate{};   // "InvoiceDate", the service's text, unparsed
        std::optional<std::string> glCode{};
        std::optional<std::string> ratesDetails{};  // plain text
        std::optional<InvoiceTaxValidationInfoRemote> taxValidationInfo{};
        std::optional<InvoiceCurrencyRemote> currency{};
        InvoiceStatusRemote status{};
        std::optional<InvoiceTradeRemote> trade{};
        std::optional<InvoiceCategoryRemote> category{};
        std::optional<InvoiceLocationRemote> location{};
        std::optional<InvoiceProviderRemote> provider{};
        InvoiceAvailableActionsRemote availableActions{};
        InvoiceWorkOrderRemote workOrder{};
        std::optional<bool> isAnyMismatch{};
        std::optional<bool> isTimeMismatch{};
        std::optional<std::string> timeMismatchReason{};
        std::optional<std::string> disputeReason{};
        std::optional<InvoiceLineItemsInfoRemote> lineItemsInfo{};
        QORSDK_RECORD(InvoiceRemote)
    };

    std::vector<InvoiceRemote> items{};
    std::vector<InvoiceTotalSumRemote> totalAmount{};  // "ItemsTotalSumList"
    std::int32_t totalCount = 0;                       // "TotalRecordsNumber"; may differ from the rows' count
    QORSDK_RECORD(InvoicesMainRemote)
};

}  // namespace qorsdk::remote
