/*
 * Gives the rating rules for a rating-system code: whether it is numeric, its threshold and its
 * selectable values. Each method first resolves the code through one lookup, so an unknown code
 * behaves as pass/fail throughout, with threshold 2 and range 1, 2.
 */
#include <numeric>

#include "data/model/siteaudit/systemdata/AuditCheckItemRatingSystemData.h"
#include "qorsdk/api/siteaudit/SiteAuditToolsProvider.h"

namespace qorsdk {

namespace {

// The entry of the code; pass/fail when no entry has it.
AuditCheckItemRatingSystemData toolsRatingSystemOf(std::int32_t code) noexcept {
    for (AuditCheckItemRatingSystemData entry : values(AuditCheckItemRatingSystemData{}))
        if (value(entry) == code) return entry;
    return AuditCheckItemRatingSystemData::PASS_FAIL;
}

}  // namespace

bool SiteAuditToolsProviderImpl::isUseNumericRatingSystem(std::int32_t auditCheckItemRatingSystem) const {
    return toolsRatingSystemOf(auditCheckItemRatingSystem) == AuditCheckItemRatingSystemData::NUMERIC;
}

std::int32_t SiteAuditToolsProviderImpl::providePathThreshold(std::int32_t auditCheckItemRatingSystem) const {
    switch (toolsRatingSystemOf(auditCheckItemRatingSystem)) {
        case AuditCheckItemRatingSystemData::PASS_FAIL: return 2;
        case AuditCheckItemRatingSystemData::NUMERIC: return 3;
        // Weighted and percentage codes end here; an unknown code does not, as the lookup has
        // already made it pass/fail.
        default: return 0;
    }
}

std::vector<std::int32_t> SiteAuditToolsProviderImpl::provideRange(std::int32_t auditCheckItemRatingSystem) const {
    // The size for pass/fail, and for whatever the switch does not name.
    std::size_t size = 2;
    switch (toolsRatingSystemOf(auditCheckItemRatingSystem)) {
        case AuditCheckItemRatingSystemData::NUMERIC: size = 5; break;
        case AuditCheckItemRatingSystemData::WEIGHTED: size = 3; break;
        case AuditCheckItemRatingSystemData::PERCENTAGE: size = 100; break;
        default: break;
    }
    std::vector<std::int32_t> range(size);
    // Fills upwards from 1, so the size is also the highest value: weighted gives 1, 2, 3.
    std::iota(range.begin(), range.end(), 1);
    return range;
}

}  // namespace qorsdk
