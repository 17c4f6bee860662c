#pragma once
// One invoice opened in full.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "qorsdk/api/invoices/InvoiceAdditionalGlCode.h"
#include "qorsdk/api/invoices/InvoiceAvailableStatusAction.h"
#include "qorsdk/api/invoices/InvoiceCategory.h"
#include "qorsdk/api/invoices/InvoiceCheckInOutInfo.h"
#include "qorsdk/api/invoices/InvoiceClientRatesInfo.h"
#include "qorsdk/api/invoices/InvoiceCurrency.h"
#include "qorsdk/api/invoices/InvoiceLineItems.h"
#include "qorsdk/api/invoices/InvoiceStatus.h"
#include "qorsdk/api/invoices/InvoiceTaxInfo.h"
#include "qorsdk/api/invoices/InvoiceTaxValidationInfo.h"
#include "qorsdk/api/invoices/InvoiceTrade.h"
#include "qorsdk/api/invoices/InvoiceUserAction.h"
#include "qorsdk/api/invoices/InvoiceWorkOrder.h"
#include "qorsdk/json/Record.h"

namespace qorsdk {

/// The fields come in another order than those of a list row (`Invoice`), and the billed lines
/// may be absent here.
struct InvoiceDetails {
    /// The proposal that the invoice belongs to.
    struct Proposal {
        std::int32_t id = 0;
        std::string number{};
        float amount = 0;
        QORSDK_RECORD(Proposal)
    };

    std::int32_t id = 0;
    std::string number{};
    float totalAmount = 0;
    float subtotalAmount = 0;
    std::optional<InvoiceCurrency> currency{};
    InvoiceStatus status{};
    std::optional<std::int32_t> projectId{};
    std::string description{};
    std::vector<InvoiceAdditionalGlCode> additionalGlCodes{};
    std::string priority{};
    std::optional<Proposal> proposal{};
    std::optional<InvoiceUserAction> openBy{};
    std::optional<InvoiceUserAction> lastAction{};
    std::optional<std::string> woAssigneeUser{};
    std::string createdDate{};  // as the service sends it
    std::string glCode{};
    std::optional<InvoiceTrade> trade{};
    std::optional<InvoiceCategory> category{};
    std::string location{};
    std::optional<std::string> providerName{};
    std::vector<InvoiceAvailableStatusAction> availableStatusActions{};
    std::optional<InvoiceTaxValidationInfo> taxValidationInfo{};
    InvoiceWorkOrder workOrder{};
    bool isAnyMismatch = false;
    std::optional<InvoiceLineItems> lineItems{};
    std::optional<InvoiceTaxInfo> taxInfo{};        // first tax block
    std::optional<InvoiceTaxInfo> taxCanadaInfo{};  // second tax block
    std::optional<InvoiceCheckInOutInfo> checkInOutInfo{};
    std::optional<InvoiceClientRatesInfo> clientRatesInfo{};
    QORSDK_RECORD(InvoiceDetails)
};

}  // namespace qorsdk
