// Field tables of the small records that invoice rows and details hold: trade, category,
// currency, user action, work order, status action and the three validation summaries.
#include "qorsdk/api/invoices/InvoiceAvailableStatusAction.h"
#include "qorsdk/api/invoices/InvoiceCategory.h"
#include "qorsdk/api/invoices/InvoiceCheckInOutInfo.h"
#include "qorsdk/api/invoices/InvoiceClientRatesInfo.h"
#include "qorsdk/api/invoices/InvoiceCurrency.h"
#include "qorsdk/api/invoices/InvoiceTaxValidationInfo.h"
#include "qorsdk/api/invoices/InvoiceTrade.h"
#include "qorsdk/api/invoices/InvoiceUserAction.h"
#include "qorsdk/api/invoices/InvoiceWorkOrder.h"

namespace qorsdk {

namespace j = json;
// Describes the small records around an invoice to the json layer, from plain pairs such as trade
// and category to the nested check-in, client rate and tax summaries. Each jsonRecord() sets T,
// builds its table on the first call and then returns a reference to that same static object.
// Nested structs have a table of their own, separate from that of the struct around them, so a new
// member must be added at the level that declares it.
#define F(member) j::plain(&T::member, #member)
// Spells out the whole prefix, ending in "common.". InvoiceDetailModels.cpp reaches the same text
// through its MODEL, so the two definitions have to be changed together.
#define COMMON(Name) "com.velmora.qorsdk.api.features.invoice.model.resposne.common." Name

const j::RecordInfo& InvoiceTrade::jsonRecord() {
    using T = InvoiceTrade;
    static const auto info = j::record<T>(COMMON("InvoiceTrade"), F(id), F(name));
    return info;
}

const j::RecordInfo& InvoiceCategory::jsonRecord() {
    using T = InvoiceCategory;
    // Same two fields as InvoiceTrade. T and the record name are what set the tables apart, and
    // the compiler would accept either struct here.
    static const auto info = j::record<T>(COMMON("InvoiceCategory"), F(id), F(name));
    return info;
}

const j::RecordInfo& InvoiceCurrency::jsonRecord() {
    using T = InvoiceCurrency;
    // decimalPlaces stands beside the code as a field of its own; nothing here derives one from
    // the other.
    static const auto info = j::record<T>(COMMON("InvoiceCurrency"), F(alphabeticalCode), F(decimalPlaces));
    return info;
}

const j::RecordInfo& InvoiceUserAction::jsonRecord() {
    using T = InvoiceUserAction;
    static const auto info = j::record<T>(COMMON("InvoiceUserAction"), F(userName), F(userId), F(actionDate));
    return info;
}

const j::RecordInfo& InvoiceWorkOrder::jsonRecord() {
    using T = InvoiceWorkOrder;
    static const auto info = j::record<T>(COMMON("InvoiceWorkOrder"),
        F(id),
        F(trackingNumber),
        F(description),
        F(completedDate),
        F(nte),
        F(purchaseOrder),
        F(calledBy));
    return info;
}

const j::RecordInfo& InvoiceAvailableStatusAction::jsonRecord() {
    using T = InvoiceAvailableStatusAction;
    static const auto info = j::record<T>(COMMON("InvoiceAvailableStatusAction"), F(action), F(isAvailable));
    return info;
}

const j::RecordInfo& InvoiceCheckInOutInfo::CheckInOutHours::jsonRecord() {
    using T = InvoiceCheckInOutInfo::CheckInOutHours;
    // totalTime and hours are separate entries, and so are hours and premHours. The enclosing
    // InvoiceCheckInOutInfo has a totalTime as well, reached through a different T.
    static const auto info = j::record<T>(COMMON("InvoiceCheckInOutInfo.CheckInOutHours"),
        F(id),
        F(totalTime),
        F(numberOfTechs),
        F(checkInTime),
        F(checkOutTime),
        F(workDate),
        F(hours),
        F(premHours),
        F(userName),
        F(lineNumber),
        F(workType));
    return info;
}

const j::RecordInfo& InvoiceCheckInOutInfo::jsonRecord() {
    using T = InvoiceCheckInOutInfo;
    // isMismatched and mismatchReason are independent entries; the table does not require a reason
    // when the flag is set.
    static const auto info = j::record<T>(COMMON("InvoiceCheckInOutInfo"),
        F(checkInOutHours), F(isMismatched), F(mismatchReason), F(totalTime));
    return info;
}

const j::RecordInfo& InvoiceClientRatesInfo::LaborRatesInfo::LaborRate::jsonRecord() {
    using T = InvoiceClientRatesInfo::LaborRatesInfo::LaborRate;
    // Innermost of three levels. The record name repeats the whole chain of scopes with dots, so
    // renaming an outer struct means editing the text of each level below it as well.
    static const auto info = j::record<T>(COMMON("InvoiceClientRatesInfo.LaborRatesInfo.LaborRate"),
        F(laborType), F(rate), F(isMismatched));
    return info;
}

const j::RecordInfo& InvoiceClientRatesInfo::LaborRatesInfo::jsonRecord() {
    using T = InvoiceClientRatesInfo::LaborRatesInfo;
    // The middle level has no isMismatched entry; that flag is found on each LaborRate below and
    // on InvoiceClientRatesInfo above.
    static const auto info =
        j::record<T>(COMMON("InvoiceClientRatesInfo.LaborRatesInfo"), F(skillLevel), F(laborRates));
    return info;
}

const j::RecordInfo& InvoiceClientRatesInfo::jsonRecord() {
    using T = InvoiceClientRatesInfo;
    static const auto info = j::record<T>(COMMON("InvoiceClientRatesInfo"), F(isMismatched), F(laborRatesInfo));
    return info;
}

const j::RecordInfo& InvoiceTaxValidationInfo::SalesUseTax::JurisTax::jsonRecord() {
    using T = InvoiceTaxValidationInfo::SalesUseTax::JurisTax;
    // Its amount and rate belong to a single JurisTax, while taxableAmount and totalAmount are
    // entries of the SalesUseTax around it.
    static const auto info = j::record<T>(COMMON("InvoiceTaxValidationInfo.SalesUseTax.JurisTax"),
        F(name), F(type), F(rate), F(amount));
    return info;
}

const j::RecordInfo& InvoiceTaxValidationInfo::SalesUseTax::jsonRecord() {
    using T = InvoiceTaxValidationInfo::SalesUseTax;
    static const auto info = j::record<T>(COMMON("InvoiceTaxValidationInfo.SalesUseTax"),
        F(id),
        F(description),
        F(taxableAmount),
        F(totalAmount),
        F(taxCode),
        F(jurisTaxes));
    return info;
}

const j::RecordInfo& InvoiceTaxValidationInfo::jsonRecord() {
    using T = InvoiceTaxValidationInfo;
    // Sales and use tax totals are kept as two entries, though the entries behind them share the
    // one salesUseTaxes list. No sum is worked out here; the table points at stored members.
    static const auto info = j::record<T>(COMMON("InvoiceTaxValidationInfo"),
        F(salesUseTaxes),
        F(isMismatched),
        F(mismatchReason),
        F(totalSalesTax),
        F(totalUseTax));
    return info;
}

}  // namespace qorsdk

#undef F
#undef COMMON
