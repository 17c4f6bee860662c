/*
 * Looks up, stores and deletes check-item templates by binding arguments to constant SQL
 * statements built from one shared column list. Rows can be fetched by their text key, by audit
 * template or by check-list template. The selects and the insert share that list, so a column
 * added there reaches them together, while `range` also depends on the adapter given at
 * construction.
 */
#pragma once
// Statements of the table AuditCheckItemTemplateLocal; a template is replaced by a later one
// of the same key.
#include <cstdint>
#include <string>

#include "db/siteaudit/AuditCheckItemTemplateLocal.h"

namespace qorsdk {

class AuditCheckItemTemplateQueries : public SiteAuditTableQueries {
public:
#define QORSDK_AUDIT_CHECK_ITEM_TEMPLATE_SELECT(where) \
    QORSDK_SELECT_ROWS(QORSDK_AUDIT_CHECK_ITEM_TEMPLATE_COLUMNS, "AuditCheckItemTemplateLocal", " WHERE " where)
    static constexpr Statement kGetById = QORSDK_AUDIT_CHECK_ITEM_TEMPLATE_SELECT("id == ? LIMIT 1");
    // Without an ORDER BY the order of the rows is unspecified, so a caller that needs one must
    // sort.
    static constexpr Statement kGetByAuditTemplateId = QORSDK_AUDIT_CHECK_ITEM_TEMPLATE_SELECT("auditInfoTemplateId = ?");
    static constexpr Statement kGetByCheckListTemplateId =
        QORSDK_AUDIT_CHECK_ITEM_TEMPLATE_SELECT("auditCheckListTemplateId = ?");
#undef QORSDK_AUDIT_CHECK_ITEM_TEMPLATE_SELECT
    // With a key made of audit template id and item name, an item "Floor" stored for audit
    // template 7 under check-list template 3 and then 4 leaves one row, under 4.
    static constexpr Statement kInsert =
        QORSDK_INSERT_ROW(QORSDK_AUDIT_CHECK_ITEM_TEMPLATE_COLUMNS, "AuditCheckItemTemplateLocal");
    // Names just its own table, unlike the deletes in the audit tree, which also name tables whose
    // keys point at theirs.
    static constexpr Statement kDeleteById{"DELETE FROM AuditCheckItemTemplateLocal WHERE id == ?",
                                           "AuditCheckItemTemplateLocal"};

    /// Over the library's shared list adapter.
    explicit AuditCheckItemTemplateQueries(QorSdkDatabase& database);
    AuditCheckItemTemplateQueries(QorSdkDatabase& database, AuditCheckItemTemplateLocal::Adapter adapter);

    QORSDK_SITE_AUDIT_SELECT(AuditCheckItemTemplateLocal, getById, "AuditCheckItemTemplate:getById", kGetById,
                             (const std::string& id), id)
    QORSDK_SITE_AUDIT_SELECT(AuditCheckItemTemplateLocal, getByAuditTemplateId,
                             "AuditCheckItemTemplate:getByAuditTemplateId", kGetByAuditTemplateId,
                             (std::int32_t auditInfoTemplateId), auditInfoTemplateId)
    QORSDK_SITE_AUDIT_SELECT(AuditCheckItemTemplateLocal, getByCheckListTemplateId,
                             "AuditCheckItemTemplate:getByCheckListTemplateId", kGetByCheckListTemplateId,
                             (std::int32_t auditCheckListTemplateId), auditCheckListTemplateId)
    void insert(const AuditCheckItemTemplateLocal& row) const;
    void deleteById(const std::string& id) const { execute(kDeleteById, id); }

private:
    template <class R>
    std::function<R(const Row&)> reader() const {
        // Hands over the adapter because `range` is one JSON text in the table but a vector in the
        // record.
        return readerWith<R>(ReadRange<AuditCheckItemTemplateLocal::Adapter>{{}, adapter_});
    }

    AuditCheckItemTemplateLocal::Adapter adapter_;
};

}  // namespace qorsdk
