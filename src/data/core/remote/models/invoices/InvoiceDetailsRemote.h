#pragma once
// The details of one invoice: amounts, references, people, dates, permitted actions, work
// order, proposal, tax blocks and line items.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/core/remote/models/invoices/InvoiceAdditionalGlCodeRemote.h"
#include "data/core/remote/models/invoices/InvoiceAvailableActionsRemote.h"
#include "data/core/remote/models/invoices/InvoiceCategoryRemote.h"
#include "data/core/remote/models/invoices/InvoiceCurrencyRemote.h"
#include "data/core/remote/models/invoices/InvoiceLabelRemote.h"
#include "data/core/remote/models/invoices/InvoiceLineItemsInfoRemote.h"
#include "data/core/remote/models/invoices/InvoiceLocationRemote.h"
#include "data/core/remote/models/invoices/InvoiceProviderRemote.h"
#include "data/core/remote/models/invoices/InvoiceStatusRemote.h"
#include "data/core/remote/models/invoices/InvoiceTaxValidationInfoRemote.h"
#include "data/core/remote/models/invoices/InvoiceTradeRemote.h"
#include "data/core/remote/models/invoices/InvoiceUserActionRemote.h"
#include "data/core/remote/models/invoices/InvoiceUserRemote.h"
#include "data/core/remote/models/invoices/InvoiceWorkOrderRemote.h"
#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

/// "Id", "Number", "AvailableActions" and "WorkOrder" are required; every other key reads as
/// null when absent or null (never as 0, false, "" or []).
struct InvoiceDetailsRemote {
    /// A tax amount booked to one approval code; both keys optional.
    struct TaxItemRemote {
        std::optional<std::string> glCode{};  // "ApprovalCode"
        std::optional<float> amount{};
        QORSDK_RECORD(TaxItemRemote)
    };

    /// The first tax block: the tax total, a percent and an amount per line-item group (labour,
    /// material, travel, freight, other) and its tax items; every key optional.
    struct TaxInfoRemote {
        std::optional<float> totalAmount{};  // "Amount"
        std::optional<float> laborTaxPercent{};
        std::optional<float> laborTaxAmount{};
        std::optional<float> materialTaxPercent{};
        std::optional<float> materialTaxAmount{};
        std::optional<float> travelTaxPercent{};
        std::optional<float> travelTaxAmount{};
        std::optional<float> freightTaxPercent{};
        std::optional<float> freightTaxAmount{};
        std::optional<float> otherTaxPercent{};
        std::optional<float> otherTaxAmount{};
        std::optional<std::vector<TaxItemRemote>> taxItems{};  // "Items"
        QORSDK_RECORD(TaxInfoRemote)
    };

    /// The second tax block: its amount, the tax's name and its tax items; every key optional.
    struct TaxCanadaInfoRemote {
        std::optional<float> amount{};       // "Tax2Amount"
        std::optional<std::string> name{};   // "Tax2Name"
        std::optional<std::vector<TaxItemRemote>> taxItems{};  // "Items"
        QORSDK_RECORD(TaxCanadaInfoRemote)
    };

    /// The two tax blocks; both keys optional.
    struct TaxDetailsRemote {
        std::optional<TaxInfoRemote> taxInfo{};              // "Tax1Details"
        std::optional<TaxCanadaInfoRemote> taxCanadaInfo{};  // "Tax2Details"
        QORSDK_RECORD(TaxDetailsRemote)
    };

    /// The proposal linked to the invoice; "Id" is required.
    struct ProposalRemote {
        std::int32_t id = 0;
        std::optional<std::string> number{};
        std::optional<float> amount{};
        QORSDK_RECORD(ProposalRemote)
    };

    std::int32_t id = 0;
    std::string number{};
    std::optional<float> totalAmount{};                 // "InvoiceTotal"
    std::optional<float> subtotalAmount{};              // "Subtotal"
    std::optional<InvoiceCurrencyRemote> currency{};
    std::optional<InvoiceStatusRemote> status{};
    std::optional<std::int32_t> projectId{};
    std::optional<std::string> description{};          // "InvoiceDescription"
    std::optional<std::vector<InvoiceAdditionalGlCodeRemote>> additionalGlCodes{};  // "AdditionalApprovalCodeList"
    std::optional<std::string> priority{};
    std::optional<ProposalRemote> proposal{};
    std::optional<InvoiceUserActionRemote> openBy{};
    std::optional<InvoiceUserRemote> assigneeUser{};    // "WoAssigneeUser"
    std::optional<InvoiceUserActionRemote> lastAction{};
    std::optional<TaxDetailsRemote> taxDetails{};
    std::optional<std::string> createdDate{};          // "InvoiceDate", the service's text, unparsed
    std::optional<std::string> postedDate{};
    std::optional<std::string> glCode{};
    std::optional<InvoiceTradeRemote> trade{};
    std::optional<InvoiceCategoryRemote> category{};
    std::optional<InvoiceLocationRemote> location{};
    std::optional<InvoiceProviderRemote> provider{};
    InvoiceAvailableActionsRemote availableActions{};
    std::optional<InvoiceLabelRemote> label{};
    std::optional<InvoiceTaxValidationInfoRemote> taxValidationInfo{};
    InvoiceWorkOrderRemote workOrder{};
    std::optional<bool> isAnyMismatch{};
    std::optional<bool> isTimeMismatch{};
    std::optional<std::string> timeMismatchReason{};
    std::optional<std::string> disputeReason{};
    std::optional<InvoiceLineItemsInfoRemote> lineItemsInfo{};
    QORSDK_RECORD(InvoiceDetailsRemote)
};

}  // namespace qorsdk::remote
