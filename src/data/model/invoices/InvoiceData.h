#pragma once
// One invoice of a list page or of a search answer.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "data/model/invoices/InvoiceAvailableActionsData.h"
#include "data/model/invoices/InvoiceCurrencyData.h"
#include "data/model/invoices/InvoiceFreightData.h"
#include "data/model/invoices/InvoiceLaborsData.h"
#include "data/model/invoices/InvoiceLocationData.h"
#include "data/model/invoices/InvoiceMaterialsData.h"
#include "data/model/invoices/InvoiceOthersData.h"
#include "data/model/invoices/InvoiceTaxValidationInfoData.h"
#include "data/model/invoices/InvoiceTravelsData.h"
#include "data/model/invoices/InvoiceWorkOrderData.h"
#include "qorsdk/json/Record.h"

namespace qorsdk {

struct InvoiceData {
    std::int32_t id = 0;
    std::string number{};
    float totalAmount = 0;
    float subtotalAmount = 0;  // kept; the public row does not show it
    std::string createdDate{};  // as the service sends it
    std::string glCode{};
    std::string ratesDetails{};  // kept; the public row does not show it
    std::optional<InvoiceCurrencyData> currency{};
    std::string status{};  // the service's text: "Open", "On Hold", ...
    std::optional<std::pair<std::int32_t, std::string>> trade{};     // id and name
    std::optional<std::pair<std::int32_t, std::string>> category{};  // id and name
    std::optional<InvoiceLocationData> location{};
    std::optional<std::string> providerName{};
    InvoiceAvailableActionsData availableActions{};
    bool isAnyMismatch = false;
    bool isTimeMismatch = false;
    std::string timeMismatchReason{};
    InvoiceWorkOrderData workOrder{};
    std::optional<InvoiceLaborsData> labors{};
    std::optional<InvoiceMaterialsData> materials{};
    std::optional<InvoiceTravelsData> travels{};
    std::optional<InvoiceOthersData> others{};
    std::optional<InvoiceFreightData> freight{};
    std::optional<InvoiceTaxValidationInfoData> taxValidationInfo{};
    std::string disputeReason{};  // also the reason text of a tax mismatch
    QORSDK_RECORD(InvoiceData)
};

}  // namespace qorsdk
