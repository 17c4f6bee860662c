#pragma once
// One row of the invoice list.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "qorsdk/api/invoices/InvoiceAvailableStatusAction.h"
#include "qorsdk/api/invoices/InvoiceCategory.h"
#include "qorsdk/api/invoices/InvoiceCheckInOutInfo.h"
#include "qorsdk/api/invoices/InvoiceClientRatesInfo.h"
#include "qorsdk/api/invoices/InvoiceCurrency.h"
#include "qorsdk/api/invoices/InvoiceLineItems.h"
#include "qorsdk/api/invoices/InvoiceStatus.h"
#include "qorsdk/api/invoices/InvoiceTaxValidationInfo.h"
#include "qorsdk/api/invoices/InvoiceTrade.h"
#include "qorsdk/api/invoices/InvoiceWorkOrder.h"
#include "qorsdk/json/Record.h"

namespace qorsdk {

/// A row always has its billed lines, though each group of them may be absent.
struct Invoice {
    std::int32_t id = 0;
    std::string number{};
    std::string glCode{};
    InvoiceStatus status{};     // `UNKNOWN` for a status text not listed
    std::string createdDate{};  // as the service sends it
    std::optional<InvoiceTrade> trade{};
    std::optional<InvoiceCategory> category{};
    std::optional<std::string> providerName{};
    InvoiceWorkOrder workOrder{};
    float totalAmount = 0;
    std::optional<InvoiceCurrency> currency{};
    std::string location{};
    std::vector<InvoiceAvailableStatusAction> availableStatusActions{};
    bool isAnyMismatch = false;
    std::optional<InvoiceCheckInOutInfo> checkInOutInfo{};
    std::optional<InvoiceClientRatesInfo> clientRatesInfo{};
    std::optional<InvoiceTaxValidationInfo> taxValidationInfo{};
    InvoiceLineItems lineItems{};
    QORSDK_RECORD(Invoice)
};

}  // namespace qorsdk
