#pragma once
// Builds the body of the bulk approval from its parameters.
#include <utility>

#include "data/core/remote/models/invoices/InvoiceUpdateBulkRemoteParams.h"
#include "domain/model/invoices/InvoiceUpdateBulkParams.h"

namespace qorsdk {

/// Stateless: the four fields one to one, the ids in the same order, repeats and [] included.
struct InvoiceUpdateBulkRemoteMapper {
    remote::InvoiceUpdateBulkRemoteParams map(InvoiceUpdateBulkParams params) const {
        return remote::InvoiceUpdateBulkRemoteParams{.invoiceIds = std::move(params.invoiceIds),
                                                     .glCode = std::move(params.glCode),
                                                     .comment = std::move(params.comment),
                                                     .category = std::move(params.category)};
    }
};

}  // namespace qorsdk
