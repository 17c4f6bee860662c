// Field tables of the row records of the audit tree: audits, areas, check lists, check items,
// comments and comment attachments, with their projections.
#include "db/siteaudit/AuditAreaLocal.h"
#include "db/siteaudit/AuditCheckItemLocal.h"
#include "db/siteaudit/AuditCheckListLocal.h"
#include "db/siteaudit/AuditInfoLocal.h"
#include "db/siteaudit/CheckItemCommentLocal.h"
#include "db/siteaudit/CommentAttachmentLocal.h"
#include "db/siteaudit/SiteAuditRowRecordInfo.h"

namespace qorsdk {

QORSDK_ROW_RECORD_INFO(AuditInfoLocal, QORSDK_AUDIT_INFO_COLUMNS)
QORSDK_ROW_RECORD_INFO(AuditInfoWithItemsCount, QORSDK_AUDIT_INFO_WITH_ITEMS_COUNT_COLUMNS)
QORSDK_ROW_RECORD_INFO(AuditInfoWithItemsCountByUserId, QORSDK_AUDIT_INFO_WITH_ITEMS_COUNT_COLUMNS)
QORSDK_ROW_RECORD_INFO(AuditAreaLocal, QORSDK_AUDIT_AREA_COLUMNS)
QORSDK_ROW_RECORD_INFO(GetAreaWithCheckList, QORSDK_GET_AREA_WITH_CHECK_LIST_COLUMNS)
QORSDK_ROW_RECORD_INFO(AuditCheckListLocal, QORSDK_AUDIT_CHECK_LIST_COLUMNS)
QORSDK_ROW_RECORD_INFO(AuditCheckItemLocal, QORSDK_AUDIT_CHECK_ITEM_COLUMNS)
QORSDK_ROW_RECORD_INFO(CheckItemCommentLocal, QORSDK_CHECK_ITEM_COMMENT_COLUMNS)
QORSDK_ROW_RECORD_INFO(CommentAttachmentLocal, QORSDK_COMMENT_ATTACHMENT_COLUMNS)

}  // namespace qorsdk
