#pragma once
// Statements of the table SiteAuditWorkOrderTemplateLocal. A write tells the selects of the
// tables it names: the template table, and for a delete also the six detail tables.
#include <cstdint>
#include <optional>
#include <string>

#include "db/siteaudit/SiteAuditWorkOrderTemplateLocal.h"

namespace qorsdk {

class WorkOrderTemplateQueries : public SiteAuditTableQueries {
public:
#define QORSDK_WORK_ORDER_TEMPLATE_SELECT \
    "SELECT " QORSDK_WORK_ORDER_TEMPLATE_COLUMNS(QORSDK_SQL_NAME, QORSDK_SQL_NAME_SEPARATOR) " FROM SiteAuditWorkOrderTemplateLocal"
    static constexpr Statement kDelete{
        "DELETE FROM SiteAuditWorkOrderTemplateLocal WHERE id == ? AND auditCheckItemId == ?",
        {"SiteAuditWorkOrderTemplateLocal", "SiteAuditWorkOrderIssueRequestInfoLocal",
         "SiteAuditWorkOrderTroubleshootingFieldLocal", "SiteAuditAdditionalApprovalCodeLocal",
         "SiteAuditWorkOrderAdditionalFieldLocal", "SiteAuditWorkOrderContactInfoLocal", "WorkOrderAttachmentLocal"}};
    // In stored order (by id): without the ORDER BY, the index on auditCheckItemId would give the
    // templates in the order of their check items' ids.
    static constexpr Statement kGetByAuditId{
        QORSDK_WORK_ORDER_TEMPLATE_SELECT "\n"
        "WHERE SiteAuditWorkOrderTemplateLocal.auditCheckItemId IN (SELECT AuditCheckItemLocal.checkItemId FROM "
        "AuditCheckItemLocal\n"
        "WHERE AuditCheckItemLocal.auditCheckListId IN (SELECT AuditCheckListLocal.checkListId FROM "
        "AuditCheckListLocal\n"
        "WHERE AuditCheckListLocal.auditAreaId IN (SELECT AuditAreaLocal.auditAreaId FROM AuditAreaLocal\n"
        "WHERE AuditAreaLocal.auditInfoId IN (SELECT AuditInfoLocal.auditInfoId FROM AuditInfoLocal WHERE "
        "auditInfoId == ?))))\n"
        "ORDER BY SiteAuditWorkOrderTemplateLocal.id",
        {"SiteAuditWorkOrderTemplateLocal", "AuditCheckItemLocal", "AuditCheckListLocal", "AuditAreaLocal",
         "AuditInfoLocal"}};
    static constexpr Statement kGetByCheckItemId = QORSDK_SELECT_ROWS(
        QORSDK_WORK_ORDER_TEMPLATE_COLUMNS, "SiteAuditWorkOrderTemplateLocal", " WHERE auditCheckItemId == ?");
    static constexpr Statement kGetById =
        QORSDK_SELECT_ROWS(QORSDK_WORK_ORDER_TEMPLATE_COLUMNS, "SiteAuditWorkOrderTemplateLocal", " WHERE id == ?");
#undef QORSDK_WORK_ORDER_TEMPLATE_SELECT
    static constexpr Statement kInsert =
        QORSDK_INSERT_ROW(QORSDK_WORK_ORDER_TEMPLATE_COLUMNS, "SiteAuditWorkOrderTemplateLocal");
    static constexpr Statement kUpdate{
        "UPDATE SiteAuditWorkOrderTemplateLocal\n"
        "SET assetId = ?,\n"
        "purchaseNumber = ?,\n"
        "description = ?,\n"
        "scheduledDate = ?,\n"
        "priority = ?,\n"
        "callerName = ?,\n"
        "problemCode = ?,\n"
        "callDate = ?,\n"
        "comment = ?,\n"
        "nte = ?,\n"
        "currencyId = ?,\n"
        "problemSource = ?,\n"
        "primaryValue = ?,\n"
        "extended = ?,\n"
        "category = ?,\n"
        "setupId = ?,\n"
        "weatherTypeId = ?,\n"
        "weatherTypeName = ?,\n"
        "selection = ?,\n"
        "providerEmails = ?,\n"
        "glCode = ?,\n"
        "workOrderNumber = ?\n"
        "WHERE id == ?",
        "SiteAuditWorkOrderTemplateLocal"};
    static constexpr Statement kUpdateRecallWorkOrderSelection{
        "UPDATE SiteAuditWorkOrderTemplateLocal\n"
        "SET recallWorkOrderSelection = ?\n"
        "WHERE id == ?",
        "SiteAuditWorkOrderTemplateLocal"};
    static constexpr Statement kUpdateServerId{
        "UPDATE SiteAuditWorkOrderTemplateLocal\n"
        "SET serverId = ?\n"
        "WHERE id == ?",
        "SiteAuditWorkOrderTemplateLocal"};

