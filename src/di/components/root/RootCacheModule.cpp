// Creators of the root cache module: the local stores of the signed-in user (profile and
// settings, subsidiaries, categories, providers) and the map of staged child records.
#include "data/core/local/categories/CategoriesLocalDataSourceImpl.h"
#include "data/core/local/createworkorder/SubscribersLocalDataSourceImpl.h"
#include "data/core/local/mapper/SubscriberLocalMapper.h"
#include "data/core/local/providers/ProvidersLocalDataSourceImpl.h"
#include "data/core/local/user/SubsidiariesStoreImpl.h"
#include "data/core/local/user/UserLocalDataSourceImpl.h"
#include "db/QorSdkDatabase.h"
#include "db/SubsidiariesQueries.h"
#include "db/workorder/ProviderLocalQueries.h"
#include "di/components/root/RootContainer.h"

namespace qorsdk {

std::shared_ptr<ProfileDiskCache> RootContainer::profileDiskCache() {
    // ProfileDiskCache is only an alias of unordered_map<std::string, std::any>, so the type alone
    // could not tell this binding from another map of the same type. The local Tag belongs to this
    // accessor and makes the pair of template arguments unique.
    struct Tag {};
    // The 8 is the least number of buckets to start with, not a limit: a ninth key still goes in,
    // and the map rehashes when its load factor requires it.
    return singletons_.get<ProfileDiskCache, Tag>([] { return std::make_shared<ProfileDiskCache>(8); });
}

SubscriberLocalMapper RootContainer::subscriberLocalMapper() { return {}; }

// The user local data source's view of the subsidiaries, kept by the subscribers' source.
std::shared_ptr<SubsidiariesStore> RootContainer::subsidiariesStore() {
    // This creator asks for another singleton while its own is still being made. Such chains must
    // stay free of cycles, because two creators that need each other could never finish.
    return singletons_.get<SubsidiariesStore>(
        [this] { return std::make_shared<SubsidiariesStoreImpl>(subscribersLocalDataSource()); });
}

std::shared_ptr<SubscribersLocalDataSource> RootContainer::subscribersLocalDataSource() {
    return singletons_.get<SubscribersLocalDataSource>([this] {
        // The query object comes from the database, so the source is built through overDatabase,
        // whose deleter holds the database. The source is deleted first and the deleter's hold is
        // released afterwards.
        return overDatabase<SubscribersLocalDataSourceImpl>(values_.database->queries<SubsidiariesQueries>(),
                                                            subscriberLocalMapper());
    });
}

std::shared_ptr<CategoriesLocalDataSource> RootContainer::categoriesLocalDataSource() {
    return singletons_.get<CategoriesLocalDataSource>([] { return std::make_shared<CategoriesLocalDataSourceImpl>(); });
}

std::shared_ptr<ProvidersLocalDataSource> RootContainer::providersLocalDataSource() {
    return singletons_.get<ProvidersLocalDataSource>([this] {
        return overDatabase<ProvidersLocalDataSourceImpl>(values_.database->queries<ProviderLocalQueries>());
    });
}

std::shared_ptr<UserLocalDataSource> RootContainer::userLocalDataSource() {
    return singletons_.get<UserLocalDataSource>([this] {
        // Receives the database pointer itself instead of query objects, so plain make_shared is
        // used here and not overDatabase.
        return std::make_shared<UserLocalDataSourceImpl>(settingsStore(), profileSettings(), values_.database,
                                                         subsidiariesStore(), profileDiskCache());
    });
}

}  // namespace qorsdk
