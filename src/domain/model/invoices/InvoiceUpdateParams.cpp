// Field tables of the two parameter records of the invoice status actions.
#include "domain/model/invoices/InvoiceUpdateBulkParams.h"
#include "domain/model/invoices/InvoiceUpdateParams.h"

namespace qorsdk {

namespace j = json;
// Must stay a string literal: it is joined to the record name beside it at compile time.
#define PACKAGE "com.velmora.qorsdk.domain.logic.invoices.model.params."
// Takes the name from the member's spelling, so F(glCode) yields "glCode" and renaming a member
// renames its entry. It needs a local alias T.
#define F(member) j::plain(&T::member, #member)

const j::RecordInfo& InvoiceUpdateParams::jsonRecord() {
    using T = InvoiceUpdateParams;
    static const auto info = j::record<T>(PACKAGE "InvoiceUpdateParams",
        F(invoiceId),
        F(categoryName),
        F(glCode),
        F(additionalGlCodes),
        F(comment),
        F(isNotifyProvider),
        F(additionalEmails),
        F(rejectionReasonId));
    return info;
}

const j::RecordInfo& InvoiceUpdateBulkParams::jsonRecord() {
    using T = InvoiceUpdateBulkParams;
    // The category entry is named "category" here but "categoryName" in the single-invoice record.
    static const auto info = j::record<T>(PACKAGE "InvoiceUpdateBulkParams",
        F(invoiceIds),
        F(glCode),
        F(comment),
        F(category));
    return info;
}

#undef F
#undef PACKAGE

}  // namespace qorsdk
