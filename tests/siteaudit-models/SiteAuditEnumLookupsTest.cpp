// The host's lookups of the site-audit enumerations: the matching entry or the fallback.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "qorsdk/api/siteaudit/AuditCheckItemRatingSystem.h"
#include "qorsdk/api/siteaudit/AuditCheckItemStatus.h"
#include "qorsdk/api/siteaudit/QuantityUnit.h"

namespace qorsdk {
namespace {

// Each lookup is checked against a table of explicit inputs that includes values without an entry,
// which must give the fallback instead of failing. The two id lookups are then run over their
// enumeration's own values, so an entry missing from the table is still checked for a round trip.
// The text lookup is tied to exact spelling.
TEST(SiteAuditEnumLookups, CheckItemStatus) {
    const std::vector<std::pair<std::int32_t, AuditCheckItemStatus>> cases = {
        {6, AuditCheckItemStatus::CHECKED},    {11, AuditCheckItemStatus::PERCENTAGE},
        {8, AuditCheckItemStatus::NA},         {0, AuditCheckItemStatus::UNTOUCHED},
        {12, AuditCheckItemStatus::UNTOUCHED}, {-1, AuditCheckItemStatus::UNTOUCHED},
    };
    for (const auto& [id, entry] : cases) EXPECT_EQ(findAuditCheckItemStatus(id), entry) << id;
    // The argument to values just selects the enumeration by its type.
    for (const AuditCheckItemStatus entry : values(AuditCheckItemStatus{}))
        EXPECT_EQ(findAuditCheckItemStatus(value(entry)), entry) << enumName(entry);
}

// Ids 0, 5 and -1 have no rating system of their own to return and give UNKNOWN.
TEST(SiteAuditEnumLookups, RatingSystem) {
    const std::vector<std::pair<std::int32_t, AuditCheckItemRatingSystem>> cases = {
        {4, AuditCheckItemRatingSystem::PERCENTAGE}, {1, AuditCheckItemRatingSystem::PASS_FAIL},
        {0, AuditCheckItemRatingSystem::UNKNOWN},    {5, AuditCheckItemRatingSystem::UNKNOWN},
        {-1, AuditCheckItemRatingSystem::UNKNOWN},
    };
    for (const auto& [id, entry] : cases) EXPECT_EQ(findAuditCheckItemRatingSystem(id), entry) << id;
    for (const AuditCheckItemRatingSystem entry : values(AuditCheckItemRatingSystem{}))
        EXPECT_EQ(findAuditCheckItemRatingSystem(value(entry)), entry) << enumName(entry);
}

TEST(SiteAuditEnumLookups, QuantityUnitByExactText) {
    // Matching neither ignores case nor trims: "dollars" and "Dollars " both fall back to
    // QUANTITY, as do empty and absent text.
    const std::vector<std::pair<std::optional<std::string_view>, QuantityUnit>> cases = {
        {"Dollars", QuantityUnit::CURRENCY},  {"Quantity", QuantityUnit::QUANTITY},
        {"dollars", QuantityUnit::QUANTITY},  {" Dollars", QuantityUnit::QUANTITY},
        {"Dollars ", QuantityUnit::QUANTITY}, {"", QuantityUnit::QUANTITY},
        {std::nullopt, QuantityUnit::QUANTITY},
    };
    // The substitute text serves the failure message alone; the lookup receives the absent value
    // itself.
    for (const auto& [text, entry] : cases) EXPECT_EQ(findByValue(text), entry) << text.value_or("(absent)");
    EXPECT_EQ(findByValue(std::string("Dollars")), QuantityUnit::CURRENCY);
    EXPECT_EQ(value(QuantityUnit::CURRENCY), "Dollars");
}

}  // namespace
}  // namespace qorsdk
