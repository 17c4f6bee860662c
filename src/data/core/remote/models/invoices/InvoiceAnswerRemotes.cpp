// Field tables of the smaller invoice answers: attachments, predetermined approval codes and
// rejection reasons.
#include "data/core/remote/models/invoices/InvoiceAttachmentRemote.h"
#include "data/core/remote/models/invoices/InvoicePredeterminedGlCodesRemote.h"
#include "data/core/remote/models/invoices/InvoiceRejectionReasonListRemote.h"

namespace qorsdk::remote {

namespace j = qorsdk::json;
// Adjacent string literals are joined at compile time, so PACKAGE "InvoiceAttachmentRemote" is a
// single name. This works only in front of another literal, not in front of a variable.
#define PACKAGE "com.velmora.qorsdk.data.core.remote.models.response.invoices."
// Uses the alias T of the surrounding function, so each function declares it before its table.
#define O(member, key) j::nullableDefaultNull(&T::member, #member, key)

const j::RecordInfo& InvoiceAttachmentRemote::jsonRecord() {
    using T = InvoiceAttachmentRemote;
    static const auto info = j::record<T>(PACKAGE "InvoiceAttachmentRemote",
        j::required(&T::name, "name", "Name"),
        j::required(&T::uri, "uri", "Uri"),
        O(date, "Date"));
    return info;
}

const j::RecordInfo& InvoicePredeterminedGlCodesRemote::PredeterminedGlCodeRemote::jsonRecord() {
    using T = InvoicePredeterminedGlCodesRemote::PredeterminedGlCodeRemote;
    // The keys do not follow the members: "Header" fills id and "Value" fills name. In
    // InvoiceAdditionalGlCodeRemote "Header" fills name instead, so members of the two records
    // must not be matched by name.
    static const auto info = j::record<T>(PACKAGE "InvoicePredeterminedGlCodesRemote.PredeterminedGlCodeRemote",
        O(id, "Header"),
        O(name, "Value"));
    return info;
}

const j::RecordInfo& InvoicePredeterminedGlCodesRemote::jsonRecord() {
    using T = InvoicePredeterminedGlCodesRemote;
    // The codes sit in an object under "Items", and the member is null when that key is absent.
    static const auto info =
        j::record<T>(PACKAGE "InvoicePredeterminedGlCodesRemote", O(predeterminedGlCodes, "Items"));
    return info;
}

const j::RecordInfo& InvoiceRejectionReasonRemote::jsonRecord() {
    using T = InvoiceRejectionReasonRemote;
    // Description and reason type may be null even in a complete entry, so a reader has to handle
    // a reason without text.
    static const auto info = j::record<T>(PACKAGE "InvoiceRejectionReasonRemote",
        j::required(&T::id, "id", "Id"),
        j::required(&T::subscriberId, "subscriberId", "SubscriberId"),
        O(description, "Description"),
        j::required(&T::retired, "retired", "Retired"),
        O(reasonType, "ReasonType"));
    return info;
}

const j::RecordInfo& InvoiceRejectionReasonListRemote::jsonRecord() {
    using T = InvoiceRejectionReasonListRemote;
    // The list is required here, unlike "Items" above: a missing key is not read as null or as an
    // empty list.
    static const auto info = j::record<T>(PACKAGE "InvoiceRejectionReasonListRemote",
        j::required(&T::reasonList, "reasonList", "InvoiceRejectionReasons"));
    return info;
}

#undef O
#undef PACKAGE

}  // namespace qorsdk::remote
