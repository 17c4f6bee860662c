#pragma once
// The accumulated invoice list: every row loaded so far with its paging flag, count and
// per-currency totals. The root object's cache provider keeps the current state between list
// calls; each list call builds a new state from the previous one, and signing out resets it to
// the initial state (a next page, no rows, a count of 0, no totals).
#include <cstdint>
#include <memory>
#include <vector>

#include "qorsdk/api/invoices/Invoice.h"
#include "qorsdk/api/invoices/InvoiceCurrency.h"
#include "qorsdk/core/LinkedMap.h"
#include "qorsdk/json/Record.h"

namespace qorsdk {

/// Equality, hash and text form go by the rows' values, never by where they are kept.
struct InvoicesState {
    /// Whether a further page can be loaded.
    bool hasNext = true;
    /// Every row loaded so far, pages in load order. A state made from the previous one shares
    /// its rows instead of copying them.
    std::vector<std::shared_ptr<const Invoice>> invoices{};
    /// The number of invoices that match the filter, as the latest page reports it.
    std::int32_t totalCount = 0;
    /// The total of the matching invoices per currency, as the latest page reports it. Keyed by
    /// value; the order of the entries carries no meaning.
    LinkedMap<InvoiceCurrency, float> totalAmount{};
    QORSDK_RECORD(InvoicesState)
};

/// Two shared rows are equal when both are absent or both hold equal invoices. Found by
/// argument-dependent lookup from the record layer's element-wise list equality.
bool valuesEqual(const std::shared_ptr<const Invoice>& a, const std::shared_ptr<const Invoice>& b) noexcept;

}  // namespace qorsdk
