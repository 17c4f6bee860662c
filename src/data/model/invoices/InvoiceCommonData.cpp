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
#include "data/model/invoices/InvoiceRecordTable.h"

namespace qorsdk {

// Short local names for the shared invoice macros keep the tables readable. Macros ignore
// namespaces, so they are undefined again at the end of the file to keep them from reaching any
// code that follows.
#define F QORSDK_INVOICE_FIELD
// Takes the C++ type, the recorded class name and then the fields. The type and the name are given
// separately because they are spelled differently for nested records: InvoiceLaborsData::LaborData
// in C++, but "InvoiceLaborsData.LaborData" in the name.
#define TABLE QORSDK_INVOICE_TABLE
// Joins two adjacent string literals at compile time, so COMMON("InvoiceUserData") yields
// "com.velmora.qorsdk.data.model.invoices.common.InvoiceUserData". The argument must itself be a
// string literal; a variable would not compile. The "common" segment sets these names apart from
// those in InvoiceData.cpp.
#define COMMON(Name) "com.velmora.qorsdk.data.model.invoices.common." Name

// Nested records have tables of their own, listed before the record that contains them. The five
// line groups (labors, materials, travels, others, freight) follow one shape: a list of lines,
// then subtotal, taxPercent, taxAmount and a glCode for the group, with labors adding
// isRateDiscrepancy. The lines differ more: freight lines have just glCode and amount, without an
// id, and labor lines have isMismatched but no reasonForMismatch, unlike materials, travels and
// others. Code that treats the groups alike can rely on the group fields, but not on the line
// fields. A new line field belongs in the line's table, not the group's.
TABLE(InvoiceCurrencyData, COMMON("InvoiceCurrencyData"),
      F(alphabeticalCode), F(decimalPlaces))
TABLE(InvoiceLocationData, COMMON("InvoiceLocationData"),
      F(id), F(storeId), F(shortName), F(city))
TABLE(InvoiceUserData, COMMON("InvoiceUserData"),
      F(userId), F(userName))
TABLE(InvoiceUserActionData, COMMON("InvoiceUserActionData"),
      F(user), F(actionDate))
TABLE(InvoiceAdditionalGlCodeData, COMMON("InvoiceAdditionalGlCodeData"),
      F(id), F(name), F(value))
TABLE(InvoiceAvailableActionsData, COMMON("InvoiceAvailableActionsData"),
      F(canOpen), F(canOnHold), F(canApprove), F(canReject), F(canPay), F(canReturn), F(canChangeGlCode))
TABLE(InvoiceWorkOrderData::CheckInOutHours, COMMON("InvoiceWorkOrderData.CheckInOutHours"),
      F(id), F(totalTime), F(numberOfTechs), F(checkInTime), F(checkOutTime), F(workDate), F(hours), F(premHours),
      F(userName), F(lineNumber), F(workType))
TABLE(InvoiceWorkOrderData, COMMON("InvoiceWorkOrderData"),
      F(id), F(trackingNumber), F(purchaseOrder), F(completedDate), F(nte), F(description), F(calledByUser),
      F(checkInOutHours))
TABLE(InvoiceTaxValidationInfoData::SalesUseTaxData::JurisTaxData,
      COMMON("InvoiceTaxValidationInfoData.SalesUseTaxData.JurisTaxData"),
      F(name), F(type), F(rate), F(amount))
TABLE(InvoiceTaxValidationInfoData::SalesUseTaxData, COMMON("InvoiceTaxValidationInfoData.SalesUseTaxData"),
      F(id), F(type), F(description), F(taxableAmount), F(totalAmount), F(jurisTaxes), F(taxCode))
TABLE(InvoiceTaxValidationInfoData, COMMON("InvoiceTaxValidationInfoData"),
      F(isTaxValid), F(salesUseTaxes))
TABLE(InvoiceLaborsData::LaborData, COMMON("InvoiceLaborsData.LaborData"),
      F(id), F(skillLevel), F(laborType), F(numOfTech), F(hourlyRate), F(hours), F(amount), F(isOffShore),
      F(serviceType), F(cityPerformed), F(rateDiscrepancyReason), F(agreedRate), F(glCode), F(isMismatched))
TABLE(InvoiceLaborsData, COMMON("InvoiceLaborsData"),
      F(labors), F(subtotal), F(taxPercent), F(taxAmount), F(isRateDiscrepancy), F(glCode))
TABLE(InvoiceMaterialsData::MaterialData, COMMON("InvoiceMaterialsData.MaterialData"),
      F(id), F(description), F(partNum), F(unitType), F(unitPrice), F(quantity), F(markUpPercent),
      F(agreedMarkUpPercent), F(markUpDiscrepancyReason), F(partName), F(isMarkUpDiscrepancy), F(agreedPartPrice),
      F(isPartPriceDiscrepancy), F(amount), F(glCode), F(isMismatched), F(reasonForMismatch),
      F(partPriceDiscrepancyReason), F(priceDiscrepancyReason))
TABLE(InvoiceMaterialsData, COMMON("InvoiceMaterialsData"),
      F(materials), F(subtotal), F(taxPercent), F(taxAmount), F(glCode))
TABLE(InvoiceTravelsData::TravelsData, COMMON("InvoiceTravelsData.TravelsData"),
      F(id), F(description), F(unitType), F(unitPrice), F(quantity), F(amount), F(isOffShore), F(glCode),
      F(isMismatched), F(reasonForMismatch))
TABLE(InvoiceTravelsData, COMMON("InvoiceTravelsData"),
      F(travels), F(subtotal), F(taxPercent), F(taxAmount), F(glCode))
TABLE(InvoiceOthersData::OtherData, COMMON("InvoiceOthersData.OtherData"),
      F(id), F(invoiceId), F(description), F(type), F(amount), F(glCode), F(isMismatched), F(reasonForMismatch))
TABLE(InvoiceOthersData, COMMON("InvoiceOthersData"),
      F(others), F(subtotal), F(taxPercent), F(taxAmount), F(glCode))
TABLE(InvoiceFreightData::FreightData, COMMON("InvoiceFreightData.FreightData"),
      F(glCode), F(amount))
TABLE(InvoiceFreightData, COMMON("InvoiceFreightData"),
      F(freights), F(subtotal), F(taxPercent), F(taxAmount), F(glCode))

}  // namespace qorsdk

#undef F
#undef TABLE
#undef COMMON
