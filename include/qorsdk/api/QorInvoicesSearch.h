#pragma once
// Invoices looked up by the number the user typed.
#include <string>
#include <vector>

#include "qorsdk/api/invoices/Invoice.h"
#include "qorsdk/core/Task.h"

namespace qorsdk {

class QorInvoicesSearch {
public:
    virtual ~QorInvoicesSearch() = default;

    /// Every invoice the service matches with `number`, in its order, in one request. Fails with
    /// UserFeatureException::AuthorizedUserOnlyException when nobody is signed in, then with
    /// InvoicesException::SearchException::EmptySearchNumberException for the empty text (a
    /// number of blanks is sent as it is); every failure is an `SdkException`. The invoice list
    /// and the saved filters are neither read nor changed.
    virtual Task<std::vector<Invoice>> searchByNumber(std::string number) = 0;
};

}  // namespace qorsdk
