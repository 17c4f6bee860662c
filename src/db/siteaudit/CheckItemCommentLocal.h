#pragma once
// A comment on a check item (table CheckItemCommentLocal); the database numbers it.
#include <cstdint>
#include <optional>
#include <string>

#include "db/siteaudit/SiteAuditTableQueries.h"

#define QORSDK_CHECK_ITEM_COMMENT_COLUMNS(X, SEP) \
    X(id) SEP() X(auditCheckItemId) SEP() X(date) SEP() X(userName) SEP() X(description) SEP() X(isPersistent) SEP() X(serverId)

namespace qorsdk {

struct CheckItemCommentLocal {
    std::int32_t id = 0;
    std::string auditCheckItemId{};
    std::string date{};
    std::string userName{};
    std::optional<std::string> description{};
    bool isPersistent = false;
    std::optional<std::int32_t> serverId{};  // only for comments that came with the audit's issues
    QORSDK_ROW_RECORD(CheckItemCommentLocal)
    QORSDK_ROW_COLUMNS(QORSDK_CHECK_ITEM_COMMENT_COLUMNS)
};

}  // namespace qorsdk
