#pragma once
// Statements of the six detail tables of the work-order templates. Every write tells the
// selects of its own table only.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "db/siteaudit/WorkOrderDetailRows.h"

// The select of a detail table's rows of one template.
#define QORSDK_DETAIL_SELECT(COLUMNS, table) QORSDK_SELECT_ROWS(COLUMNS, table, " WHERE workOrderTemplateId == ?")
// The delete of a detail table's rows of one template.
#define QORSDK_DETAIL_DELETE(table) \
    ::qorsdk::Statement { "DELETE FROM " table " WHERE workOrderTemplateId == ?", table }

namespace qorsdk {

/// The query class of one detail table of rows `R`, whose select by template is `S::kSelect`,
/// named `S::kSelectName`, and whose delete by template is `S::kDeleteByWorkOrderTemplateId`.
template <class R, class S>
class WorkOrderDetailQueries : public SiteAuditTableQueries {
public:
    using SiteAuditTableQueries::SiteAuditTableQueries;

    /// Every row of the template, in no set order.
    QORSDK_SITE_AUDIT_SELECT(R, getByWorkOrderTemplateId, S::kSelectName, S::kSelect,
                             (std::int32_t workOrderTemplateId), workOrderTemplateId)
    /// Deletes every row of the template.
    void deleteByWorkOrderTemplateId(std::int32_t workOrderTemplateId) const {
        this->execute(S::kDeleteByWorkOrderTemplateId, workOrderTemplateId);
    }
};

struct IssueRequestInfoStatements {
    static constexpr std::string_view kSelectName = "IssueRequestInfo:getByWorkOrderTemplateId";
    static constexpr Statement kSelect =
        QORSDK_DETAIL_SELECT(QORSDK_ISSUE_REQUEST_INFO_COLUMNS, "SiteAuditWorkOrderIssueRequestInfoLocal");
    static constexpr Statement kInsert =
        QORSDK_INSERT_ROW(QORSDK_ISSUE_REQUEST_INFO_COLUMNS, "SiteAuditWorkOrderIssueRequestInfoLocal");
    static constexpr Statement kDeleteByWorkOrderTemplateId =
        QORSDK_DETAIL_DELETE("SiteAuditWorkOrderIssueRequestInfoLocal");
};

class IssueRequestInfoQueries
    : public WorkOrderDetailQueries<SiteAuditWorkOrderIssueRequestInfoLocal, IssueRequestInfoStatements> {
public:
    using WorkOrderDetailQueries::WorkOrderDetailQueries;
    /// Adds a row; without `id` the database numbers it.
    void insert(std::optional<std::int32_t> id, std::int32_t workOrderTemplateId, std::int32_t areaId,
                const std::string& problemType, const std::string& equipmentType,
                const std::string& extendedAreaName) const {
        execute(IssueRequestInfoStatements::kInsert, id, workOrderTemplateId, areaId, problemType, equipmentType,
                extendedAreaName);
    }
};

struct ContactInfoStatements {
    static constexpr std::string_view kSelectName = "ContactInfo:getByWorkOrderTemplateId";
    static constexpr Statement kSelect =
        QORSDK_DETAIL_SELECT(QORSDK_CONTACT_INFO_COLUMNS, "SiteAuditWorkOrderContactInfoLocal");
    static constexpr Statement kInsert = QORSDK_INSERT_ROW(QORSDK_CONTACT_INFO_COLUMNS, "SiteAuditWorkOrderContactInfoLocal");
    static constexpr Statement kDeleteByWorkOrderTemplateId = QORSDK_DETAIL_DELETE("SiteAuditWorkOrderContactInfoLocal");
    static constexpr Statement kUpdate{
        "UPDATE SiteAuditWorkOrderContactInfoLocal\n"
        "SET providerId = ?,\n"
        "tradeName = ?\n"
        "WHERE workOrderTemplateId == ?",
        "SiteAuditWorkOrderContactInfoLocal"};
};

class ContactInfoQueries : public WorkOrderDetailQueries<SiteAuditWorkOrderContactInfoLocal, ContactInfoStatements> {
public:
    using WorkOrderDetailQueries::WorkOrderDetailQueries;
    /// Adds a row; without `id` the database numbers it.
    void insert(std::optional<std::int32_t> id, std::int32_t workOrderTemplateId, std::int32_t locationId,
                std::int32_t providerId, const std::string& tradeName) const {
        execute(ContactInfoStatements::kInsert, id, workOrderTemplateId, locationId, providerId, tradeName);
    }
    /// Rewrites the provider and trade of every contact row of the template; `locationId` stays.
    void update(std::int32_t providerId, const std::string& tradeName, std::int32_t workOrderTemplateId) const {
        execute(ContactInfoStatements::kUpdate, providerId, tradeName, workOrderTemplateId);
    }
};

/// The query class of one table of name and value rows `R`.
template <class R, class S>
class NameValueQueries : public WorkOrderDetailQueries<R, S> {
public:
    using WorkOrderDetailQueries<R, S>::WorkOrderDetailQueries;
    /// Adds a row; without `id` the database numbers it.
    void insert(std::optional<std::int64_t> id, std::int32_t workOrderTemplateId, const std::string& name,
                const std::string& value) const {
        this->execute(S::kInsert, id, workOrderTemplateId, name, value);
    }
};

#define QORSDK_NAME_VALUE_STATEMENTS(Group, table)                                                              \
    static constexpr std::string_view kSelectName = Group ":getByWorkOrderTemplateId";                         \
    static constexpr Statement kSelect = QORSDK_DETAIL_SELECT(QORSDK_NAME_VALUE_COLUMNS, table);                 \
    static constexpr Statement kInsert = QORSDK_INSERT_ROW(QORSDK_NAME_VALUE_COLUMNS, table);                    \
    static constexpr Statement kDeleteByWorkOrderTemplateId = QORSDK_DETAIL_DELETE(table);

struct TroubleshootingFieldStatements {
    QORSDK_NAME_VALUE_STATEMENTS("TroubleshootingField", "SiteAuditWorkOrderTroubleshootingFieldLocal")
};
struct AdditionalFieldStatements {
    QORSDK_NAME_VALUE_STATEMENTS("AdditionalField", "SiteAuditWorkOrderAdditionalFieldLocal")
};
struct AdditionalApprovalCodeStatements {
    QORSDK_NAME_VALUE_STATEMENTS("AdditionalApprovalCode", "SiteAuditAdditionalApprovalCodeLocal")
    static constexpr Statement kUpdate{
        "UPDATE SiteAuditAdditionalApprovalCodeLocal\n"
        "SET value = ?\n"
        "WHERE workOrderTemplateId == ? AND name == ?",
        "SiteAuditAdditionalApprovalCodeLocal"};
};
#undef QORSDK_NAME_VALUE_STATEMENTS

class TroubleshootingFieldQueries
    : public NameValueQueries<SiteAuditWorkOrderTroubleshootingFieldLocal, TroubleshootingFieldStatements> {
public:
    using NameValueQueries::NameValueQueries;
};

class AdditionalFieldQueries
    : public NameValueQueries<SiteAuditWorkOrderAdditionalFieldLocal, AdditionalFieldStatements> {
public:
    using NameValueQueries::NameValueQueries;
};

class AdditionalApprovalCodeQueries
    : public NameValueQueries<SiteAuditAdditionalApprovalCodeLocal, AdditionalApprovalCodeStatements> {
public:
    using NameValueQueries::NameValueQueries;
    /// Rewrites the value of every code of that name of the template; adds none.
    void update(const std::string& value, std::int32_t workOrderTemplateId, const std::string& name) const {
        execute(AdditionalApprovalCodeStatements::kUpdate, value, workOrderTemplateId, name);
    }
};

struct WorkOrderAttachmentStatements {
    static constexpr std::string_view kSelectName = "WorkOrderAttachment:getByWorkOrderTemplateId";
    static constexpr Statement kSelect = QORSDK_DETAIL_SELECT(QORSDK_WORK_ORDER_ATTACHMENT_COLUMNS, "WorkOrderAttachmentLocal");
    static constexpr Statement kGetUnposted = QORSDK_SELECT_ROWS(QORSDK_WORK_ORDER_ATTACHMENT_COLUMNS, "WorkOrderAttachmentLocal",
                                                                 " WHERE workOrderTemplateId == ? AND isPosted == 0");
    static constexpr Statement kInsert{
        "INSERT OR REPLACE INTO WorkOrderAttachmentLocal(workOrderTemplateId, woAttachmentId, name, path, remoteName, "
        "description, mimeType, isPosted, url, urlResized)\n"
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        "WorkOrderAttachmentLocal"};
    static constexpr Statement kUpdateRemoteName{
        "UPDATE WorkOrderAttachmentLocal\n"
        "SET remoteName = ?\n"
        "WHERE name == ?",
        "WorkOrderAttachmentLocal"};
    static constexpr Statement kUpdateRemoteNameByWorkOrderTemplateId{
        "UPDATE WorkOrderAttachmentLocal\n"
        "SET remoteName = ?\n"
        "WHERE workOrderTemplateId == ? AND name == ?",
        "WorkOrderAttachmentLocal"};
    static constexpr Statement kDelete{"DELETE FROM WorkOrderAttachmentLocal WHERE id == ?", "WorkOrderAttachmentLocal"};
    static constexpr Statement kDeleteByWorkOrderTemplateId = QORSDK_DETAIL_DELETE("WorkOrderAttachmentLocal");
    static constexpr Statement kDeleteByName{"DELETE FROM WorkOrderAttachmentLocal WHERE name == ?",
                                             "WorkOrderAttachmentLocal"};
};

class WorkOrderAttachmentQueries
    : public WorkOrderDetailQueries<WorkOrderAttachmentLocal, WorkOrderAttachmentStatements> {
public:
    using S = WorkOrderAttachmentStatements;
    using WorkOrderDetailQueries::WorkOrderDetailQueries;

    /// Deletes the attachment `id`. (`delete` is a keyword.)
    void delete_(std::int32_t id) const { execute(S::kDelete, id); }
    /// Deletes every attachment of that name, under any template.
    void deleteByName(const std::string& name) const { execute(S::kDeleteByName, name); }
    /// The attachments of the template whose `isPosted` is 0.
    QORSDK_SITE_AUDIT_SELECT(WorkOrderAttachmentLocal, getUnpostedAttachmentsByWorkOrderTemplateId,
                             "WorkOrderAttachment:getUnpostedAttachmentsByWorkOrderTemplateId", S::kGetUnposted,
                             (std::int32_t workOrderTemplateId), workOrderTemplateId)
    /// Adds a row; the database numbers it. An absent `urlResized` is stored as NULL, or as
    /// the empty text on an upgraded file, whose column is NOT NULL with that default.
    void insert(std::int32_t workOrderTemplateId, const std::string& woAttachmentId, const std::string& name,
                const std::string& path, const std::string& remoteName, const std::string& description,
                const std::string& mimeType, bool isPosted, const std::optional<std::string>& url,
                const std::optional<std::string>& urlResized) const {
        execute(S::kInsert, workOrderTemplateId, woAttachmentId, name, path, remoteName, description, mimeType,
                isPosted, url, urlResized);
    }
    /// Renames every attachment of that name, under any template.
    void updateRemoteName(const std::string& remoteName, const std::string& name) const {
        execute(S::kUpdateRemoteName, remoteName, name);
    }
    /// Renames the template's attachments of that name; other templates' rows stay.
    void updateRemoteNameByWorkOrderTemplateId(const std::string& remoteName, std::int32_t workOrderTemplateId,
                                               const std::string& name) const {
        execute(S::kUpdateRemoteNameByWorkOrderTemplateId, remoteName, workOrderTemplateId, name);
    }
};

}  // namespace qorsdk

#undef QORSDK_DETAIL_DELETE
#undef QORSDK_DETAIL_SELECT
