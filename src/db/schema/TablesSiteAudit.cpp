// Tables of the offline site-audit store. Under each audit row the tables hang together by
// foreign keys with ON DELETE CASCADE, so deleting a row deletes its whole subtree.
#include "db/schema/TableDefinition.h"

namespace qorsdk::schema {

namespace {

constexpr std::string_view kToCheckItem[] = {
    "FOREIGN KEY (auditCheckItemId) REFERENCES AuditCheckItemLocal(checkItemId) ON DELETE CASCADE"};
// Shared in the same way by the detail tables of a work order template, which need a column named
// workOrderTemplateId.
constexpr std::string_view kToWorkOrderTemplate[] = {
    "FOREIGN KEY (workOrderTemplateId) REFERENCES SiteAuditWorkOrderTemplateLocal(id) ON DELETE CASCADE"};

// The root of the tree: it has no foreign key, and a delete here runs down through areas, check
// lists and check items. The names are stored beside templateId and locationId, and neither id is
// a foreign key, so deleting a template or a location leaves the audit unchanged. The local key
// auditInfoId is what the areas refer to, not serverId.
constexpr ColumnDef kAuditInfoColumns[] = {
    {"auditInfoId", "INTEGER NOT NULL PRIMARY KEY"},
    {"serverId", "INTEGER NOT NULL"},
    {"userId", "INTEGER NOT NULL"},
    {"templateId", "INTEGER NOT NULL"},
    {"templateName", "TEXT NOT NULL"},
    {"locationId", "INTEGER NOT NULL"},
    {"locationName", "TEXT NOT NULL"},
    {"startDate", "TEXT NOT NULL"},
    {"timeZone", "TEXT NOT NULL"},
    {"endDate", "TEXT"},
    {"isSendEmail", "INTEGER NOT NULL"},
    {"emails", "TEXT NOT NULL"},
    {"city", "TEXT"},
    {"state", "TEXT"},
    {"zip", "TEXT"},
    {"country", "TEXT"},
    {"isDataChange", "INTEGER NOT NULL"},
    {"address", "TEXT"},
    {"storeId", "TEXT"},
};

// The key is TEXT, so SQLite generates no value for it and the writer must supply a unique one.
// NOT NULL has to be spelled out, because SQLite otherwise admits NULL in a primary key that is
// not an INTEGER one.
constexpr ColumnDef kAuditAreaColumns[] = {
    {"auditAreaId", "TEXT NOT NULL PRIMARY KEY"},
    {"auditInfoId", "INTEGER NOT NULL"},
    {"serverId", "INTEGER NOT NULL"},
    {"name", "TEXT NOT NULL"},
    {"sortOrder", "INTEGER NOT NULL"},
};
// Refers to the audit's local key, so an audit row must exist before its areas are inserted.
constexpr std::string_view kAuditAreaConstraints[] = {
    "FOREIGN KEY (auditInfoId) REFERENCES AuditInfoLocal(auditInfoId) ON DELETE CASCADE"};

// Order on screen can't be taken from the TEXT key, so sortOrder carries it; it is not unique, and
// rows with equal values come back in no fixed order unless the query adds a second term.
constexpr ColumnDef kAuditCheckListColumns[] = {
    {"checkListId", "TEXT NOT NULL PRIMARY KEY"},
    {"auditAreaId", "TEXT NOT NULL"},
    {"name", "TEXT NOT NULL"},
    {"isCustom", "INTEGER NOT NULL"},
    {"isUnlisted", "INTEGER NOT NULL"},
    {"sortOrder", "INTEGER NOT NULL"},
    {"serverId", "INTEGER NOT NULL"},
};
// The second step of the cascade: deleting an area takes its check lists, and through them the
// check items.
constexpr std::string_view kAuditCheckListConstraints[] = {
    "FOREIGN KEY (auditAreaId) REFERENCES AuditAreaLocal(auditAreaId) ON DELETE CASCADE"};

// Many tables hang under this one, so the way a row is rewritten matters. INSERT OR REPLACE
// deletes the old row first, and with foreign keys on that delete cascades to comments, work order
// templates and statistics. Use UPDATE, or an upsert with DO UPDATE, to change a check item that
// must keep them. The quantity is TEXT and may be NULL, unlike quantityId.
constexpr ColumnDef kAuditCheckItemColumns[] = {
    {"checkItemId", "TEXT NOT NULL PRIMARY KEY"},
    {"auditCheckListId", "TEXT NOT NULL"},
    {"name", "TEXT NOT NULL"},
    {"description", "TEXT NOT NULL"},
    {"date", "TEXT NOT NULL"},
    {"impact", "TEXT NOT NULL"},
    {"isUnlisted", "INTEGER NOT NULL"},
    {"ratingSystem", "INTEGER NOT NULL"},
    {"passThreshold", "INTEGER NOT NULL"},
    {"score", "INTEGER NOT NULL"},
    {"range", "TEXT NOT NULL"},
    {"sortOrder", "INTEGER NOT NULL"},
    {"quantity", "TEXT"},
    {"quantityId", "INTEGER NOT NULL"},
    {"serverId", "INTEGER NOT NULL"},
    {"existedWorkOrders", "TEXT"},
};
// A check item can't outlive its check list, so moving one to another list means updating
// auditCheckListId before the old list is deleted.
constexpr std::string_view kAuditCheckItemConstraints[] = {
    "FOREIGN KEY (auditCheckListId) REFERENCES AuditCheckListLocal(checkListId) ON DELETE CASCADE"};

// The id comes from SQLite on insert, so the writer has to read it back, for example by
// last_insert_rowid, before it can add attachments. Here serverId may be NULL, while in the tables
// above it is required; SQLite's integer read turns NULL into 0, so test for NULL where the
// difference counts.
constexpr ColumnDef kCheckItemCommentColumns[] = {
    {"id", "INTEGER PRIMARY KEY AUTOINCREMENT"},
    {"auditCheckItemId", "TEXT NOT NULL"},
    {"date", "TEXT NOT NULL"},
    {"userName", "TEXT NOT NULL"},
    {"description", "TEXT"},
    {"isPersistent", "INTEGER NOT NULL"},
    {"serverId", "INTEGER"},
};

// Both url columns and serverId may be NULL, while the file's name and path are required, so a row
// can be stored before it has an address on the server.
constexpr ColumnDef kCommentAttachmentColumns[] = {
    {"id", "INTEGER PRIMARY KEY AUTOINCREMENT"},
    {"commentId", "INTEGER NOT NULL"},
    {"fileName", "TEXT NOT NULL"},
    {"filePath", "TEXT NOT NULL"},
    {"mimeType", "TEXT NOT NULL"},
    {"remoteName", "TEXT NOT NULL"},
    {"isPosted", "INTEGER NOT NULL"},
    {"serverId", "INTEGER"},
    {"url", "TEXT"},
    {"urlResized", "TEXT"},
};
// Through this key a deleted check item takes its comments, and each comment its attachment rows.
// The cascade touches rows only: files named by filePath have to be removed separately, and their
// paths read before the delete.
constexpr std::string_view kCommentAttachmentConstraints[] = {
    "FOREIGN KEY (commentId) REFERENCES CheckItemCommentLocal(id) ON DELETE CASCADE"};

// The id carries no key in its own definition, since the primary key follows as a table
// constraint.
constexpr ColumnDef kAuditCheckListTemplateColumns[] = {
    {"id", "INTEGER NOT NULL"},
    {"auditInfoTemplateId", "INTEGER NOT NULL"},
    {"name", "TEXT NOT NULL"},
    {"sortOrder", "INTEGER NOT NULL"},
};
// For a single INTEGER column this form works like the inline one: id becomes the rowid alias and
// must be unique. Keep it in one place only, as SQLite refuses a table with two primary keys.
constexpr std::string_view kAuditCheckListTemplateConstraints[] = {"PRIMARY KEY (id)"};

// Unlike the check list templates, the key here is TEXT. The row holds both auditInfoTemplateId
// and auditCheckListTemplateId, so the items of a whole template can be found without a join. No
// foreign key links it to the check list templates, so deleting those leaves these rows, and code
// that replaces a template has to delete from both tables.
constexpr ColumnDef kAuditCheckItemTemplateColumns[] = {
    {"id", "TEXT NOT NULL PRIMARY KEY"},
    {"auditInfoTemplateId", "INTEGER NOT NULL"},
    {"auditCheckListTemplateId", "INTEGER NOT NULL"},
    {"name", "TEXT NOT NULL"},
    {"description", "TEXT NOT NULL"},
    {"ratingSystem", "INTEGER NOT NULL"},
    {"passThreshold", "INTEGER NOT NULL"},
    {"range", "TEXT NOT NULL"},
};

// The same text can be stored more than once for a user, as nothing here is unique but the id.
constexpr ColumnDef kSearchHistoryItemColumns[] = {
    {"id", "INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT"},
    {"userId", "INTEGER NOT NULL"},
    {"startDate", "TEXT NOT NULL"},
    {"text", "TEXT NOT NULL"},
};

// This table is both child and parent: it hangs under a check item and six detail tables hang
// under it. Replacing a row by INSERT OR REPLACE would therefore delete its details too. The nte
// amount is REAL, so it is a binary fraction: 0.1 is stored only approximately, and equality tests
// on it are unreliable.
constexpr ColumnDef kWorkOrderTemplateColumns[] = {
    {"id", "INTEGER NOT NULL PRIMARY KEY"},
    {"serverId", "INTEGER NOT NULL"},
    {"auditCheckItemId", "TEXT NOT NULL"},
    {"assetId", "INTEGER"},
    {"purchaseNumber", "TEXT"},
    {"description", "TEXT NOT NULL"},
    {"scheduledDate", "TEXT NOT NULL"},
    {"priority", "TEXT NOT NULL"},
    {"callerName", "TEXT NOT NULL"},
    {"problemCode", "TEXT NOT NULL"},
    {"callDate", "TEXT NOT NULL"},
    {"comment", "TEXT NOT NULL"},
    {"nte", "REAL NOT NULL"},
    {"currencyId", "INTEGER NOT NULL"},
    {"problemSource", "TEXT NOT NULL"},
    {"primaryValue", "TEXT NOT NULL"},
    {"extended", "TEXT NOT NULL"},
    {"category", "TEXT NOT NULL"},
    {"setupId", "INTEGER"},
    {"weatherTypeId", "INTEGER"},
    {"weatherTypeName", "TEXT"},
    {"selection", "TEXT NOT NULL"},
    {"recallWorkOrderSelection", "TEXT NOT NULL"},
    {"glCode", "TEXT NOT NULL"},
    {"providerEmails", "TEXT NOT NULL"},
    {"workOrderNumber", "TEXT NOT NULL"},
};

// One column list serves three tables: troubleshooting fields, additional approval codes and
// additional fields. A change here alters all three, so a migration must cover each of them; a
// column needed by just one calls for a list of its own. The pair has no UNIQUE constraint, so a
// name may occur twice under one template.
constexpr ColumnDef kNameValueColumns[] = {
    {"id", "INTEGER PRIMARY KEY AUTOINCREMENT"},
    {"workOrderTemplateId", "INTEGER NOT NULL"},
    {"name", "TEXT NOT NULL"},
    {"value", "TEXT NOT NULL"},
};

// The schema doesn't hold this to one row per template, as workOrderTemplateId is not unique.
// Saving again without deleting the old row leaves two.
constexpr ColumnDef kIssueRequestInfoColumns[] = {
    {"id", "INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT"},
    {"workOrderTemplateId", "INTEGER NOT NULL"},
    {"areaId", "INTEGER NOT NULL"},
    {"problemType", "TEXT NOT NULL"},
    {"equipmentType", "TEXT NOT NULL"},
    {"extendedAreaName", "TEXT NOT NULL"},
};

// The locationId and providerId columns are plain numbers with no foreign key, so a row can name a
// location or provider that is not stored in the file.
constexpr ColumnDef kContactInfoColumns[] = {
    {"id", "INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT"},
    {"workOrderTemplateId", "INTEGER NOT NULL"},
    {"locationId", "INTEGER NOT NULL"},
    {"providerId", "INTEGER NOT NULL"},
    {"tradeName", "TEXT NOT NULL"},
};

// Two ids stand side by side: id is the local row number and woAttachmentId a required text from
// the writer, not checked for duplicates. Both urls may be NULL.
constexpr ColumnDef kWorkOrderAttachmentColumns[] = {
    {"id", "INTEGER PRIMARY KEY AUTOINCREMENT"},
    {"workOrderTemplateId", "INTEGER NOT NULL"},
    {"woAttachmentId", "TEXT NOT NULL"},
    {"name", "TEXT NOT NULL"},
    {"path", "TEXT NOT NULL"},
    {"remoteName", "TEXT NOT NULL"},
    {"description", "TEXT NOT NULL"},
    {"mimeType", "TEXT NOT NULL"},
    {"isPosted", "INTEGER NOT NULL"},
    {"url", "TEXT"},
    {"urlResized", "TEXT"},
};

// There is no AUTOINCREMENT, but an INTEGER primary key still gets a number from SQLite if the
// insert gives none. The counts are stored values, not computed from the child tables, so adding
// or deleting a comment does not change commentsCount.
constexpr ColumnDef kStatisticItemColumns[] = {
    {"id", "INTEGER NOT NULL PRIMARY KEY"},
    {"auditCheckItemId", "TEXT NOT NULL"},
    {"date", "TEXT NOT NULL"},
    {"status", "INTEGER NOT NULL"},
    {"statusNumeric", "INTEGER NOT NULL"},
    {"isUseNumericRatingSystem", "INTEGER NOT NULL"},
    {"workOrderCount", "INTEGER NOT NULL"},
    {"commentsCount", "INTEGER NOT NULL"},
    {"attachmentsCount", "INTEGER NOT NULL"},
    {"quantityCount", "INTEGER NOT NULL"},
    {"score", "INTEGER NOT NULL"},
    {"system", "INTEGER NOT NULL"},
    {"range", "TEXT NOT NULL"},
};

// The row names both a statistic item and a check item, but only auditCheckItemId is a foreign
// key. Deleting the check item removes it; deleting just the statistic item does not, so code that
// replaces statistics has to delete these rows itself.
constexpr ColumnDef kStatisticItemCommentColumns[] = {
    {"id", "INTEGER NOT NULL PRIMARY KEY"},
    {"serverId", "INTEGER NOT NULL"},
    {"statisticItemId", "INTEGER NOT NULL"},
    {"auditCheckItemId", "TEXT NOT NULL"},
    {"date", "TEXT NOT NULL"},
    {"description", "TEXT NOT NULL"},
};

// Here the urls are required and fileName may be NULL, the reverse of the comment attachments
// above, so the two kinds of row need different NULL checks.
constexpr ColumnDef kStatisticItemCommentAttachmentColumns[] = {
    {"id", "INTEGER NOT NULL PRIMARY KEY"},
    {"serverId", "INTEGER NOT NULL"},
    {"statisticCommentId", "INTEGER NOT NULL"},
    {"remoteName", "TEXT NOT NULL"},
    {"url", "TEXT NOT NULL"},
    {"urlResized", "TEXT NOT NULL"},
    {"fileName", "TEXT"},
};
// Points to the statistic comment's local id, not its serverId; binding the wrong one fails the
// insert or attaches the row to another comment.
constexpr std::string_view kStatisticItemCommentAttachmentConstraints[] = {
    "FOREIGN KEY (statisticCommentId) REFERENCES StatisticItemCommentLocal(id) ON DELETE CASCADE"};

// As in the statistic comments, the cascade comes through auditCheckItemId and not through
// statisticItemId.
constexpr ColumnDef kStatisticItemQuantityColumns[] = {
    {"id", "INTEGER NOT NULL PRIMARY KEY"},
    {"serverId", "INTEGER NOT NULL"},
    {"statisticItemId", "INTEGER NOT NULL"},
    {"auditCheckItemId", "TEXT NOT NULL"},
    {"currency", "TEXT NOT NULL"},
    {"value", "INTEGER NOT NULL"},
};

// This list matches the statistic comments in its first four columns, and the cascade again runs
// from the check item alone.
constexpr ColumnDef kStatisticItemWorkOrderColumns[] = {
    {"id", "INTEGER NOT NULL PRIMARY KEY"},
    {"serverId", "INTEGER NOT NULL"},
    {"statisticItemId", "INTEGER NOT NULL"},
    {"auditCheckItemId", "TEXT NOT NULL"},
    {"description", "TEXT NOT NULL"},
    {"priority", "TEXT NOT NULL"},
    {"scheduleDate", "TEXT NOT NULL"},
    {"problemCode", "TEXT NOT NULL"},
};

// The same shape as the comment attachments of the statistics, apart from the parent column,
// statisticWoId.
constexpr ColumnDef kStatisticItemWorkOrderAttachmentColumns[] = {
    {"id", "INTEGER NOT NULL PRIMARY KEY"},
    {"serverId", "INTEGER NOT NULL"},
    {"statisticWoId", "INTEGER NOT NULL"},
    {"remoteName", "TEXT NOT NULL"},
    {"url", "TEXT NOT NULL"},
    {"urlResized", "TEXT NOT NULL"},
    {"fileName", "TEXT"},
};
// Attachments go with their work order, which goes with its check item: one delete of a check item
// reaches them in two steps.
constexpr std::string_view kStatisticItemWorkOrderAttachmentConstraints[] = {
    "FOREIGN KEY (statisticWoId) REFERENCES StatisticItemWorkOrderLocal(id) ON DELETE CASCADE"};

// The key is id, so workOrderId may repeat across rows, for instance under two check items.
constexpr ColumnDef kUploadWorkOrderColumns[] = {
    {"id", "INTEGER NOT NULL PRIMARY KEY"},
    {"workOrderId", "INTEGER NOT NULL"},
    {"auditCheckItemId", "TEXT NOT NULL"},
    {"tradeId", "INTEGER NOT NULL"},
    {"priority", "TEXT NOT NULL"},
    {"trade", "TEXT NOT NULL"},
    {"description", "TEXT NOT NULL"},
    {"category", "TEXT NOT NULL"},
    {"problemCode", "TEXT NOT NULL"},
};

// SQLite makes no index for a foreign key's child column, so without one each cascading delete
// would scan the child table. Where two columns are given, their order counts: "locationId,
// templateId" yields index_AuditInfoLocal_locationId_templateId, which serves a search by both or
// by locationId alone, but not a direct one by templateId alone. Names are built from table and
// columns, so changing an entry creates a new index and leaves the old one in existing files until
// it is dropped.
constexpr IndexDef kSiteAuditIndexList[] = {
    {"AuditInfoLocal", "userId"},
    {"AuditInfoLocal", "locationId, templateId"},
    {"AuditAreaLocal", "auditInfoId"},
    {"AuditCheckListLocal", "auditAreaId"},
    {"AuditCheckItemLocal", "auditCheckListId"},
    {"CheckItemCommentLocal", "auditCheckItemId"},
    {"CommentAttachmentLocal", "commentId"},
    {"SiteAuditStatisticItemLocal", "auditCheckItemId"},
    {"StatisticItemCommentLocal", "auditCheckItemId"},
    {"StatisticItemCommentLocal", "statisticItemId"},
    {"StatisticItemCommentAttachmentLocal", "statisticCommentId"},
    {"StatisticItemQuantityLocal", "auditCheckItemId"},
    {"StatisticItemQuantityLocal", "statisticItemId"},
    {"StatisticItemWorkOrderLocal", "auditCheckItemId"},
    {"StatisticItemWorkOrderLocal", "statisticItemId"},
    {"StatisticItemWorkOrderAttachmentLocal", "statisticWoId"},
    {"SiteAuditWorkOrderTemplateLocal", "auditCheckItemId"},
    {"SiteAuditWorkOrderIssueRequestInfoLocal", "workOrderTemplateId"},
    {"SiteAuditWorkOrderTroubleshootingFieldLocal", "workOrderTemplateId"},
    {"SiteAuditAdditionalApprovalCodeLocal", "workOrderTemplateId"},
    {"SiteAuditWorkOrderAdditionalFieldLocal", "workOrderTemplateId"},
    {"SiteAuditWorkOrderContactInfoLocal", "workOrderTemplateId"},
    {"WorkOrderAttachmentLocal", "workOrderTemplateId"},
    {"AuditCheckListTemplateLocal", "auditInfoTemplateId"},
    {"AuditCheckItemTemplateLocal", "auditInfoTemplateId"},
    {"AuditCheckItemTemplateLocal", "auditCheckListTemplateId"},
    {"SearchHistoryItemLocal", "userId"},
};
}  // namespace

// The tables are defined from parent to child. SQLite accepts a foreign key to a table not yet
// created, but the parent must exist before rows are written.
const TableDef kAuditInfoLocal{"AuditInfoLocal", kAuditInfoColumns, kNoConstraints};
const TableDef kAuditAreaLocal{"AuditAreaLocal", kAuditAreaColumns, kAuditAreaConstraints};
const TableDef kAuditCheckListLocal{"AuditCheckListLocal", kAuditCheckListColumns, kAuditCheckListConstraints};
const TableDef kAuditCheckItemLocal{"AuditCheckItemLocal", kAuditCheckItemColumns, kAuditCheckItemConstraints};
const TableDef kCheckItemCommentLocal{"CheckItemCommentLocal", kCheckItemCommentColumns, kToCheckItem};
const TableDef kCommentAttachmentLocal{"CommentAttachmentLocal", kCommentAttachmentColumns,
                                       kCommentAttachmentConstraints};
const TableDef kAuditCheckListTemplateLocal{"AuditCheckListTemplateLocal", kAuditCheckListTemplateColumns,
                                            kAuditCheckListTemplateConstraints};
const TableDef kAuditCheckItemTemplateLocal{"AuditCheckItemTemplateLocal", kAuditCheckItemTemplateColumns,
                                            kNoConstraints};
const TableDef kSearchHistoryItemLocal{"SearchHistoryItemLocal", kSearchHistoryItemColumns, kNoConstraints};
// The middle link between a check item and the work order details below.
const TableDef kSiteAuditWorkOrderTemplateLocal{"SiteAuditWorkOrderTemplateLocal", kWorkOrderTemplateColumns,
                                                kToCheckItem};
const TableDef kSiteAuditWorkOrderIssueRequestInfoLocal{"SiteAuditWorkOrderIssueRequestInfoLocal",
                                                        kIssueRequestInfoColumns, kToWorkOrderTemplate};
// This and the next two tables differ only in name, so nothing but the table passed in keeps their
// rows apart.
const TableDef kSiteAuditWorkOrderTroubleshootingFieldLocal{"SiteAuditWorkOrderTroubleshootingFieldLocal",
                                                            kNameValueColumns, kToWorkOrderTemplate};
const TableDef kSiteAuditAdditionalApprovalCodeLocal{"SiteAuditAdditionalApprovalCodeLocal", kNameValueColumns,
                                                     kToWorkOrderTemplate};
const TableDef kSiteAuditWorkOrderAdditionalFieldLocal{"SiteAuditWorkOrderAdditionalFieldLocal", kNameValueColumns,
                                                       kToWorkOrderTemplate};
const TableDef kSiteAuditWorkOrderContactInfoLocal{"SiteAuditWorkOrderContactInfoLocal", kContactInfoColumns,
                                                   kToWorkOrderTemplate};
const TableDef kWorkOrderAttachmentLocal{"WorkOrderAttachmentLocal", kWorkOrderAttachmentColumns,
                                         kToWorkOrderTemplate};
const TableDef kSiteAuditStatisticItemLocal{"SiteAuditStatisticItemLocal", kStatisticItemColumns, kToCheckItem};
const TableDef kStatisticItemCommentLocal{"StatisticItemCommentLocal", kStatisticItemCommentColumns, kToCheckItem};
const TableDef kStatisticItemCommentAttachmentLocal{"StatisticItemCommentAttachmentLocal",
                                                    kStatisticItemCommentAttachmentColumns,
                                                    kStatisticItemCommentAttachmentConstraints};
const TableDef kStatisticItemQuantityLocal{"StatisticItemQuantityLocal", kStatisticItemQuantityColumns, kToCheckItem};
const TableDef kStatisticItemWorkOrderLocal{"StatisticItemWorkOrderLocal", kStatisticItemWorkOrderColumns,
                                            kToCheckItem};
const TableDef kStatisticItemWorkOrderAttachmentLocal{"StatisticItemWorkOrderAttachmentLocal",
                                                      kStatisticItemWorkOrderAttachmentColumns,
                                                      kStatisticItemWorkOrderAttachmentConstraints};
// Tied to the check item alone, so deleting a work order template leaves its rows in place.
const TableDef kUploadWorkOrderLocal{"UploadWorkOrderLocal", kUploadWorkOrderColumns, kToCheckItem};

// A view of the list above with its length taken from the array, so a new entry needs no change
// here. The list itself is private to this file and is reached only through this span.
const std::span<const IndexDef> kSiteAuditIndexes{kSiteAuditIndexList};

}  // namespace qorsdk::schema
