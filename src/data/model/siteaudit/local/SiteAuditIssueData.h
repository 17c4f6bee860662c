#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "data/model/siteaudit/local/SiteAuditStatisticItemData.h"
#include "qorsdk/json/Record.h"

namespace qorsdk {

/// A comment on a check item as the server returns it (the server calls it an issue).
struct SiteAuditIssueData {
    /// One file of the comment.
    struct Attachment {
        std::int32_t id = 0;  // the file's id on the server
        std::string name{};   // display name
        std::string description{};
        std::string timestamp{};
        std::string uri{};
        std::int32_t noteId = 0;  // the server note it belongs to
        std::int32_t type = 0;    // attachment type code
        std::string path{};
        std::string remoteName{};  // the name under which the server stores the file
        std::string fileName{};
        std::string contentUrl{};  // link to the file's content
        QORSDK_RECORD(Attachment)
    };

    std::int32_t id = 0;  // the comment's id on the server
    std::string date{};
    std::string description{};
    bool persistent = false;
    std::string userName{};
    std::vector<Attachment> attachments{};
    std::vector<SiteAuditStatisticItemData> statisticItems{};  // earlier results attached to the comment
    QORSDK_RECORD(SiteAuditIssueData)
};

}  // namespace qorsdk
