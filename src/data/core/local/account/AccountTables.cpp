/*
 * Empties the local tables that belong to an account, either all of them or only the subscriber's
 * share. Each wipe first asks by a read whether there is a row to delete, and opens a write
 * transaction only if there is. The existence statements and the delete calls have to cover the
 * same tables: a table missing from the check would keep its rows whenever the checked ones are
 * empty.
 */
#include "data/core/local/account/AccountTables.h"

#include "db/SubsidiariesQueries.h"
#include "db/invoice/InvoiceFilterQueries.h"
#include "db/storelocations/StoreLocationLocalQueries.h"
#include "db/user/AccountQueries.h"
#include "db/user/AppConfirmSettingsQueries.h"
#include "db/user/AppSettingsQueries.h"
#include "db/user/NoteSettingsQueries.h"
#include "db/user/ProfileFeaturesQueries.h"
#include "db/user/ProfilePermissionsQueries.h"
#include "db/user/ProfileQueries.h"
#include "db/workorder/PriorityLocalQueries.h"
#include "db/workorder/ProviderLocalQueries.h"
#include "db/workorder/TradeLocalQueries.h"
#include "db/workorder/WeatherTypeLocalQueries.h"

namespace qorsdk {

namespace account_tables {

// Whether a table of the account holds a row: two reads, no write transaction. Emptying
// empty tables would still rewrite their root pages and flush the log at the commit.
constexpr Statement kProfileRowExists{
    "SELECT EXISTS (SELECT 1 FROM ProfilePermissionsLocal) OR EXISTS (SELECT 1 FROM ProfileLocal) OR "
    "EXISTS (SELECT 1 FROM ProfileFeaturesLocal) OR EXISTS (SELECT 1 FROM AppSettingsLocal) OR "
    "EXISTS (SELECT 1 FROM AppConfirmSettingsLocal) OR EXISTS (SELECT 1 FROM NoteSettingsLocal) OR "
    "EXISTS (SELECT 1 FROM AccountLocal) OR EXISTS (SELECT 1 FROM SubscriberLocal)",
    {"ProfilePermissionsLocal", "ProfileLocal", "ProfileFeaturesLocal", "AppSettingsLocal", "AppConfirmSettingsLocal",
     "NoteSettingsLocal", "AccountLocal", "SubscriberLocal"}};
// The tables emptied by deleteSubscriberRows(), kept apart from the profile ones so that
// wipeSubscriberTables() can test them alone. The names in the braces repeat those in the SQL, so
// both change together.
constexpr Statement kSubscriberRowExists{
    "SELECT EXISTS (SELECT 1 FROM InvoiceFilterLocal) OR EXISTS (SELECT 1 FROM ProviderLocal) OR "
    "EXISTS (SELECT 1 FROM StoreLocationLocal) OR EXISTS (SELECT 1 FROM WeatherTypeLocal) OR "
    "EXISTS (SELECT 1 FROM PriorityLocal) OR EXISTS (SELECT 1 FROM TradeLocal)",
    {"InvoiceFilterLocal", "ProviderLocal", "StoreLocationLocal", "WeatherTypeLocal", "PriorityLocal", "TradeLocal"}};

// An EXISTS query yields a single row whose first column is the answer; found would stay false if
// no row were delivered.
bool holdsRows(QorSdkDatabase& database, const Statement& exists) {
    bool found = false;
    database.driver().select(exists, 0, nullptr, [&](const Row& row) { found = row.flag(0); });
    return found;
}

// Opens no transaction itself. Both callers run it inside one, so the six deletes take effect
// together.
void deleteSubscriberRows(QorSdkDatabase& database) {
    database.queries<InvoiceFilterQueries>().deleteAll();
    database.queries<ProviderLocalQueries>().deleteAllProviders();
    database.queries<StoreLocationLocalQueries>().deleteAll();
    database.queries<WeatherTypeLocalQueries>().deleteAllWeatherTypes();
    database.queries<PriorityLocalQueries>().deleteAllPriorities();
    database.queries<TradeLocalQueries>().deleteAllTrades();
}

}  // namespace account_tables

// Emptying tables that hold no row changes nothing, so the check decides alone whether the
// transaction runs; a crash leaves the same state either way.
void wipeAccountTables(QorSdkDatabase& database) {
    using namespace account_tables;
    // The second read runs only when the first finds nothing. A row in either group is enough to
    // go on, and then both groups are emptied.
    if (!holdsRows(database, kProfileRowExists) && !holdsRows(database, kSubscriberRowExists)) return;
    // One transaction covers both groups, so an interrupted wipe cannot leave the profile gone and
    // the subscriber's rows in place.
    database.transaction([&] {
        database.queries<ProfilePermissionsQueries>().deletePermissions();
        database.queries<ProfileQueries>().deleteUser();
        database.queries<ProfileFeaturesQueries>().deleteFeatures();
        database.queries<AppSettingsQueries>().deleteAll();
        database.queries<AppConfirmSettingsQueries>().deleteAll();
        database.queries<NoteSettingsQueries>().deleteAll();
        database.queries<AccountQueries>().deleteAll();
        database.queries<SubsidiariesQueries>().deleteAll();
        deleteSubscriberRows(database);
    });
}

// Leaves the profile, settings and account tables as they are. With no subscriber rows it returns
// after one read.
void wipeSubscriberTables(QorSdkDatabase& database) {
    using namespace account_tables;
    if (!holdsRows(database, kSubscriberRowExists)) return;
    database.transaction([&] { deleteSubscriberRows(database); });
}

}  // namespace qorsdk
