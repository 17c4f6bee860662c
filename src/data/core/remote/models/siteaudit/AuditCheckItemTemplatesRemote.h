#pragma once
// One check-item template of an audit template; the answer is a bare array of these.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/core/remote/models/siteaudit/QuantityRemote.h"
#include "data/core/remote/models/siteaudit/SiteAuditIssueRemote.h"
#include "data/core/remote/models/siteaudit/SiteAuditStatisticItemRemote.h"
#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

/// "Name", "Description", "System", "Date", "Unlisted" and "PassThreshold" are required.
/// "Score" is registered as required too but may be null, so an absent one reads as null; the
/// other five keys are optional and read as null when absent.
struct AuditCheckItemTemplatesRemote {
    std::string name{};
    std::string description{};
    std::optional<std::int32_t> score{};
    std::int32_t system = 0;  // rating-system code
    std::string date{};
    bool unlisted = false;
    std::optional<std::string> checkListItemImpact{};
    std::int32_t passThreshold = 0;
    std::optional<QuantityRemote> quantity{};
    std::optional<std::vector<SiteAuditIssueRemote>> issues{};
    std::optional<std::vector<std::int32_t>> range{};
    std::optional<std::vector<SiteAuditStatisticItemRemote>> statisticItems{};
    QORSDK_RECORD(AuditCheckItemTemplatesRemote)
};

}  // namespace qorsdk::remote
