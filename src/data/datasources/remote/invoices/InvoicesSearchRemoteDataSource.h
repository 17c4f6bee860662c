#pragma once
// Invoices found by number, from the service.
#include <string>
#include <vector>

#include "data/model/invoices/InvoiceData.h"
#include "qorsdk/core/Task.h"

namespace qorsdk {

class InvoicesSearchRemoteDataSource {
public:
    virtual ~InvoicesSearchRemoteDataSource() = default;

    /// The rows the service answers for `number`, in its order; a failure of the exchange is
    /// raised as the HTTP exception mapper maps it.
    virtual Task<std::vector<InvoiceData>> searchInvoicesByNumber(std::string number) = 0;
};

}  // namespace qorsdk
