/*
 * Turns a stored invoice filter into the lists of choices shown for editing, marking what the
 * filter has selected. Trades, providers and categories are offered from the reference data, while
 * sort orders, statuses and assignment states come from fixed keys. Districts have no reference
 * list, so the stored names themselves are the choices. The stored filter and the references are
 * only read.
 */
#include "data/mapper/invoices/InvoicesFilterMapper.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "qorsdk/api/invoices/InvoiceStatus.h"
#include "qorsdk/api/invoices/InvoicesAssignedToState.h"
#include "qorsdk/api/invoices/InvoicesFilterSort.h"
#include "tools/TextCase.h"

namespace qorsdk {

namespace {

// First id for choices that have no id of their own; the following ones count up from it.
constexpr std::int32_t kFirstPositionalId = 100;

// Linear search with exact equality; the two template types let stored strings be compared with a
// string_view without building a string.
template <class Container, class Value>
bool holds(const Container& stored, const Value& value) {
    return std::find(stored.begin(), stored.end(), value) != stored.end();
}

/// One choice per entry of `map`, in the order given, selected when `chosen` holds its id.
template <class Entries>
std::vector<SelectedItem> referenceChoices(const Entries& entries, const std::vector<std::int32_t>& chosen) {
    std::vector<SelectedItem> items;
    items.reserve(entries.size());
    // Stored ids absent from the entries vanish: entries 3 and 7 with chosen 7 and 9 give two
    // items, 7 selected and 3 not.
    for (const auto& [id, name] : entries) items.push_back(SelectedItem{id, name, holds(chosen, id)});
    return items;
}

/// One choice per key, with positional ids, selected when `isChosen(key)`.
template <class IsChosen>
std::vector<SelectedItem> keyChoices(const std::vector<std::string_view>& keys, IsChosen isChosen) {
    std::vector<SelectedItem> items;
    items.reserve(keys.size());
    std::int32_t id = kFirstPositionalId;
    for (const std::string_view key : keys) items.push_back(SelectedItem{id++, std::string(key), isChosen(key)});
    return items;
}

// The views outlast the loop's entries, so key() has to return text that lives longer than the
// entry it was called on.
template <class E>
std::vector<std::string_view> allKeys() {
    std::vector<std::string_view> keys;
    for (const E entry : E::values()) keys.push_back(entry.key());
    return keys;
}

// The order here fixes the positional ids. With neither flag set APPROVED gets 101; for an MLI
// user REVIEWED takes 101 and APPROVED moves to 102. Such an id therefore does not identify a
// status across calls, but the key does. A stored status that is not offered yields no choice.
std::vector<std::string_view> offeredStatuses(const InvoiceFilterReferences& references) {
    std::vector<InvoiceStatus> offered{InvoiceStatus::OPEN};
    if (references.isMliUser) offered.push_back(InvoiceStatus::REVIEWED);
    offered.push_back(InvoiceStatus::APPROVED);
    if (references.isInvoicesTaxValidation) offered.push_back(InvoiceStatus::DISPUTED);
    for (const auto status : {InvoiceStatus::REJECTED, InvoiceStatus::PAID, InvoiceStatus::ON_HOLD})
        offered.push_back(status);
    std::vector<std::string_view> keys;
    for (const InvoiceStatus status : offered) keys.push_back(status.key());
    return keys;
}

/// The providers by name ignoring letter case; equal names keep their order in the map.
std::vector<std::pair<std::int32_t, std::string>> providersByName(const LinkedMap<std::int32_t, std::string>& map) {
    // Pairs a lower-case key, computed once per provider, with a pointer into the map, so sorting
    // moves no provider names. The pointers hold because the map is not changed meanwhile.
    std::vector<std::pair<std::u16string, const std::pair<std::int32_t, std::string>*>> keyed;
    keyed.reserve(map.size());
    for (const auto& entry : map) keyed.emplace_back(lowerCaseUtf16(entry.second), &entry);
    // Compares UTF-16 code units, not by a language's rules: "acme" comes before "Beta", but a
    // name starting with "é" follows one starting with "z".
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::pair<std::int32_t, std::string>> ordered;
    ordered.reserve(keyed.size());
    for (const auto& [key, entry] : keyed) ordered.push_back(*entry);
    return ordered;
}

InvoiceFilterSelectedItemsState districtChoices(const std::vector<std::string>& districts) {
    // No stored district means no restriction, expressed as All and not as an empty Part.
    if (districts.empty()) return InvoiceFilterSelectedItemsState::All::shared();
    InvoiceFilterSelectedItemsState::Part part;
    std::int32_t id = kFirstPositionalId;
    for (const std::string& name : districts) part.items.push_back(SelectedItem{id++, name, true});
    return part;
}

}  // namespace

InvoicesFilter InvoicesFilterMapper::map(const InvoiceFilterData& data, const InvoiceFilterReferences& references) const {
    const auto storedIn = [](const std::vector<std::string>& stored) {
        // Refers to the stored list without copying it; the lists passed below belong to data,
        // which outlives the use of this predicate.
        return [&stored](std::string_view key) { return holds(stored, key); };
    };
    return InvoicesFilter{
        .id = data.id,
        .isDefault = data.isDefault,
        .name = data.name,
        .monthsAgo = data.monthsAgo,
        .minAmount = data.minAmount,
        .maxAmount = data.maxAmount,
        .sortBy = keyChoices(allKeys<InvoicesFilterSort>(), [&](std::string_view key) { return key == data.sortBy; }),
        .statuses = keyChoices(offeredStatuses(references), storedIn(data.statuses)),
        .assignedTo = keyChoices(allKeys<InvoicesAssignedToState>(), storedIn(data.assignedTo)),
        .districts = districtChoices(data.districts),
        .trades = referenceChoices(references.trades, data.trades),
        .providers = referenceChoices(providersByName(references.providers), data.providers),
        .categories = referenceChoices(references.categories, data.categories),
    };
}

}  // namespace qorsdk
