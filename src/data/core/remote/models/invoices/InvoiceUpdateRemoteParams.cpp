// Field tables of the status-change bodies: one invoice's change, its additional codes and the
// bulk approval.
#include "data/core/remote/models/invoices/InvoiceUpdateBulkRemoteParams.h"
#include "data/core/remote/models/invoices/InvoiceUpdateRemoteParams.h"

namespace qorsdk::remote {

namespace j = qorsdk::json;
// Describes the JSON bodies that change invoice statuses, for one invoice with its additional
// codes and for several at once. Each table is built once, on first use, and then returned by
// reference. The choice between required and nullable decides whether a key is left out when its
// member is null. PACKAGE is undefined at the end because other sources give the same macro
// another value.
#define PACKAGE "com.velmora.qorsdk.data.core.remote.models.params.invoices."

const j::RecordInfo& InvoiceAdditionalGlCodeRemoteParams::jsonRecord() {
    using T = InvoiceAdditionalGlCodeRemoteParams;
    static const auto info = j::record<T>(PACKAGE "InvoiceAdditionalGlCodeRemoteParams",
        j::required(&T::id, "id", "SetupId"),
        j::required(&T::name, "name", "Header"),
        j::required(&T::value, "value", "Value"));
    return info;
}

const j::RecordInfo& InvoiceUpdateRemoteParams::jsonRecord() {
    using T = InvoiceUpdateRemoteParams;
    // A null isNotifyProvider leaves its key out, while false is written as false, so the two send
    // different bodies.
    static const auto info = j::record<T>(PACKAGE "InvoiceUpdateRemoteParams",
        j::required(&T::categoryName, "categoryName", "Category"),
        j::required(&T::glCode, "glCode", "ApprovalCode"),
        j::nullable(&T::additionalGlCodes, "additionalGlCodes", "AdditionalApprovalCodes"),
        j::required(&T::comment, "comment", "Comment"),
        j::nullable(&T::isNotifyProvider, "isNotifyProvider", "IsNotifyProvider"),
        j::nullable(&T::additionalEmails, "additionalEmails", "AdditionalEmails"));
    return info;
}

const j::RecordInfo& InvoiceUpdateBulkRemoteParams::jsonRecord() {
    using T = InvoiceUpdateBulkRemoteParams;
    // The keys match those of the single-invoice body, but "Category" is filled from category here
    // and from categoryName there.
    static const auto info = j::record<T>(PACKAGE "InvoiceUpdateBulkRemoteParams",
        j::required(&T::invoiceIds, "invoiceIds", "InvoiceIds"),
        j::required(&T::glCode, "glCode", "ApprovalCode"),
        j::required(&T::comment, "comment", "Comment"),
        j::required(&T::category, "category", "Category"));
    return info;
}

#undef PACKAGE

}  // namespace qorsdk::remote
