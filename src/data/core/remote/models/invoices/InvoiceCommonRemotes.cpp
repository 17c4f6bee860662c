// Field tables of the invoice reference records that list rows and details embed: the five
// id-and-name records, users and user actions, currency, location, available actions,
// additional GL codes, tax validation and the work order with its check-in hours.
#include "data/core/remote/models/invoices/InvoiceAdditionalGlCodeRemote.h"
#include "data/core/remote/models/invoices/InvoiceAvailableActionsRemote.h"
#include "data/core/remote/models/invoices/InvoiceCategoryRemote.h"
#include "data/core/remote/models/invoices/InvoiceCurrencyRemote.h"
#include "data/core/remote/models/invoices/InvoiceLabelRemote.h"
#include "data/core/remote/models/invoices/InvoiceLocationRemote.h"
#include "data/core/remote/models/invoices/InvoiceProviderRemote.h"
#include "data/core/remote/models/invoices/InvoiceStatusRemote.h"
#include "data/core/remote/models/invoices/InvoiceTaxValidationInfoRemote.h"
#include "data/core/remote/models/invoices/InvoiceTradeRemote.h"
#include "data/core/remote/models/invoices/InvoiceWorkOrderRemote.h"

namespace qorsdk::remote {

namespace j = qorsdk::json;
// Ends in a dot, so the record's name follows directly; nested records add their outer type with
// another dot, as in "InvoiceWorkOrderRemote.CheckInHoursInfo".
#define PACKAGE "com.velmora.qorsdk.data.core.remote.models.response.invoices.common."
// Takes a member name and needs the alias T in scope. idNameTable calls nullableDefaultNull
// directly instead, because its text member arrives as a pointer and its name as a string.
#define O(member, key) j::nullableDefaultNull(&T::member, #member, key)

namespace {

/// The table of one id-and-name record: a required id and an optional text, each member with
/// keys and a text name of its own.
template <class T>
const j::RecordInfo& idNameTable(const char* serialName, const char* idKey, const char* textName, const char* textKey,
                                 std::optional<std::string> T::*text) {
    // There is one static for each T, not for each set of arguments. The arguments count only on
    // the first call for a type; later calls return the table already built, whatever they pass.
    // Each record type must therefore have one fixed set of arguments, which holds as long as its
    // own jsonRecord is the sole caller.
    static const auto info =
        j::record<T>(serialName, j::required(&T::id, "id", idKey), j::nullableDefaultNull(text, textName, textKey));
    return info;
}

}  // namespace

const j::RecordInfo& InvoiceCategoryRemote::jsonRecord() {
    // T is deduced from the last argument: &InvoiceCategoryRemote::name selects the table of
    // InvoiceCategoryRemote. The member must be a std::optional<std::string>, or the call does not
    // compile, and the type must also have a member called id.
    return idNameTable(PACKAGE "InvoiceCategoryRemote", "Id", "name", "Name", &InvoiceCategoryRemote::name);
}
const j::RecordInfo& InvoiceLabelRemote::jsonRecord() {
    // The label has keys of its own, "LabelId" and "LabelText", which is why the helper takes the
    // id key as a parameter.
    return idNameTable(PACKAGE "InvoiceLabelRemote", "LabelId", "name", "LabelText", &InvoiceLabelRemote::name);
}
const j::RecordInfo& InvoiceProviderRemote::jsonRecord() {
    // The text member is shortName here, so the property name and the key change together with the
    // pointer.
    return idNameTable(PACKAGE "InvoiceProviderRemote", "Id", "shortName", "ShortName",
                       &InvoiceProviderRemote::shortName);
}
const j::RecordInfo& InvoiceStatusRemote::jsonRecord() {
    return idNameTable(PACKAGE "InvoiceStatusRemote", "Id", "name", "Name", &InvoiceStatusRemote::name);
}
const j::RecordInfo& InvoiceTradeRemote::jsonRecord() {
    return idNameTable(PACKAGE "InvoiceTradeRemote", "Id", "name", "Name", &InvoiceTradeRemote::name);
}

const j::RecordInfo& InvoiceUserRemote::jsonRecord() {
    using T = InvoiceUserRemote;
    // This record does not use idNameTable, since that helper makes the id required; here both the
    // user id and the name may be null.
    static const auto info = j::record<T>(PACKAGE "InvoiceUserRemote", O(userId, "UserId"), O(name, "Name"));
    return info;
}

const j::RecordInfo& InvoiceUserActionRemote::jsonRecord() {
    using T = InvoiceUserActionRemote;
    // The user is an embedded record read through its own table above. User and date are
    // independently nullable, so an action can carry a date without a user, or the reverse.
    static const auto info =
        j::record<T>(PACKAGE "InvoiceUserActionRemote", O(user, "User"), O(actionDate, "ActionDateTimeDto"));
    return info;
}

const j::RecordInfo& InvoiceCurrencyRemote::jsonRecord() {
    using T = InvoiceCurrencyRemote;
    // Missing decimal places stay null and do not become 0, so a reader can tell "not given" from
    // a currency without decimals.
    static const auto info = j::record<T>(PACKAGE "InvoiceCurrencyRemote",
        O(alphabeticCode, "AlphabeticCode"),
        O(decimalPlaces, "DecimalCount"));
    return info;
}

const j::RecordInfo& InvoiceLocationRemote::jsonRecord() {
    using T = InvoiceLocationRemote;
    // "Id" and "StoreId" are separate values: the first is required, the second may be null and
    // cannot stand in for it.
    static const auto info = j::record<T>(PACKAGE "InvoiceLocationRemote",
        j::required(&T::id, "id", "Id"),
        O(storeId, "StoreId"),
        O(shortName, "ShortName"),
        O(city, "City"));
    return info;
}

const j::RecordInfo& InvoiceAvailableActionsRemote::jsonRecord() {
    using T = InvoiceAvailableActionsRemote;
    // InvoiceDetailsRemote requires this record but the record requires none of its flags, so
    // "AvailableActions": {} is accepted and leaves all seven null.
    static const auto info = j::record<T>(PACKAGE "InvoiceAvailableActionsRemote",
        O(canOpen, "CanOpen"),
        O(canOnHold, "CanOnHold"),
        O(canApprove, "CanApprove"),
        O(canReject, "CanReject"),
        O(canPay, "CanPay"),
        O(canReturn, "CanReturn"),
        O(canChangeGlCode, "CanChangeGlCode"));
    return info;
}

const j::RecordInfo& InvoiceAdditionalGlCodeRemote::jsonRecord() {
    using T = InvoiceAdditionalGlCodeRemote;
    // All three values may be null here, while InvoiceAdditionalGlCodeRemoteParams, which goes
    // into the status change, holds plain values. Code that copies from one to the other has to
    // decide what a null becomes.
    static const auto info = j::record<T>(PACKAGE "InvoiceAdditionalGlCodeRemote",
        O(id, "SetupId"),
        O(name, "Header"),
        O(value, "Value"));
    return info;
}

const j::RecordInfo& InvoiceTaxValidationInfoRemote::SalesUseTaxRemote::JurisTaxRemote::jsonRecord() {
    using T = InvoiceTaxValidationInfoRemote::SalesUseTaxRemote::JurisTaxRemote;
    // The innermost of three nested tables: the validation info lists sales and use taxes, and
    // each of those lists entries of this type.
    static const auto info = j::record<T>(PACKAGE "InvoiceTaxValidationInfoRemote.SalesUseTaxRemote.JurisTaxRemote",
        O(name, "Name"),
        O(type, "Type"),
        O(rate, "Rate"),
        O(amount, "TaxAmount"));
    return info;
}

const j::RecordInfo& InvoiceTaxValidationInfoRemote::SalesUseTaxRemote::jsonRecord() {
    using T = InvoiceTaxValidationInfoRemote::SalesUseTaxRemote;
    // Two keys are easily confused: "Amount" fills taxableAmount and "TaxAmount" fills
    // totalAmount. With "Amount" 200 and "TaxAmount" 16, taxableAmount is 200 and totalAmount is
    // 16. In the JurisTaxRemote entries below it, "TaxAmount" fills a member called amount.
    static const auto info = j::record<T>(PACKAGE "InvoiceTaxValidationInfoRemote.SalesUseTaxRemote",
        j::required(&T::id, "id", "Id"),
        O(type, "SalesUseTaxFlag"),
        O(description, "Description"),
        O(taxableAmount, "Amount"),
        O(totalAmount, "TaxAmount"),
        O(jurisTaxes, "JurisTaxes"),
        O(taxCode, "TaxCode"));
    return info;
}

const j::RecordInfo& InvoiceTaxValidationInfoRemote::jsonRecord() {
    using T = InvoiceTaxValidationInfoRemote;
    // The verdict and the tax list are independently nullable, so a null isTaxValid means that no
    // verdict was given, not that the tax is invalid.
    static const auto info = j::record<T>(PACKAGE "InvoiceTaxValidationInfoRemote",
        O(isTaxValid, "IsTaxValid"),
        O(salesUseTaxes, "SalesUseTaxTotalList"));
    return info;
}

const j::RecordInfo& InvoiceWorkOrderRemote::CheckInHoursInfo::jsonRecord() {
    using T = InvoiceWorkOrderRemote::CheckInHoursInfo;
    // Total time, hours and premium hours are each read from their own key. Nothing here derives
    // one from another, so they need not agree.
    static const auto info = j::record<T>(PACKAGE "InvoiceWorkOrderRemote.CheckInHoursInfo",
        j::required(&T::id, "id", "Id"),
        O(totalTime, "TotalTime"),
        O(numberOfTechs, "NumberOfTechs"),
        O(checkInTime, "CheckInTime"),
        O(checkOutTime, "CheckOutTime"),
        O(workDate, "WorkDate"),
        O(hours, "Hours"),
        O(premHours, "PremHours"),
        O(userName, "UserName"),
        O(lineNumber, "LineNumber"),
        O(workType, "WorkType"));
    return info;
}

const j::RecordInfo& InvoiceWorkOrderRemote::jsonRecord() {
    using T = InvoiceWorkOrderRemote;
    // The names cross over here: id is filled from "TrackingNumber", while trackingNumber is
    // filled from "WoNumber". With "TrackingNumber" 5001 and "WoNumber" 7002, id is 5001 and
    // trackingNumber holds 7002. Matching keys to members by name would swap the two, and only
    // "TrackingNumber" is required.
    static const auto info = j::record<T>(PACKAGE "InvoiceWorkOrderRemote",
        j::required(&T::id, "id", "TrackingNumber"),
        O(trackingNumber, "WoNumber"),
        O(purchaseOrder, "PurchaseOrder"),
        O(completedDate, "CompletedDate"),
        O(nte, "Nte"),
        O(description, "Description"),
        O(calledByUser, "CalledByUser"),
        O(checkInHoursInfo, "CheckInHoursInfo"));
    return info;
}

#undef O
#undef PACKAGE

}  // namespace qorsdk::remote
