#pragma once
// The detail rows of a work-order template, one table each: the issue request info, the
// contact info, three tables of name and value rows (interactive troubleshooting fields,
// additional fields, additional approval codes) and the attachments. The database numbers
// every row; each refers to its template by `workOrderTemplateId` and goes with it.
#include <cstdint>
#include <optional>
#include <string>

#include "db/siteaudit/SiteAuditTableQueries.h"

#define QORSDK_ISSUE_REQUEST_INFO_COLUMNS(X, SEP) \
    X(id) SEP() X(workOrderTemplateId) SEP() X(areaId) SEP() X(problemType) SEP() X(equipmentType) SEP() X(extendedAreaName)
#define QORSDK_CONTACT_INFO_COLUMNS(X, SEP) \
    X(id) SEP() X(workOrderTemplateId) SEP() X(locationId) SEP() X(providerId) SEP() X(tradeName)
#define QORSDK_NAME_VALUE_COLUMNS(X, SEP) X(id) SEP() X(workOrderTemplateId) SEP() X(name) SEP() X(value)
#define QORSDK_WORK_ORDER_ATTACHMENT_COLUMNS(X, SEP)                                                          \
    X(id) SEP() X(workOrderTemplateId) SEP() X(woAttachmentId) SEP() X(name) SEP() X(path) SEP()            \
    X(remoteName) SEP() X(description) SEP() X(mimeType) SEP() X(isPosted) SEP() X(url) SEP() X(urlResized)

namespace qorsdk {

struct SiteAuditWorkOrderIssueRequestInfoLocal {
    std::int32_t id = 0;
    std::int32_t workOrderTemplateId = 0;
    std::int32_t areaId = 0;
    std::string problemType{};
    std::string equipmentType{};
    std::string extendedAreaName{};
    QORSDK_ROW_RECORD(SiteAuditWorkOrderIssueRequestInfoLocal)
    QORSDK_ROW_COLUMNS(QORSDK_ISSUE_REQUEST_INFO_COLUMNS)
};

struct SiteAuditWorkOrderContactInfoLocal {
    std::int32_t id = 0;
    std::int32_t workOrderTemplateId = 0;
    std::int32_t locationId = 0;
    std::int32_t providerId = 0;
    std::string tradeName{};
    QORSDK_ROW_RECORD(SiteAuditWorkOrderContactInfoLocal)
    QORSDK_ROW_COLUMNS(QORSDK_CONTACT_INFO_COLUMNS)
};

// A name and value row of a template: a troubleshooting field, an additional field, or an
// additional approval code (its title in `name`).
#define QORSDK_NAME_VALUE_ROW(Type)                 \
    struct Type {                                   \
        std::int64_t id = 0;                        \
        std::int32_t workOrderTemplateId = 0;       \
        std::string name{};                         \
        std::string value{};                        \
        QORSDK_ROW_RECORD(Type)                     \
        QORSDK_ROW_COLUMNS(QORSDK_NAME_VALUE_COLUMNS) \
    };
QORSDK_NAME_VALUE_ROW(SiteAuditWorkOrderTroubleshootingFieldLocal)
QORSDK_NAME_VALUE_ROW(SiteAuditWorkOrderAdditionalFieldLocal)
QORSDK_NAME_VALUE_ROW(SiteAuditAdditionalApprovalCodeLocal)
#undef QORSDK_NAME_VALUE_ROW

/// A file attached to a template; several rows may carry one name.
struct WorkOrderAttachmentLocal {
    std::int32_t id = 0;
    std::int32_t workOrderTemplateId = 0;
    std::string woAttachmentId{};  // the service's id of the attachment
    std::string name{};            // the file name
    std::string path{};
    std::string remoteName{};  // the file's name on the service
    std::string description{};
    std::string mimeType{};
    bool isPosted = false;  // the caller recorded the file as uploaded
    std::optional<std::string> url{};
    std::optional<std::string> urlResized{};
    QORSDK_ROW_RECORD(WorkOrderAttachmentLocal)
    QORSDK_ROW_COLUMNS(QORSDK_WORK_ORDER_ATTACHMENT_COLUMNS)
};

}  // namespace qorsdk