    using SiteAuditTableQueries::SiteAuditTableQueries;

    /// Deletes the template `id` when it belongs to `auditCheckItemId`; its detail rows go with
    /// it. (`delete` is a keyword.)
    void delete_(std::int32_t id, const std::string& auditCheckItemId) const { execute(kDelete, id, auditCheckItemId); }
    /// The templates of every check item of the audit, by id; none when the audit is not stored.
    QORSDK_SITE_AUDIT_SELECT(SiteAuditWorkOrderTemplateLocal, getByAuditId, "WorkOrderTemplate:getByAuditId",
                             kGetByAuditId, (std::int64_t auditInfoId), auditInfoId)
    QORSDK_SITE_AUDIT_SELECT(SiteAuditWorkOrderTemplateLocal, getByCheckItemId, "WorkOrderTemplate:getByCheckItemId",
                             kGetByCheckItemId, (const std::string& auditCheckItemId), auditCheckItemId)
    QORSDK_SITE_AUDIT_SELECT(SiteAuditWorkOrderTemplateLocal, getById, "WorkOrderTemplate:getById", kGetById,
                             (std::int32_t id), id)
    /// Stores `row`; a stored template of the same id is replaced, and its detail rows go with
    /// the old row.
    void insert(const SiteAuditWorkOrderTemplateLocal& row) const { writeRow(kInsert, row); }
    /// Rewrites the work-order fields of template `id`; `serverId`, `auditCheckItemId` and
    /// `recallWorkOrderSelection` stay.
    void update(std::optional<std::int32_t> assetId, const std::optional<std::string>& purchaseNumber,
                const std::string& description, const std::string& scheduledDate, const std::string& priority,
                const std::string& callerName, const std::string& problemCode, const std::string& callDate,
                const std::string& comment, float nte, std::int32_t currencyId, const std::string& problemSource,
                const std::string& primaryValue, const std::string& extended, const std::string& category,
                std::optional<std::int32_t> setupId, std::optional<std::int32_t> weatherTypeId,
                const std::optional<std::string>& weatherTypeName, const std::string& selection,
                const std::string& providerEmails, const std::string& glCode, const std::string& workOrderNumber,
                std::int32_t id) const {
        execute(kUpdate, assetId, purchaseNumber, description, scheduledDate, priority, callerName, problemCode,
                callDate, comment, nte, currencyId, problemSource, primaryValue, extended, category, setupId,
                weatherTypeId, weatherTypeName, selection, providerEmails, glCode, workOrderNumber, id);
    }
    /// The one work-order field that `update` keeps.
    void updateRecallWorkOrderSelection(const std::string& recallWorkOrderSelection, std::int32_t id) const {
        execute(kUpdateRecallWorkOrderSelection, recallWorkOrderSelection, id);
    }
    void updateServerId(std::int32_t serverId, std::int32_t id) const { execute(kUpdateServerId, serverId, id); }

    /// Reads the five texts an upgraded file may hold NULL in as the empty text.
    struct Read : ReadColumn {
        using ReadColumn::operator();
        void operator()(std::string& text, RowCursor& cursor) const;
    };

private:
    template <class R>
    static std::function<R(const Row&)> reader() {
        return readerWith<R>(Read{});
    }
};

}  // namespace qorsdk
