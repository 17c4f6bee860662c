// Field tables of the work-order template rows, their detail rows and the statistic rows; the
// adapted and lenient columns of their readers.
#include "data/core/local/adapters/common/CommonAdapters.h"
#include "db/siteaudit/SiteAuditRowRecordInfo.h"
#include "db/siteaudit/StatisticItemQueries.h"
#include "db/siteaudit/WorkOrderDetailRows.h"
#include "db/siteaudit/WorkOrderTemplateQueries.h"

namespace qorsdk {

// Each line joins a row type to its column list. The three name and value types share one list, so
// a column added to it needs a matching member in all three.
QORSDK_ROW_RECORD_INFO(SiteAuditWorkOrderTemplateLocal, QORSDK_WORK_ORDER_TEMPLATE_COLUMNS)
QORSDK_ROW_RECORD_INFO(SiteAuditWorkOrderIssueRequestInfoLocal, QORSDK_ISSUE_REQUEST_INFO_COLUMNS)
QORSDK_ROW_RECORD_INFO(SiteAuditWorkOrderContactInfoLocal, QORSDK_CONTACT_INFO_COLUMNS)
QORSDK_ROW_RECORD_INFO(SiteAuditWorkOrderTroubleshootingFieldLocal, QORSDK_NAME_VALUE_COLUMNS)
QORSDK_ROW_RECORD_INFO(SiteAuditWorkOrderAdditionalFieldLocal, QORSDK_NAME_VALUE_COLUMNS)
QORSDK_ROW_RECORD_INFO(SiteAuditAdditionalApprovalCodeLocal, QORSDK_NAME_VALUE_COLUMNS)
QORSDK_ROW_RECORD_INFO(WorkOrderAttachmentLocal, QORSDK_WORK_ORDER_ATTACHMENT_COLUMNS)
QORSDK_ROW_RECORD_INFO(SiteAuditStatisticItemLocal, QORSDK_STATISTIC_ITEM_COLUMNS)
QORSDK_ROW_RECORD_INFO(StatisticItemCommentLocal, QORSDK_STATISTIC_COMMENT_COLUMNS)
QORSDK_ROW_RECORD_INFO(StatisticItemCommentAttachmentLocal, QORSDK_STATISTIC_COMMENT_ATTACHMENT_COLUMNS)
QORSDK_ROW_RECORD_INFO(StatisticItemQuantityLocal, QORSDK_STATISTIC_QUANTITY_COLUMNS)
QORSDK_ROW_RECORD_INFO(StatisticItemWorkOrderLocal, QORSDK_STATISTIC_WORK_ORDER_COLUMNS)
QORSDK_ROW_RECORD_INFO(StatisticItemWorkOrderAttachmentLocal, QORSDK_STATISTIC_WORK_ORDER_ATTACHMENT_COLUMNS)

namespace {
// `selection` and the four texts after it, which upgrade steps added without NOT NULL.
constexpr int kFirstUpgradedText = 21;
}  // namespace

// Takes only the plain string columns; a column of another type, such as an optional text, goes to
// the overloads brought in from ReadColumn. The column's place decides: a text at position 20 is
// read with text(), one at 21 with the empty text as its fallback. A column put in before
// `selection` shifts these places, so kFirstUpgradedText must move with it.
void WorkOrderTemplateQueries::Read::operator()(std::string& text, RowCursor& cursor) const {
    text = cursor.position() >= kFirstUpgradedText ? cursor.nextOr<std::string>({}) : cursor.text();
}

StatisticItemQueries::StatisticItemQueries(QorSdkDatabase& database)
    : StatisticItemQueries(database, SiteAuditStatisticItemLocal::Adapter{sharedListIntAdapter()}) {}

// The adapter is kept for later inserts, which call through its rangeAdapter, so that pointer must
// be set.
StatisticItemQueries::StatisticItemQueries(QorSdkDatabase& database, SiteAuditStatisticItemLocal::Adapter adapter)
    : SiteAuditTableQueries(database), adapter_(std::move(adapter)) {}

void StatisticItemQueries::insert(const SiteAuditStatisticItemLocal& r) const {
    // Values are bound by position and must keep the column order of kInsert; `range` goes last,
    // encoded into a single column value.
    execute(kInsert, r.id, r.auditCheckItemId, r.date, r.status, r.statusNumeric, r.isUseNumericRatingSystem,
            r.workOrderCount, r.commentsCount, r.attachmentsCount, r.quantityCount, r.score, r.system,
            adapter_.rangeAdapter->encode(r.range));
}

}  // namespace qorsdk
