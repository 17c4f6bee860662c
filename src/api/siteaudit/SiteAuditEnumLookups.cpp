// The host's lookups of the site-audit enumerations: the first entry, in declaration order,
// whose value matches, or the enumeration's fallback entry. They never fail.
#include "qorsdk/api/siteaudit/AuditCheckItemRatingSystem.h"
#include "qorsdk/api/siteaudit/AuditCheckItemStatus.h"
#include "qorsdk/api/siteaudit/QuantityUnit.h"

namespace qorsdk {

namespace {

template <class E, class V>
E findEntry(const V& wanted, E fallback) noexcept {
    for (const E entry : values(E{}))
        if (value(entry) == wanted) return entry;
    return fallback;
}

}  // namespace

AuditCheckItemStatus findAuditCheckItemStatus(std::int32_t value) noexcept {
    return findEntry(value, AuditCheckItemStatus::UNTOUCHED);
}

AuditCheckItemRatingSystem findAuditCheckItemRatingSystem(std::int32_t value) noexcept {
    return findEntry(value, AuditCheckItemRatingSystem::UNKNOWN);
}

QuantityUnit findByValue(std::optional<std::string_view> value) noexcept {
    if (!value) return QuantityUnit::QUANTITY;  // no text equals no entry
    return findEntry(*value, QuantityUnit::QUANTITY);
}

}  // namespace qorsdk
