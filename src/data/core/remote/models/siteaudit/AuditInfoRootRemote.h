#pragma once
// A whole site audit as the service sends it (a new audit of a location, an open audit or a
// completed one): the root, its areas, their check lists and the check items of each list.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/core/remote/models/siteaudit/QuantityRemote.h"
#include "data/core/remote/models/siteaudit/SiteAuditIssueRemote.h"
#include "data/core/remote/models/siteaudit/SiteAuditStatisticItemRemote.h"
#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

/// "Id", "Areas" and "StartDate" are required; "Emails" reads as null when absent.
struct AuditInfoRootRemote {
    /// One check list; every key may be absent and reads as null. Nested in the root's scope,
    /// beside the areas that hold it.
    struct CheckLists {
        /// One check item; every key may be absent and reads as null.
        struct CheckListItems {
            std::optional<std::int32_t> id{};
            std::optional<std::string> name{};
            std::optional<std::string> description{};
            std::optional<std::int32_t> score{};
            std::optional<std::int32_t> system{};
            std::optional<std::int32_t> status{};
            std::optional<std::string> date{};
            std::optional<bool> unlisted{};
            std::optional<std::string> checkListItemImpact{};
            std::optional<std::vector<SiteAuditIssueRemote>> issues{};
            std::optional<std::vector<SiteAuditStatisticItemRemote>> statisticItems{};
            std::optional<std::vector<std::int32_t>> range{};
            std::optional<std::int32_t> passThreshold{};
            std::optional<QuantityRemote> quantity{};
            std::optional<bool> useNumericRatingSystem{};
            std::optional<std::vector<std::int32_t>> workOrderIds{};
            QORSDK_RECORD(CheckListItems)
        };

        std::optional<std::int32_t> id{};
        std::optional<std::string> name{};
        std::optional<std::string> templateName{};
        std::optional<bool> isUnlisted{};  // "Unlisted"
        std::optional<std::int32_t> sortOrder{};
        std::optional<std::vector<CheckListItems>> checkListItems{};
        QORSDK_RECORD(CheckLists)
    };

    /// One area; "Id" and "CheckLists" are required.
    struct AuditAreas {
        std::int32_t id = 0;
        std::optional<std::string> name{};
        std::optional<std::int32_t> sortOrder{};
        std::vector<CheckLists> checkLists{};
        QORSDK_RECORD(AuditAreas)
    };

    std::int32_t id = 0;
    std::vector<AuditAreas> auditAreas{};  // "Areas"
    std::string startDate{};
    std::optional<std::string> emails{};  // addresses separated by commas
    QORSDK_RECORD(AuditInfoRootRemote)
};

}  // namespace qorsdk::remote
