#pragma once
// The host's facade of the invoice list: the paged list and one invoice's details.
#include <cstdint>

#include "qorsdk/adapters/QorFacade.h"
#include "qorsdk/api/QorInvoices.h"

namespace qorsdk {

/// Every operation answers its callback once, later and on the main loop, with the feature's
/// value or with a failed QoResult holding the very failure the feature raised
/// (AuthorizedUserOnlyException while nobody is signed in among them). Calls are not
/// serialised here; the feature runs the list loads of one root object one after another.
class QorInvoicesInteractor final : public QorFacade<QorInvoices> {
public:
    using QorFacade::QorFacade;

    /// The whole list held after loading the first (`INIT`) or the next (`NEXT`) page.
    void getInvoices(InvoiceLoadCommand command, QoCallback<InvoicesState> callback);
    void getInvoiceDetails(std::int32_t invoiceId, QoCallback<InvoiceDetails> callback);
};

}  // namespace qorsdk
