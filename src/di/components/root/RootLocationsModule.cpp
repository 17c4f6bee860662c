// Creators of the root locations module.
#include "data/core/local/storelocations/StoreLocationsLocalDataSourceImpl.h"
#include "db/QorSdkDatabase.h"
#include "db/storelocations/StoreLocationLocalQueries.h"
#include "di/components/root/RootContainer.h"

namespace qorsdk {

std::shared_ptr<StoreLocationsLocalDataSource> RootContainer::storeLocationsLocalDataSource() {
    return overDatabase<StoreLocationsLocalDataSourceImpl>(values_.database->queries<StoreLocationLocalQueries>());
}

}  // namespace qorsdk
