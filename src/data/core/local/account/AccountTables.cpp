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

namespace {

void deleteSubscriberRows(QorSdkDatabase& database) {
    database.queries<InvoiceFilterQueries>().deleteAll();
    database.queries<ProviderLocalQueries>().deleteAllProviders();
    database.queries<StoreLocationLocalQueries>().deleteAll();
    database.queries<WeatherTypeLocalQueries>().deleteAllWeatherTypes();
    database.queries<PriorityLocalQueries>().deleteAllPriorities();
    database.queries<TradeLocalQueries>().deleteAllTrades();
}

}  // namespace

void wipeAccountTables(QorSdkDatabase& database) {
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

void wipeSubscriberTables(QorSdkDatabase& database) {
    database.transaction([&] { deleteSubscriberRows(database); });
}

}  // namespace qorsdk
