#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/model/siteaudit/local/SiteAuditIssueData.h"
#include "data/model/siteaudit/local/SiteAuditStatisticItemData.h"
#include "qorsdk/json/Record.h"

namespace qorsdk {

/// An audit tree ready to be written into the offline store.
struct AuditInfoRootData {
    struct Area {
        /// One check list (despite the plural name).
        struct CheckLists {
            struct CheckItem {
                std::int32_t serverId = 0;
                std::string name{};
                std::string description{};
                std::int32_t score = 0;   // on the scale of AuditCheckItemData::score
                std::int32_t system = 0;  // rating-system code
                std::int32_t status = 0;
                std::string date{};
                bool isUnlisted = false;
                bool isUseNumericRatingSystem = false;
                std::string impact{};
                std::int32_t passThreshold = 0;
                std::vector<std::int32_t> range{};
                std::optional<std::pair<std::string, std::int32_t>> quantity{};  // (unit, value)
                std::int32_t quantityId = 0;
                std::vector<SiteAuditIssueData> issues{};  // the item's comments as the server returns them
                std::vector<SiteAuditStatisticItemData> statisticItems{};
                std::vector<std::int32_t> workOrderIds{};  // work orders already raised for the item
                QORSDK_RECORD(CheckItem)
            };

            std::int32_t serverId = 0;
            std::string name{};
            std::string templateName{};  // the check-list template it comes from
            bool isUnlisted = false;
            std::int32_t sortOrder = 0;
            std::vector<CheckItem> checkListItems{};
            QORSDK_RECORD(CheckLists)
        };

        std::int32_t serverId = 0;
        std::string auditAreaId{};  // the server id as decimal text
        std::string name{};
        std::int32_t sortOrder = 0;
        std::vector<CheckLists> checkLists{};
        QORSDK_RECORD(Area)
    };

    std::int32_t serverId = 0;
    std::vector<std::string> emails{};  // one report address per entry
    std::string startDate{};
    std::vector<Area> areas{};  // in server order
    QORSDK_RECORD(AuditInfoRootData)
};

}  // namespace qorsdk
