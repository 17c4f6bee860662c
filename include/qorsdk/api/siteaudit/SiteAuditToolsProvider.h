#pragma once
// The default rating rules of a check item by its rating-system code, and the two reserved
// scores of the offline store. The host may create its own `SiteAuditToolsProviderImpl`.
#include <cstdint>
#include <vector>

namespace qorsdk {

class SiteAuditToolsProvider {
public:
    /// The score of an item rated not applicable (or unlisted).
    static constexpr std::int32_t RATING_NA_SCORE_VALUE = -2;
    /// The score of an item nobody has rated yet.
    static constexpr std::int32_t RATING_UNTOUCHED_SCORE_VALUE = -1;

    virtual ~SiteAuditToolsProvider() = default;

    /// Whether items of the rating system are rated by a number.
    virtual bool isUseNumericRatingSystem(std::int32_t auditCheckItemRatingSystem) const = 0;
    /// The default pass threshold of the rating system.
    virtual std::int32_t providePathThreshold(std::int32_t auditCheckItemRatingSystem) const = 0;
    /// The default rating scale of the rating system, ascending; a new list on every call.
    virtual std::vector<std::int32_t> provideRange(std::int32_t auditCheckItemRatingSystem) const = 0;
};

/// A code that names no rating system counts as pass/fail.
class SiteAuditToolsProviderImpl final : public SiteAuditToolsProvider {
public:
    bool isUseNumericRatingSystem(std::int32_t auditCheckItemRatingSystem) const override;
    std::int32_t providePathThreshold(std::int32_t auditCheckItemRatingSystem) const override;
    std::vector<std::int32_t> provideRange(std::int32_t auditCheckItemRatingSystem) const override;
};

}  // namespace qorsdk
