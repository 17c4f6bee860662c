// Field tables of the invoice row, the list page, the invoice details, attachments and
// rejection reasons.
#include "data/model/invoices/InvoiceAttachmentData.h"
#include "data/model/invoices/InvoiceData.h"
#include "data/model/invoices/InvoiceDetailsData.h"
#include "data/model/invoices/InvoiceRejectionReasonData.h"
#include "data/model/invoices/InvoicesPageData.h"
#include "data/model/invoices/InvoiceRecordTable.h"

namespace qorsdk {

// The same short macro names as in InvoiceCommonData.cpp, defined separately here and undefined at
// the end, so neither file depends on the other's definitions.
#define F QORSDK_INVOICE_FIELD
#define TABLE QORSDK_INVOICE_TABLE
// Prefixes the name by joining literals, without the "common" segment: MODEL("InvoiceData") yields
// "com.velmora.qorsdk.data.model.invoices.InvoiceData".
#define MODEL(Name) "com.velmora.qorsdk.data.model.invoices." Name

// The row and the details are separate records with separate tables, although the details repeat
// every row field except ratesDetails. A field meant for both must be added to both structs and
// both tables. The tax records nest three deep, TaxDetailsData holding TaxInfoData and that
// holding TaxItemData, and each level has its own table. The tables for currency, location, work
// order and the line groups are in InvoiceCommonData.cpp.
TABLE(InvoiceData, MODEL("InvoiceData"),
      F(id), F(number), F(totalAmount), F(subtotalAmount), F(createdDate), F(glCode), F(ratesDetails), F(currency),
      F(status), F(trade), F(category), F(location), F(providerName), F(availableActions), F(isAnyMismatch),
      F(isTimeMismatch), F(timeMismatchReason), F(workOrder), F(labors), F(materials), F(travels), F(others),
      F(freight), F(taxValidationInfo), F(disputeReason))
TABLE(InvoicesPageData, MODEL("InvoicesPageData"),
      F(invoices), F(totalAmount), F(totalCount))
TABLE(InvoiceDetailsData::ProposalData, MODEL("InvoiceDetailsData.ProposalData"),
      F(id), F(number), F(amount))
TABLE(InvoiceDetailsData::TaxItemData, MODEL("InvoiceDetailsData.TaxItemData"),
      F(glCode), F(amount))
TABLE(InvoiceDetailsData::TaxInfoData, MODEL("InvoiceDetailsData.TaxInfoData"),
      F(totalAmount), F(name), F(items))
TABLE(InvoiceDetailsData::TaxDetailsData, MODEL("InvoiceDetailsData.TaxDetailsData"),
      F(taxInfo), F(taxCanadaInfo))
TABLE(InvoiceDetailsData, MODEL("InvoiceDetailsData"),
      F(id), F(number), F(totalAmount), F(subtotalAmount), F(currency), F(status), F(projectId), F(description),
      F(additionalGlCodes), F(priority), F(proposal), F(openBy), F(assigneeUser), F(lastAction), F(taxDetails),
      F(createdDate), F(postedDate), F(glCode), F(trade), F(category), F(location), F(providerName),
      F(availableActions), F(label), F(taxValidationInfo), F(workOrder), F(labors), F(materials), F(travels),
      F(others), F(freight), F(isAnyMismatch), F(isTimeMismatch), F(timeMismatchReason), F(disputeReason))
TABLE(InvoiceAttachmentData, MODEL("InvoiceAttachmentData"),
      F(name), F(uri), F(date))
TABLE(InvoiceRejectionReasonData, MODEL("InvoiceRejectionReasonData"),
      F(id), F(subscriberId), F(description), F(retired), F(reasonType))

}  // namespace qorsdk

#undef F
#undef TABLE
#undef MODEL
