#pragma once
// The paged invoice list of the signed-in user, accumulated page by page in the root object's
// cache, and the details of one invoice.
#include <cstdint>

#include "qorsdk/api/invoices/InvoiceDetails.h"
#include "qorsdk/api/invoices/InvoicesFilter.h"
#include "qorsdk/api/invoices/InvoicesState.h"
#include "qorsdk/core/AsyncMutex.h"
#include "qorsdk/core/Task.h"

namespace qorsdk {

/// Failures of the service or of the local store reach the caller unchanged; a failed load
/// leaves the accumulated list as it was.
class InvoicesRepository {
public:
    virtual ~InvoicesRepository() = default;

    /// Whether the accumulated list holds no invoice, at the moment of the call.
    virtual bool isInvoicesCacheEmpty() const = 0;
    virtual Task<InvoiceDetails> getInvoiceDetails(std::int32_t invoiceId) = 0;
    /// Loads one page and stores the new accumulated list: the page alone when `startOver` is
    /// set or nothing is held, else the held invoices followed by the page. Totals and count
    /// are the page's. Call it holding the load turn (`awaitLoadTurn`).
    virtual Task<InvoicesState> getInvoices(InvoicesFilter filter, std::int32_t pageSize, std::int32_t offset,
                                            bool startOver) = 0;
    /// The number of invoices held; never waits.
    virtual Task<std::int32_t> getLoadedCount() = 0;
    /// Waits until no other load of this root object's list is under way and hands back the
    /// turn, which the caller holds from reading the offset until the merged list is stored.
    /// Waiters are served in arrival order.
    virtual Task<AsyncMutex::Guard> awaitLoadTurn() = 0;
};

}  // namespace qorsdk
