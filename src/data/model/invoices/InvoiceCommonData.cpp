// Field tables of the records an invoice row and the invoice details share: currency,
// location, users, actions, work order, tax validation and the five line groups.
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

namespace qorsdk {

namespace j = json;
#define F(member) j::plain(&T::member, #member)
#define COMMON(Name) "com.velmora.qorsdk.data.model.invoices.common." Name
// A field table; `Name` is the serial name inside the package, outer and inner joined by a point.
#define TABLE(Type, Name, ...)                                              \
    const j::RecordInfo& Type::jsonRecord() {                               \
        using T = Type;                                                     \
        static const auto info = j::record<T>(COMMON(Name), __VA_ARGS__);   \
        return info;                                                         \
    }

TABLE(InvoiceCurrencyData, "InvoiceCurrencyData", F(alphabeticalCode), F(decimalPlaces))
TABLE(InvoiceLocationData, "InvoiceLocationData", F(id), F(storeId), F(shortName), F(city))
TABLE(InvoiceUserData, "InvoiceUserData", F(userId), F(userName))
TABLE(InvoiceUserActionData, "InvoiceUserActionData", F(user), F(actionDate))
TABLE(InvoiceAdditionalGlCodeData, "InvoiceAdditionalGlCodeData", F(id), F(name), F(value))
TABLE(InvoiceAvailableActionsData, "InvoiceAvailableActionsData", F(canOpen), F(canOnHold), F(canApprove), F(canReject), F(canPay), F(canReturn),
      F(canChangeGlCode))
TABLE(InvoiceWorkOrderData::CheckInOutHours, "InvoiceWorkOrderData.CheckInOutHours", F(id), F(totalTime), F(numberOfTechs), F(checkInTime), F(checkOutTime),
      F(workDate), F(hours), F(premHours), F(userName), F(lineNumber), F(workType))
TABLE(InvoiceWorkOrderData, "InvoiceWorkOrderData", F(id), F(trackingNumber), F(purchaseOrder), F(completedDate), F(nte), F(description),
      F(calledByUser), F(checkInOutHours))
TABLE(InvoiceTaxValidationInfoData::SalesUseTaxData::JurisTaxData, "InvoiceTaxValidationInfoData.SalesUseTaxData.JurisTaxData", F(name), F(type), F(rate), F(amount))
TABLE(InvoiceTaxValidationInfoData::SalesUseTaxData, "InvoiceTaxValidationInfoData.SalesUseTaxData", F(id), F(type), F(description), F(taxableAmount), F(totalAmount),
      F(jurisTaxes), F(taxCode))
TABLE(InvoiceTaxValidationInfoData, "InvoiceTaxValidationInfoData", F(isTaxValid), F(salesUseTaxes))
TABLE(InvoiceLaborsData::LaborData, "InvoiceLaborsData.LaborData", F(id), F(skillLevel), F(laborType), F(numOfTech), F(hourlyRate), F(hours), F(amount),
      F(isOffShore), F(serviceType), F(cityPerformed), F(rateDiscrepancyReason), F(agreedRate), F(glCode),
      F(isMismatched))
TABLE(InvoiceLaborsData, "InvoiceLaborsData", F(labors), F(subtotal), F(taxPercent), F(taxAmount), F(isRateDiscrepancy), F(glCode))
TABLE(InvoiceMaterialsData::MaterialData, "InvoiceMaterialsData.MaterialData", F(id), F(description), F(partNum), F(unitType), F(unitPrice), F(quantity),
      F(markUpPercent), F(agreedMarkUpPercent), F(markUpDiscrepancyReason), F(partName), F(isMarkUpDiscrepancy),
      F(agreedPartPrice), F(isPartPriceDiscrepancy), F(amount), F(glCode), F(isMismatched), F(reasonForMismatch),
      F(partPriceDiscrepancyReason), F(priceDiscrepancyReason))
TABLE(InvoiceMaterialsData, "InvoiceMaterialsData", F(materials), F(subtotal), F(taxPercent), F(taxAmount), F(glCode))
TABLE(InvoiceTravelsData::TravelsData, "InvoiceTravelsData.TravelsData", F(id), F(description), F(unitType), F(unitPrice), F(quantity), F(amount),
      F(isOffShore), F(glCode), F(isMismatched), F(reasonForMismatch))
TABLE(InvoiceTravelsData, "InvoiceTravelsData", F(travels), F(subtotal), F(taxPercent), F(taxAmount), F(glCode))
TABLE(InvoiceOthersData::OtherData, "InvoiceOthersData.OtherData", F(id), F(invoiceId), F(description), F(type), F(amount), F(glCode),
      F(isMismatched), F(reasonForMismatch))
TABLE(InvoiceOthersData, "InvoiceOthersData", F(others), F(subtotal), F(taxPercent), F(taxAmount), F(glCode))
TABLE(InvoiceFreightData::FreightData, "InvoiceFreightData.FreightData", F(glCode), F(amount))
TABLE(InvoiceFreightData, "InvoiceFreightData", F(freights), F(subtotal), F(taxPercent), F(taxAmount), F(glCode))

}  // namespace qorsdk
