#pragma once
// Fixed table and index definitions of the schema, and the CREATE TABLE and CREATE INDEX
// texts made from them. The text comes only from these constants: never from values.
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace qorsdk::schema {

struct ColumnDef {
    std::string_view name;
    std::string_view definition;  // type and constraints, e.g. "INTEGER NOT NULL"
};

// A table with no table constraints.
inline constexpr std::span<const std::string_view> kNoConstraints{};

struct TableDef {
    std::string_view name;
    std::span<const ColumnDef> columns;
    std::span<const std::string_view> constraints;  // table constraints, after the columns
};

/// An index over columns of one table, for the selects (and the cascading deletes) that find rows
/// by those columns. Its name is "index_" and the table's name, then each column after "_".
struct IndexDef {
    std::string_view table;
    std::string_view columns;  // "a" or "a, b"
};

/// "CREATE TABLE Name(" then one column definition per line, the table constraints, and
/// ")" on a line of its own. `without` names columns to leave out (a table as an older
/// version created it); naming a column the table does not have is a programming error.
std::string createTableSql(const TableDef& table, std::initializer_list<std::string_view> without = {});
/// The statement with only the first `columnCount` columns (and every table constraint).
std::string createTablePrefixSql(const TableDef& table, std::size_t columnCount);
/// The same statement as CREATE TABLE IF NOT EXISTS.
std::string createTableIfNotExistsSql(const TableDef& table);
/// "index_Table_a_b" for columns "a, b" of Table.
std::string indexName(const IndexDef& index);
/// "CREATE INDEX IF NOT EXISTS index_Table_a_b ON Table(a, b)".
std::string createIndexIfNotExistsSql(const IndexDef& index);

// The 38 tables at version 49, and the table that existed only between versions 22 and 28.
extern const TableDef kStoreLocationLocal;
extern const TableDef kProfileLocal;
extern const TableDef kAuditCheckListTemplateLocal;
extern const TableDef kSearchHistoryItemLocal;
extern const TableDef kCheckItemCommentLocal;
extern const TableDef kSiteAuditWorkOrderIssueRequestInfoLocal;
extern const TableDef kSiteAuditWorkOrderTroubleshootingFieldLocal;
extern const TableDef kWorkOrderAttachmentLocal;
extern const TableDef kSiteAuditAdditionalApprovalCodeLocal;
extern const TableDef kSiteAuditWorkOrderTemplateLocal;
extern const TableDef kSiteAuditWorkOrderAdditionalFieldLocal;
extern const TableDef kSiteAuditWorkOrderContactInfoLocal;
extern const TableDef kAuditCheckListLocal;
extern const TableDef kStatisticItemWorkOrderAttachmentLocal;
extern const TableDef kStatisticItemQuantityLocal;
extern const TableDef kStatisticItemCommentAttachmentLocal;
extern const TableDef kStatisticItemCommentLocal;
extern const TableDef kStatisticItemWorkOrderLocal;
extern const TableDef kAuditCheckItemTemplateLocal;
extern const TableDef kAuditCheckItemLocal;
extern const TableDef kSiteAuditStatisticItemLocal;
extern const TableDef kAuditInfoLocal;
extern const TableDef kCommentAttachmentLocal;
extern const TableDef kAuditAreaLocal;
extern const TableDef kCategoryLocal;
extern const TableDef kWeatherTypeLocal;
extern const TableDef kPriorityLocal;
extern const TableDef kTradeLocal;
extern const TableDef kProviderLocal;
extern const TableDef kAppConfirmSettingsLocal;
extern const TableDef kProfileFeaturesLocal;
extern const TableDef kProfilePermissionsLocal;
extern const TableDef kNoteSettingsLocal;
extern const TableDef kAppSettingsLocal;
extern const TableDef kLocationNotificationLocal;
extern const TableDef kSubscriberLocal;
extern const TableDef kAccountLocal;
extern const TableDef kInvoiceFilterLocal;
extern const TableDef kUploadWorkOrderLocal;

// The indexes of the site-audit tables: one on each column by which a select finds the rows under
// a parent row (and by which a cascading delete finds the children of a deleted row), and those of
// the audit headers by user and by location and template. A file has them from its open on.
extern const std::span<const IndexDef> kSiteAuditIndexes;

}  // namespace qorsdk::schema
