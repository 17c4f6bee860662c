// Creators of the root remote module: the one HTTP client of the root, the remote sources of
// the account and of assets, and the status mapper of the work-order source.
#include "data/core/remote/auth/AuthRemoteDataSourceImpl.h"
#include "data/core/remote/auth/RefreshTokenRemoteDataSourceImpl.h"
#include "data/core/remote/asset/AssetRemoteDataSourceImpl.h"
#include "data/core/remote/mapper/workorder/WorkOrderStatusRemoteMapper.h"
#include "data/core/remote/user/UserRemoteDataSourceImpl.h"
#include "data/mapper/account/AppConfirmSettingsRemoteMapper.h"
#include "data/mapper/account/AppSettingsRemoteMapper.h"
#include "data/mapper/account/FeaturesRemoteMapper.h"
#include "data/mapper/account/FeedbackDashboardSettingsRemoteMapper.h"
#include "data/mapper/account/InvoicesCommonDataRemoteMapper.h"
#include "data/mapper/account/NoteSettingsRemoteMapper.h"
#include "data/mapper/account/UserPermissionsRemoteMapper.h"
#include "data/mapper/account/UserProfileRemoteMapper.h"
#include "data/mapper/account/AccessTokenMapper.h"
#include "data/mapper/asset/AssetsRemoteMapper.h"
#include "di/CommonHttpClient.h"
#include "di/components/root/RootContainer.h"

namespace qorsdk {

// The device provider goes to the client as the root object gave it.
std::shared_ptr<http::HttpClient> RootContainer::httpClient() {
    // The creator runs for the first request only, so the configuration and the logging switch in
    // values_ are read at that moment. It must not ask, even indirectly, for something that needs
    // this client, such as refreshTokenRemoteDataSource, or the two creators would call each other
    // without end.
    return singletons_.get<http::HttpClient>([this] {
        // Named locals fix the order in which these three are made: settings, URLs, error codes.
        // As arguments of one call their order would be left to the compiler. They are moved on
        // below since nothing else here uses them.
        auto settings = authSettings();
        auto urls = urlProvider();
        auto errors = errorCodeMapper();
        return createHttpClient(values_.httpConfig, values_.enableLogging, std::move(settings), std::move(urls),
                                values_.deviceProvider, std::move(errors));
    });
}

// Kept and handed to authRemoteDataSource. Its creator captures nothing, as the mapper needs
// nothing from the root object.
std::shared_ptr<AccessTokenMapper> RootContainer::accessTokenMapper() {
    return singletons_.get<AccessTokenMapper>([] { return std::make_shared<AccessTokenMapper>(); });
}

// Token renewal goes through the same HTTP client as other requests. tokenRepository is built on
// this source.
std::shared_ptr<RefreshTokenRemoteDataSource> RootContainer::refreshTokenRemoteDataSource() {
    return singletons_.get<RefreshTokenRemoteDataSource>([this] {
        return std::make_shared<RefreshTokenRemoteDataSourceImpl>(urlProvider(), httpClient(), httpExceptionMapper(),
                                                                  values_.deviceProvider);
    });
}

// Gets authSettings directly as well as through the client, which was built with the settings too.
std::shared_ptr<AuthRemoteDataSource> RootContainer::authRemoteDataSource() {
    return singletons_.get<AuthRemoteDataSource>([this] {
        return std::make_shared<AuthRemoteDataSourceImpl>(urlProvider(), httpClient(), httpExceptionMapper(),
                                                          accessTokenMapper(), authSettings());
    });
}

// This and the remote mappers that follow go by value into userRemoteDataSource. They are separate
// types from the similarly named mappers of userRepository, such as AppSettingsRemoteMapper beside
// AppSettingsMapper.
UserProfileRemoteMapper RootContainer::userProfileRemoteMapper() { return {}; }

UserPermissionsRemoteMapper RootContainer::userPermissionsRemoteMapper() { return {}; }

FeaturesRemoteMapper RootContainer::featuresRemoteMapper() { return {}; }

AppSettingsRemoteMapper RootContainer::appSettingsRemoteMapper() { return {}; }

AppConfirmSettingsRemoteMapper RootContainer::appConfirmSettingsRemoteMapper() { return {}; }

FeedbackDashboardSettingsRemoteMapper RootContainer::feedbackDashboardSettingsRemoteMapper() { return {}; }

NoteSettingsRemoteMapper RootContainer::noteSettingsRemoteMapper() { return {}; }

InvoicesCommonDataRemoteMapper RootContainer::invoicesCommonDataRemoteMapper() { return {}; }

// Eight mappers go in after the client, the URLs and the exception mapper. They are made once,
// with the source, which userRepository and childUserRepository then share.
std::shared_ptr<UserRemoteDataSource> RootContainer::userRemoteDataSource() {
    return singletons_.get<UserRemoteDataSource>([this] {
        return std::make_shared<UserRemoteDataSourceImpl>(
            httpClient(), urlProvider(), httpExceptionMapper(), userProfileRemoteMapper(),
            userPermissionsRemoteMapper(), featuresRemoteMapper(), appSettingsRemoteMapper(),
            appConfirmSettingsRemoteMapper(), noteSettingsRemoteMapper(), invoicesCommonDataRemoteMapper(),
            feedbackDashboardSettingsRemoteMapper());
    });
}

AssetsRemoteMapper RootContainer::assetsRemoteMapper() { return {}; }

// Takes its addresses from assetProviderDelegate, not from urlProvider as the account's sources
// do, but sends through the same client.
std::shared_ptr<AssetRemoteDataSource> RootContainer::assetRemoteDataSource() {
    return singletons_.get<AssetRemoteDataSource>([this] {
        return std::make_shared<AssetRemoteDataSourceImpl>(assetProviderDelegate(), httpClient(), httpExceptionMapper(),
                                                           assetsRemoteMapper());
    });
}

// The const is part of the type the object is kept under, so a request has to name the const type
// to reach this entry. The new mapper converts to a pointer to const on return.
std::shared_ptr<const WorkOrderStatusRemoteMapper> RootContainer::workOrderStatusRemoteMapper() {
    return singletons_.get<const WorkOrderStatusRemoteMapper>(
        [] { return std::make_shared<WorkOrderStatusRemoteMapper>(); });
}

}  // namespace qorsdk
