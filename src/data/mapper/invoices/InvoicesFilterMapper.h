#pragma once
// The rules that turn a stored invoice filter into the host's `InvoicesFilter`: every criterion
// becomes the list of choices the user has, with the stored ones selected.
#include <cstdint>
#include <string>

#include "data/model/invoices/InvoiceFilterData.h"
#include "qorsdk/api/invoices/InvoicesFilter.h"
#include "qorsdk/core/LinkedMap.h"

namespace qorsdk {

/// What a filter is mapped against: the locally kept reference maps (id to name) and the two
/// invoice switches of the signed-in user's profile (both false without a profile).
struct InvoiceFilterReferences {
    LinkedMap<std::int32_t, std::string> trades{};
    LinkedMap<std::int32_t, std::string> categories{};
    LinkedMap<std::int32_t, std::string> providers{};
    bool isMliUser = false;
    bool isInvoicesTaxValidation = false;
};

/// Stateless. Trades and categories are offered in their map's order, providers by name
/// ignoring letter case (equal names in map order); a stored id that its map lacks is not
/// offered. Statuses, assignees and sort fields are offered with positional ids from 100, in the
/// order of the list actually built; stored texts select a choice only when equal to its key.
struct InvoicesFilterMapper {
    InvoicesFilter map(const InvoiceFilterData& data, const InvoiceFilterReferences& references) const;
};

}  // namespace qorsdk
