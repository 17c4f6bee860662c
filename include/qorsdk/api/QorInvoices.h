#pragma once
// The signed-in user's invoice list, ten invoices a page under the default saved filter, and
// the details of one invoice.
#include <cstdint>

#include "qorsdk/api/invoices/InvoiceDetails.h"
#include "qorsdk/api/invoices/InvoiceLoadCommand.h"
#include "qorsdk/api/invoices/InvoicesState.h"
#include "qorsdk/core/Task.h"

namespace qorsdk {

/// Both operations fail with UserFeatureException::AuthorizedUserOnlyException when nobody is
/// signed in, before anything is read, sent or stored, and raise every failure as an
/// `SdkException`.
class QorInvoices {
public:
    virtual ~QorInvoices() = default;

    virtual Task<InvoiceDetails> getInvoiceDetails(std::int32_t invoiceId) = 0;
    /// `INIT` loads the first page and starts the list over; `NEXT` appends the page after the
    /// invoices held so far and fails with
    /// InvoicesException::LoadListException::CantLoadNextPageException while none is held. The
    /// result is the whole list held afterwards. Loads of one root object run one after another.
    virtual Task<InvoicesState> getInvoices(InvoiceLoadCommand command) = 0;
};

}  // namespace qorsdk
