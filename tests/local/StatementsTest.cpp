// The statements of the query classes are the table's own statements, with every column
// named in the table's column order where a statement would read or write by position
// ("SELECT *", an INSERT without a column list).
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include "LocalTestSupport.h"
#include "db/SubsidiariesQueries.h"
#include "db/invoice/InvoiceFilterQueries.h"
#include "db/notifications/LocationNotificationQueries.h"
#include "db/storelocations/StoreLocationLocalQueries.h"
#include "db/workorder/CategoryLocalQueries.h"
#include "db/workorder/PriorityLocalQueries.h"
#include "db/workorder/ProviderLocalQueries.h"
#include "db/workorder/TradeLocalQueries.h"
#include "db/workorder/WeatherTypeLocalQueries.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace statements_test {

using namespace qorsdk;

namespace {

// Compares the SQL constants of the query classes with the schema that the database really has.
// Each case pairs a statement with its table and with a short text that relies on column
// positions. The test reads the table's columns from the database file, writes them into that text
// and expects the statement to be exactly the result. Adding, renaming or moving a column
// therefore fails the cases that list columns until the query class follows.
struct Case {
    // A reference, so that a case looks at the query class's own constant and not at a copy. The
    // constant has to outlive the table of cases.
    const Statement& statement;
    // Serves three purposes: it selects the columns to read, it locates the INSERT to expand, and
    // it is the name that the statement must list among its tables.
    std::string_view table;
    std::string_view text;  // as written by position
};

// The comparison is character for character, so line breaks, the choice between = and ==, and the
// number of question marks all count. A statement is checked only if it has an entry here, so a
// new query constant needs a new line. Texts that read or write whole rows are given without
// column names, which the test fills in. The others, such as a DELETE, an UPDATE or SELECT
// COUNT(*), are compared as they stand.
const Case kCases[] = {
    {SubsidiariesQueries::kDeleteAll, "SubscriberLocal", "DELETE FROM SubscriberLocal"},
    {SubsidiariesQueries::kInsert, "SubscriberLocal", "INSERT OR REPLACE INTO SubscriberLocal VALUES (?, ?, ?, ?)"},
    {SubsidiariesQueries::kRemoveOldCurrent, "SubscriberLocal",
     "UPDATE SubscriberLocal\nSET isCurrent = 0\nWHERE id != ? AND isCurrent == 1"},
    {SubsidiariesQueries::kSelectAll, "SubscriberLocal", "SELECT * FROM SubscriberLocal"},
    {SubsidiariesQueries::kSetCurrent, "SubscriberLocal", "UPDATE SubscriberLocal\nSET isCurrent = ?\nWHERE id = ?"},

    {LocationNotificationQueries::kDelete, "LocationNotificationLocal",
     "DELETE FROM LocationNotificationLocal WHERE userId == ? AND locationId == ?"},
    {LocationNotificationQueries::kGetAllNotifications, "LocationNotificationLocal",
     "SELECT * FROM LocationNotificationLocal WHERE userId == ?"},
    {LocationNotificationQueries::kInsert, "LocationNotificationLocal",
     "INSERT OR REPLACE INTO LocationNotificationLocal VALUES (?, ?, ?, ?, ?, ?)"},

    {StoreLocationLocalQueries::kDeleteAll, "StoreLocationLocal", "DELETE FROM StoreLocationLocal"},
    {StoreLocationLocalQueries::kGetStoreLocation, "StoreLocationLocal",
     "SELECT * FROM StoreLocationLocal WHERE id == ?"},
    {StoreLocationLocalQueries::kGetStoreLocationByFeatureKey, "StoreLocationLocal",
     "SELECT * FROM StoreLocationLocal WHERE featureKey == ?"},
    {StoreLocationLocalQueries::kGetStoreLocationByStoreId, "StoreLocationLocal",
     "SELECT * FROM StoreLocationLocal WHERE storeId == ?"},
    {StoreLocationLocalQueries::kInsertStoreLocation, "StoreLocationLocal",
     "INSERT OR REPLACE INTO StoreLocationLocal VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
     "?)"},

    {InvoiceFilterQueries::kDelete, "InvoiceFilterLocal", "DELETE FROM InvoiceFilterLocal WHERE id == ?"},
    {InvoiceFilterQueries::kDeleteAll, "InvoiceFilterLocal", "DELETE FROM InvoiceFilterLocal"},
    {InvoiceFilterQueries::kGetDefault, "InvoiceFilterLocal",
     "SELECT * FROM InvoiceFilterLocal WHERE isDefault == 1 LIMIT 1"},
    {InvoiceFilterQueries::kGetFilterById, "InvoiceFilterLocal",
     "SELECT * FROM InvoiceFilterLocal WHERE id == ? LIMIT 1"},
    {InvoiceFilterQueries::kGetFilters, "InvoiceFilterLocal", "SELECT * FROM InvoiceFilterLocal"},
    {InvoiceFilterQueries::kGetFiltersCount, "InvoiceFilterLocal", "SELECT COUNT(*) FROM InvoiceFilterLocal"},
    {InvoiceFilterQueries::kGetMaxFilterId, "InvoiceFilterLocal", "SELECT MAX(id) FROM InvoiceFilterLocal LIMIT 1"},
    {InvoiceFilterQueries::kInsertFilters, "InvoiceFilterLocal",
     "INSERT OR REPLACE INTO InvoiceFilterLocal VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"},
    {InvoiceFilterQueries::kRemoveOldDefault, "InvoiceFilterLocal",
     "UPDATE InvoiceFilterLocal\nSET isDefault = 0\nWHERE isDefault == 1"},
    {InvoiceFilterQueries::kSetDefault, "InvoiceFilterLocal",
     "UPDATE InvoiceFilterLocal\nSET isDefault = 1\nWHERE id = ?"},
    {InvoiceFilterQueries::kSetName, "InvoiceFilterLocal", "UPDATE InvoiceFilterLocal\nSET name = ?\nWHERE id = ?"},
    {InvoiceFilterQueries::kSetMonthsAgo, "InvoiceFilterLocal",
     "UPDATE InvoiceFilterLocal\nSET monthsAgo = ?\nWHERE id = ?"},
    {InvoiceFilterQueries::kSetMinAmount, "InvoiceFilterLocal",
     "UPDATE InvoiceFilterLocal\nSET minAmount = ?\nWHERE id = ?"},
    {InvoiceFilterQueries::kSetMaxAmount, "InvoiceFilterLocal",
     "UPDATE InvoiceFilterLocal\nSET maxAmount = ?\nWHERE id = ?"},
    {InvoiceFilterQueries::kSetSortBy, "InvoiceFilterLocal", "UPDATE InvoiceFilterLocal\nSET sortBy = ?\nWHERE id = ?"},
    {InvoiceFilterQueries::kSetStatuses, "InvoiceFilterLocal",
     "UPDATE InvoiceFilterLocal\nSET statuses = ?\nWHERE id = ?"},
    {InvoiceFilterQueries::kSetAssignedTo, "InvoiceFilterLocal",
     "UPDATE InvoiceFilterLocal\nSET assignedTo = ?\nWHERE id = ?"},
    {InvoiceFilterQueries::kSetDistricts, "InvoiceFilterLocal",
     "UPDATE InvoiceFilterLocal\nSET districts = ?\nWHERE id = ?"},
    {InvoiceFilterQueries::kSetTrades, "InvoiceFilterLocal", "UPDATE InvoiceFilterLocal\nSET trades = ?\nWHERE id = ?"},
    {InvoiceFilterQueries::kSetProviders, "InvoiceFilterLocal",
     "UPDATE InvoiceFilterLocal\nSET providers = ?\nWHERE id = ?"},
    {InvoiceFilterQueries::kSetCategories, "InvoiceFilterLocal",
     "UPDATE InvoiceFilterLocal\nSET categories = ?\nWHERE id = ?"},

    {CategoryLocalQueries::kGetCategoryByServerId, "CategoryLocal", "SELECT * FROM CategoryLocal WHERE serverId == ?"},
    {CategoryLocalQueries::kGetAllCategories, "CategoryLocal", "SELECT * FROM CategoryLocal"},
    {CategoryLocalQueries::kInsertCategory, "CategoryLocal",
     "INSERT OR REPLACE INTO CategoryLocal VALUES (?, ?, ?, ?, ?, ?)"},
    {CategoryLocalQueries::kDeleteAllCategories, "CategoryLocal", "DELETE FROM CategoryLocal"},
    {WeatherTypeLocalQueries::kGetWeatherTypeByServerId, "WeatherTypeLocal",
     "SELECT * FROM WeatherTypeLocal WHERE serverId == ?"},
    {WeatherTypeLocalQueries::kGetAllWeatherTypes, "WeatherTypeLocal", "SELECT * FROM WeatherTypeLocal"},
    {WeatherTypeLocalQueries::kInsertWeatherType, "WeatherTypeLocal",
     "INSERT OR REPLACE INTO WeatherTypeLocal VALUES (?, ?, ?)"},
    {WeatherTypeLocalQueries::kDeleteAllWeatherTypes, "WeatherTypeLocal", "DELETE FROM WeatherTypeLocal"},
    {PriorityLocalQueries::kGetPriorityByServerId, "PriorityLocal", "SELECT * FROM PriorityLocal WHERE serverId == ?"},
    {PriorityLocalQueries::kGetAllPriorities, "PriorityLocal", "SELECT * FROM PriorityLocal"},
    {PriorityLocalQueries::kInsertPriority, "PriorityLocal",
     "INSERT OR REPLACE INTO PriorityLocal VALUES (?, ?, ?, ?, ?, ?, ?)"},
    {PriorityLocalQueries::kDeleteAllPriorities, "PriorityLocal", "DELETE FROM PriorityLocal"},
    {TradeLocalQueries::kGetTradeByServerId, "TradeLocal", "SELECT * FROM TradeLocal WHERE serverId == ?"},
    {TradeLocalQueries::kGetAllTrades, "TradeLocal", "SELECT * FROM TradeLocal"},
    {TradeLocalQueries::kInsertTrade, "TradeLocal", "INSERT OR REPLACE INTO TradeLocal VALUES (?, ?, ?, ?)"},
    {TradeLocalQueries::kDeleteAllTrades, "TradeLocal", "DELETE FROM TradeLocal"},
    {ProviderLocalQueries::kGetProviderByServerId, "ProviderLocal", "SELECT * FROM ProviderLocal WHERE serverId == ?"},
    {ProviderLocalQueries::kGetAllProviders, "ProviderLocal", "SELECT * FROM ProviderLocal"},
    {ProviderLocalQueries::kInsertProvider, "ProviderLocal", "INSERT OR REPLACE INTO ProviderLocal VALUES (?, ?, ?)"},
    {ProviderLocalQueries::kDeleteAllProviders, "ProviderLocal", "DELETE FROM ProviderLocal"},
};

// Gives the table's column names joined by a comma and a space. A table declared with id, serverId
// and name gives "id, serverId, name". A table that does not exist yields no rows and so an empty
// string, which would surface as a mismatch in the cases that list columns.
std::string columnList(SQLite::Database& db, std::string_view table) {
    SQLite::Statement info(db, "SELECT name FROM pragma_table_info(?) ORDER BY cid");
    // SQLite numbers bound parameters from 1.
    info.bind(1, std::string(table));
    std::string list;
    while (info.executeStep()) list += (list.empty() ? "" : ", ") + info.getColumn(0).getString();
    return list;
}

/// `text` with its columns named: "SELECT *" gets the list, and so does an INSERT's table.
std::string withColumnsNamed(std::string text, std::string_view table, const std::string& columns) {
    // FROM is part of the searched text, so only a bare star directly before it is replaced.
    // SELECT COUNT(*) FROM and SELECT MAX(id) FROM do not contain this text and keep their form.
    const std::string star = "SELECT * FROM";
    if (const auto at = text.find(star); at != std::string::npos)
        text.replace(at, star.size(), "SELECT " + columns + " FROM");
    // For TradeLocal this looks for "INTO TradeLocal VALUES" and puts the list straight after the
    // name, with no space before the bracket, so the query class must be written the same way. The
    // question marks are left alone: their number is compared with the statement's, not with the
    // number of columns.
    const std::string into = "INTO " + std::string(table) + " VALUES";
    if (const auto at = text.find(into); at != std::string::npos)
        text.replace(at, into.size(), "INTO " + std::string(table) + "(" + columns + ") VALUES");
    // A text that contains neither pattern comes back unchanged, which is how the DELETE and
    // UPDATE cases pass through.
    return text;
}

using QueryStatements = test::LocalDatabaseTest;

}  // namespace

TEST_F(QueryStatements, StatementsAreTheTablesOwnWithTheirColumnsNamedInOrder) {
    // This must come before the file is opened below. A read-only open does not create a missing
    // file, and without the tables there would be no columns to read.
    db->driver().open();  // lays out the schema
    // A second connection to the same file, separate from the driver, so the columns come from
    // SQLite itself and not from the code under test. Being read-only, it cannot change the schema
    // it inspects.
    SQLite::Database file(db->driver().filePath().string(), SQLite::OPEN_READONLY);
    for (const Case& c : kCases) {
        // The columns are looked up anew for each case, so entries of the same table repeat the
        // query. That keeps a case independent of its place in the list.
        const std::string expected = withColumnsNamed(std::string(c.text), c.table, columnList(file, c.table));
        // EXPECT and not ASSERT, so one run reports every statement that differs and not just the
        // first.
        EXPECT_EQ(c.statement.sql(), expected);
        // The SQL can be right while the statement names the wrong table, so the set of tables is
        // checked on its own. The text is printed because a failed true-or-false check would not
        // show which case it was.
        EXPECT_TRUE(c.statement.tables().contains(c.table)) << c.text;
    }
}

}  // namespace statements_test
