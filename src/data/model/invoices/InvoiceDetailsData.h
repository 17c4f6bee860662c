/*
 * Gathers a whole invoice in one value: amounts, people, tax, work order and the five groups of
 * lines. It repeats the fields of the list row InvoiceData except ratesDetails, and adds such
 * things as the proposal, the label and the tax breakdown. Parts that may be missing are
 * std::optional and must be checked before use, while plain members fall back to zero, false or
 * empty. The field tables, including those of the nested types, are in InvoiceData.cpp and have to
 * be kept in step with the members here.
 */
#pragma once
// One invoice as the details request returns it.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/model/invoices/InvoiceAdditionalGlCodeData.h"
#include "data/model/invoices/InvoiceAvailableActionsData.h"
#include "data/model/invoices/InvoiceCurrencyData.h"
#include "data/model/invoices/InvoiceFreightData.h"
#include "data/model/invoices/InvoiceLaborsData.h"
#include "data/model/invoices/InvoiceLocationData.h"
#include "data/model/invoices/InvoiceMaterialsData.h"
#include "data/model/invoices/InvoiceOthersData.h"
#include "data/model/invoices/InvoiceTaxValidationInfoData.h"
#include "data/model/invoices/InvoiceTravelsData.h"
#include "data/model/invoices/InvoiceUserActionData.h"
#include "data/model/invoices/InvoiceUserData.h"
#include "data/model/invoices/InvoiceWorkOrderData.h"
#include "qorsdk/json/Record.h"

namespace qorsdk {

struct InvoiceDetailsData {
    struct ProposalData {
        std::int32_t id = 0;
        std::string number{};
        float amount = 0;
        QORSDK_RECORD(ProposalData)
    };

    /// The tax booked on one GL code.
    struct TaxItemData {
        // Optional so that a missing code or amount stays distinct from an empty text or a zero
        // tax.
        std::optional<std::string> glCode{};
        std::optional<float> amount{};
        QORSDK_RECORD(TaxItemData)
    };

    struct TaxInfoData {
        std::optional<float> totalAmount{};
        std::optional<std::string> name{};  // name of the tax
        std::vector<TaxItemData> items{};
        QORSDK_RECORD(TaxInfoData)
    };

    // Either block can be missing on its own, so test each one even when taxDetails itself is set.
    struct TaxDetailsData {
        std::optional<TaxInfoData> taxInfo{};        // the first tax block
        std::optional<TaxInfoData> taxCanadaInfo{};  // the second one, Canadian tax
        QORSDK_RECORD(TaxDetailsData)
    };

    std::int32_t id = 0;
    std::string number{};
    float totalAmount = 0;
    float subtotalAmount = 0;
    std::optional<InvoiceCurrencyData> currency{};
    std::string status{};  // the service's text
    std::optional<std::int32_t> projectId{};
    std::string description{};
    // An empty list is the one way to express no codes; unlike an optional, it cannot tell "none"
    // from "not sent".
    std::vector<InvoiceAdditionalGlCodeData> additionalGlCodes{};
    std::string priority{};
    std::optional<ProposalData> proposal{};
    // openBy and lastAction pair a user with an action date, whereas assigneeUser below is a user
    // alone.
    std::optional<InvoiceUserActionData> openBy{};
    std::optional<InvoiceUserData> assigneeUser{};
    std::optional<InvoiceUserActionData> lastAction{};
    std::optional<TaxDetailsData> taxDetails{};
    std::string createdDate{};
    std::string postedDate{};
    std::string glCode{};
    std::optional<std::pair<std::int32_t, std::string>> trade{};     // id and name
    std::optional<std::pair<std::int32_t, std::string>> category{};  // id and name
    std::optional<InvoiceLocationData> location{};
    std::optional<std::string> providerName{};
    // Starts with every action set to false, so nothing is allowed until the record is filled.
    InvoiceAvailableActionsData availableActions{};
    std::optional<std::pair<std::int32_t, std::string>> label{};  // id and label text
    // Separate from taxDetails: this carries the validity flag and the sales and use taxes,
    // taxDetails the booked amounts.
    std::optional<InvoiceTaxValidationInfoData> taxValidationInfo{};
    InvoiceWorkOrderData workOrder{};
    std::optional<InvoiceLaborsData> labors{};
    std::optional<InvoiceMaterialsData> materials{};
    std::optional<InvoiceTravelsData> travels{};
    std::optional<InvoiceOthersData> others{};
    std::optional<InvoiceFreightData> freight{};
    bool isAnyMismatch = false;
    bool isTimeMismatch = false;
    std::string timeMismatchReason{};
    std::string disputeReason{};
    QORSDK_RECORD(InvoiceDetailsData)
};

}  // namespace qorsdk
