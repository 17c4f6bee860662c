#pragma once
// A check-item template of a check-list template (table AuditCheckItemTemplateLocal), keyed by
// a text the caller composes from the audit template id and the item's name. It stands
// outside the audit tree.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/core/local/adapters/ColumnAdapter.h"
#include "db/siteaudit/SiteAuditTableQueries.h"

#define QORSDK_AUDIT_CHECK_ITEM_TEMPLATE_COLUMNS(X, SEP)                                                     \
    X(id) SEP() X(auditInfoTemplateId) SEP() X(auditCheckListTemplateId) SEP() X(name) SEP() X(description) \
    SEP() X(ratingSystem) SEP() X(passThreshold) SEP() X(range)

namespace qorsdk {

struct AuditCheckItemTemplateLocal {
    /// The column adapter of `range`.
    struct Adapter {
        std::shared_ptr<const ColumnAdapter<std::vector<std::int32_t>>> rangeAdapter;
    };

    std::string id{};
    std::int32_t auditInfoTemplateId = 0;
    std::int32_t auditCheckListTemplateId = 0;
    std::string name{};
    std::string description{};
    std::int32_t ratingSystem = 0;
    std::int32_t passThreshold = 0;
    std::vector<std::int32_t> range{};  // one JSON text in the table
    QORSDK_ROW_RECORD(AuditCheckItemTemplateLocal)
    QORSDK_ROW_COLUMNS(QORSDK_AUDIT_CHECK_ITEM_TEMPLATE_COLUMNS)
};

}  // namespace qorsdk
