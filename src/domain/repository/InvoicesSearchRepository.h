#pragma once
// Invoices found by number, as public rows.
#include <string>
#include <vector>

#include "qorsdk/api/invoices/Invoice.h"
#include "qorsdk/core/Task.h"

namespace qorsdk {

class InvoicesSearchRepository {
public:
    virtual ~InvoicesSearchRepository() = default;

    /// Every row the service answers, in its order, each with the signed-in user's return
    /// permission; failures pass unchanged.
    virtual Task<std::vector<Invoice>> searchInvoicesByNumber(std::string number) = 0;
};

}  // namespace qorsdk
