// The lookups that turn a service id or text into an entry of the invoice enumerations.
#include <algorithm>
#include <string>

#include "qorsdk/api/invoices/InvoiceChargeUnitType.h"
#include "qorsdk/api/invoices/InvoiceClientSkillLevel.h"
#include "qorsdk/api/invoices/InvoiceLaborType.h"
#include "qorsdk/api/invoices/InvoiceRejectionReasonType.h"
#include "qorsdk/api/invoices/InvoiceStatus.h"
#include "qorsdk/api/invoices/InvoicesAssignedToState.h"
#include "qorsdk/api/invoices/InvoicesFilterSort.h"
#include "qorsdk/core/Throwable.h"
#include "tools/TextCase.h"

namespace qorsdk {

namespace {

/// The first entry, in declaration order, for which `matches` holds, or `fallback`.
template <class E, class Match>
E firstOr(E fallback, Match matches) noexcept {
    for (const E entry : E::values())
        if (matches(entry)) return entry;
    return fallback;
}

/// The entry whose id is `value`, or `UNKNOWN` (which carries -10 itself).
template <class E>
E byValue(std::optional<std::int32_t> value) noexcept {
    return firstOr<E>(E::UNKNOWN, [&](E entry) { return value && entry.value() == *value; });
}

/// The entry whose key is exactly `value`; fails as a search of the entries does when none is.
template <class E>
E byExactKey(std::optional<std::string_view> value) {
    for (const E entry : E::values())
        if (value && entry.key() == *value) return entry;
    throw NoSuchElementException(std::string("Array contains no element matching the predicate."));
}

}  // namespace

InvoiceRejectionReasonType InvoiceRejectionReasonType::findInvoiceRejectionReasonType(std::int32_t value) noexcept {
    return firstOr<InvoiceRejectionReasonType>(OTHER, [&](auto entry) { return entry.value() == value; });
}

InvoiceClientSkillLevel findInvoiceClientSkillLevel(std::optional<std::int32_t> value) noexcept {
    return byValue<InvoiceClientSkillLevel>(value);
}

InvoiceLaborType findInvoiceLaborType(std::optional<std::int32_t> value) noexcept {
    return byValue<InvoiceLaborType>(value);
}

InvoiceChargeUnitType findInvoiceLineItemUnitType(std::optional<std::int32_t> value) noexcept {
    return byValue<InvoiceChargeUnitType>(value);
}

InvoiceStatus findInvoicesStatus(std::optional<std::string_view> value) noexcept {
    return firstOr<InvoiceStatus>(InvoiceStatus::UNKNOWN, [&](InvoiceStatus entry) {
        return value && equalsIgnoringCase(value, entry.key());
    });
}

InvoicesAssignedToState findInvoicesAssignedTo(std::optional<std::string_view> value) {
    return byExactKey<InvoicesAssignedToState>(value);
}

InvoicesFilterSort findInvoicesFilterSort(std::optional<std::string_view> value) {
    return byExactKey<InvoicesFilterSort>(value);
}

}  // namespace qorsdk
