#pragma once
// Copies a whole filter from the domain's form into the stored form.
#include "data/model/invoices/InvoiceFilterData.h"
#include "domain/model/invoices/InvoiceFilterParams.h"

namespace qorsdk {

/// Stateless: the thirteen fields one to one.
struct InvoicesFilterDataParamsMapper {
    InvoiceFilterData map(InvoiceFilterParams params) const {
        return InvoiceFilterData{
            .id = params.id,
            .isDefault = params.isDefault,
            .name = std::move(params.name),
            .monthsAgo = params.monthsAgo,
            .minAmount = std::move(params.minAmount),
            .maxAmount = std::move(params.maxAmount),
            .sortBy = std::move(params.sortBy),
            .statuses = std::move(params.statuses),
            .assignedTo = std::move(params.assignedTo),
            .districts = std::move(params.districts),
            .trades = std::move(params.trades),
            .providers = std::move(params.providers),
            .categories = std::move(params.categories),
        };
    }
};

}  // namespace qorsdk
