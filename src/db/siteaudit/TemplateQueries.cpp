// Field tables of the template and search rows, and the check-item template's adapted column.
#include "data/core/local/adapters/common/CommonAdapters.h"
#include "db/siteaudit/AuditCheckItemTemplateQueries.h"
#include "db/siteaudit/AuditCheckListTemplateLocal.h"
#include "db/siteaudit/SearchHistoryItemLocal.h"
#include "db/siteaudit/SiteAuditRowRecordInfo.h"

namespace qorsdk {

// Each table follows its record's column list. A column added to the check-item template also
// needs a value bound by hand in `insert` below.
QORSDK_ROW_RECORD_INFO(AuditCheckListTemplateLocal, QORSDK_AUDIT_CHECK_LIST_TEMPLATE_COLUMNS)
QORSDK_ROW_RECORD_INFO(AuditCheckItemTemplateLocal, QORSDK_AUDIT_CHECK_ITEM_TEMPLATE_COLUMNS)
QORSDK_ROW_RECORD_INFO(SearchHistoryItemLocal, QORSDK_SEARCH_HISTORY_ITEM_COLUMNS)

AuditCheckItemTemplateQueries::AuditCheckItemTemplateQueries(QorSdkDatabase& database)
    : AuditCheckItemTemplateQueries(database, AuditCheckItemTemplateLocal::Adapter{sharedListIntAdapter()}) {}

// `adapter.rangeAdapter` must be non-null, since `insert` calls through it without a test.
AuditCheckItemTemplateQueries::AuditCheckItemTemplateQueries(QorSdkDatabase& database,
                                                             AuditCheckItemTemplateLocal::Adapter adapter)
    : SiteAuditTableQueries(database), adapter_(std::move(adapter)) {}

// Binds eight values by hand because `range` must first be encoded to its column form. Their order
// has to match the placeholders of `kInsert`, with the encoded `range` last.
void AuditCheckItemTemplateQueries::insert(const AuditCheckItemTemplateLocal& r) const {
    execute(kInsert, r.id, r.auditInfoTemplateId, r.auditCheckListTemplateId, r.name, r.description, r.ratingSystem,
            r.passThreshold, adapter_.rangeAdapter->encode(r.range));
}

}  // namespace qorsdk
