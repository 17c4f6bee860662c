#pragma once
// An issue (a user's comment) on a check item as the service returns it inside the audit tree
// and the check-item templates, with its attached files and statistic summaries.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/core/remote/models/siteaudit/SiteAuditStatisticItemRemote.h"
#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

/// Every key may be absent and reads as null.
struct SiteAuditIssueRemote {
    /// One attached file; "Id" is required and never null, every other key reads as null.
    struct Attachment {
        std::int32_t id = 0;
        std::optional<std::string> name{};
        std::optional<std::string> description{};
        std::optional<std::string> timestamp{};  // "TimeStamp", the service's text
        std::optional<std::string> uri{};
        std::optional<std::int32_t> noteId{};
        std::optional<std::int32_t> type{};
        std::optional<std::string> path{};
        std::optional<std::string> remoteName{};
        std::optional<std::string> fileName{};
        std::optional<std::string> contentUrl{};
        QORSDK_RECORD(Attachment)
    };

    std::optional<std::int32_t> id{};
    std::optional<std::string> date{};
    std::optional<std::string> description{};
    std::optional<bool> persistent{};
    std::optional<std::string> userName{};
    std::optional<std::vector<Attachment>> attachments{};
    std::optional<std::vector<SiteAuditStatisticItemRemote>> statisticItems{};
    QORSDK_RECORD(SiteAuditIssueRemote)
};

}  // namespace qorsdk::remote
