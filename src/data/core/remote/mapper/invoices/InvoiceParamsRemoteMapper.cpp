/*
 * Translates the invoice list filter into the body of a page request. The sort choice is resolved
 * first, so a filter without a usable one throws before any of the body is built. The selection
 * lists then go through one of two rules: plain selected values, or the rule that treats a full
 * selection as no restriction.
 */
#include "data/core/remote/mapper/invoices/InvoiceParamsRemoteMapper.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "domain/model/invoices/InvoicesSortDirection.h"
#include "qorsdk/api/invoices/InvoicesAssignedToState.h"
#include "qorsdk/api/invoices/InvoicesFilterSort.h"
#include "qorsdk/core/Throwable.h"

namespace qorsdk {

namespace {

// Serves both the search for the sort choice and the count of selected items.
bool isSelectedListChoice(const SelectedItem& item) { return item.isSelected; }

/// The `value` of every selected item, in order.
std::vector<std::string> selectedListValues(const std::vector<SelectedItem>& items) {
    std::vector<std::string> out;
    for (const SelectedItem& item : items)
        if (item.isSelected) out.push_back(item.value);
    return out;
}

/// Every item selected (an empty list included) restricts nothing and goes as []; otherwise
/// the selected items' `value`s, or `id`s, in order.
template <class Pick>
auto allOrSomeOfList(const std::vector<SelectedItem>& items, Pick pick) {
    // decltype does not evaluate front(), so an empty list is fine here. The element type follows
    // `pick`: text for listValueOf, numbers for listIdOf.
    std::vector<decltype(pick(items.front()))> out;
    // With 3 of 3 selected the result is []; with 1 of 3 it holds that one. With 0 of 3 the loop
    // below adds nothing, so the result is [] as well.
    if (static_cast<std::size_t>(std::count_if(items.begin(), items.end(), isSelectedListChoice)) == items.size())
        return out;
    for (const SelectedItem& item : items)
        if (item.isSelected) out.push_back(pick(item));
    return out;
}

std::string listValueOf(const SelectedItem& item) { return item.value; }
std::int32_t listIdOf(const SelectedItem& item) { return item.id; }

/// "ToAnyone" wins over "ToMe" (-1), which wins over "UnAssigned" (-3); anything else sends no
/// assignee.
std::optional<std::int32_t> assigneeIdOf(const std::vector<SelectedItem>& assignedTo) {
    const std::vector<std::string> chosen = selectedListValues(assignedTo);
    const auto has = [&chosen](InvoicesAssignedToState state) {
        return std::find(chosen.begin(), chosen.end(), state.key()) != chosen.end();
    };
    // The order of these tests sets the precedence: with both "ToMe" and "UnAssigned" selected, -1
    // is returned and -3 is never reached.
    if (has(InvoicesAssignedToState::ASSIGNED_ANYONE)) return std::nullopt;
    if (has(InvoicesAssignedToState::ASSIGNED_TO_ME)) return -1;
    if (has(InvoicesAssignedToState::UNASSIGNED)) return -3;
    return std::nullopt;
}

}  // namespace

std::optional<std::string> InvoiceParamsRemoteMapper::amountOrNull(std::string amount) {
    // Edits the by-value copy, so the filter keeps its own text; "10,5" becomes "10.5".
    std::replace(amount.begin(), amount.end(), ',', '.');
    if (amount.empty()) return std::nullopt;
    return amount;
}

remote::InvoicesRemoteParams InvoiceParamsRemoteMapper::map(const InvoicesFilter& filter, std::int32_t pageSize,
                                                            std::int32_t offset) const {
    // When several sort choices are selected, the first one counts.
    const auto sortItem = std::find_if(filter.sortBy.begin(), filter.sortBy.end(), isSelectedListChoice);
    // Must come before sortItem is dereferenced, since end() refers to no element.
    if (sortItem == filter.sortBy.end())
        throw NoSuchElementException(std::string("Collection contains no element matching the predicate."));
    const InvoicesFilterSort sort = findInvoicesFilterSort(sortItem->value);
    // Sorting by date puts the newest first; the other sort keys ascend.
    const InvoicesSortDirection direction =
        sort == InvoicesFilterSort::DATE ? InvoicesSortDirection::DESC : InvoicesSortDirection::ASC;

    remote::InvoicesRemoteParams::Filter body;
    body.monthsAgo = filter.monthsAgo;
    body.amountFrom = amountOrNull(filter.minAmount);
    body.amountTo = amountOrNull(filter.maxAmount);
    // Statuses do not follow the all-selected rule: selecting all of them sends every value, not
    // [].
    body.status = selectedListValues(filter.statuses);
    body.assignedToId = assigneeIdOf(filter.assignedTo);
    // getIf gives a null pointer when the filter holds another state, and districts then keep
    // their default value.
    if (const auto* part = filter.districts.getIf<InvoiceFilterSelectedItemsState::Part>())
        body.districts = selectedListValues(part->items);
    body.trades = allOrSomeOfList(filter.trades, listValueOf);
    body.categories = allOrSomeOfList(filter.categories, listValueOf);
    body.providers = allOrSomeOfList(filter.providers, listIdOf);

    // Sends the selected item's own text as the sort key; the looked-up enum value serves only to
    // validate it and choose the direction.
    return {pageSize, offset,
            remote::InvoicesRemoteParams::SortBy{sortItem->value, std::string(direction.key())}, std::move(body)};
}

}  // namespace qorsdk
