// Creators of the root data module: the repositories every feature shares and the data
// mappers of the account and of service requests.
#include "data/core/remote/mapper/servicerequestinfo/ServiceRequestInfoDataMapper.h"
#include "data/core/remote/mapper/siteaudit/AuditAttachmentRemoteMapper.h"
#include "data/mapper/ProviderMapper.h"
#include "data/mapper/account/AccountMapper.h"
#include "data/mapper/account/AppConfirmSettingsMapper.h"
#include "data/mapper/account/AppSettingsMapper.h"
#include "data/mapper/account/FeaturesMapper.h"
#include "data/mapper/account/FeedbackDashboardSettingsMapper.h"
#include "data/mapper/account/NoteSettingsMapper.h"
#include "data/mapper/account/SubscriberMapper.h"
#include "data/mapper/account/UserMapper.h"
#include "data/mapper/account/UserPermissionsMapper.h"
#include "data/mapper/account/UserSettingsMapper.h"
#include "data/mapper/account/UserTokenLocalMapper.h"
#include "data/mapper/createworkorder/ApprovalCodesMapper.h"
#include "data/repositories/AuthRepositoryImpl.h"
#include "data/repositories/ChildUserRepositoryImpl.h"
#include "data/repositories/UserRepositoryImpl.h"
#include "data/repositories/TokenRepositoryImpl.h"
#include "data/repositories/categories/CategoriesRepositoryImpl.h"
#include "data/repositories/createworkorder/SubscribersRepositoryImpl.h"
#include "data/repositories/providers/ProvidersRepositoryImpl.h"
#include "data/datasources/remote/workorder/WorkOrderRemoteDataSource.h"
#include "di/components/root/RootContainer.h"
#include "domain/usecase/account/GetDefaultUserSettingsUseCase.h"
#include "qorsdk/http/HttpClient.h"

namespace qorsdk {

// Wires the shared repositories to their sources and mappers on demand. A repository goes through
// singletons_ under its interface type, so the creator lambda runs for the first request and later
// requests get the kept object. Plain mappers are made anew per call, by value or behind a
// shared_ptr, and live on inside whatever they were made for. Control runs downwards: asking for a
// repository asks for its sources, and those ask for the HTTP client or the database. These
// requests nest inside a running creator, so two creators must not ask for each other.
UserMapper RootContainer::userMapper() { return {}; }

UserPermissionsMapper RootContainer::userPermissionsMapper() { return {}; }

FeaturesMapper RootContainer::featuresMapper() { return {}; }

// Both userRepository and childUserRepository call this and get separate objects, so anything
// stored in a mapper would not pass from one repository to the other.
UserSettingsMapper RootContainer::userSettingsMapper() { return {}; }

AccountMapper RootContainer::accountMapper() { return {}; }

AppSettingsMapper RootContainer::appSettingsMapper() { return {}; }

AppConfirmSettingsMapper RootContainer::appConfirmSettingsMapper() { return {}; }

NoteSettingsMapper RootContainer::noteSettingsMapper() { return {}; }

FeedbackDashboardSettingsMapper RootContainer::feedbackDashboardSettingsMapper() { return {}; }

// Used by userRepository and subscribersRepository, each holding a mapper of its own.
SubscriberMapper RootContainer::subscriberMapper() { return {}; }

ApprovalCodesMapper RootContainer::approvalCodesMapper() { return {}; }

// Kept, unlike the mappers above, because it is built over authSettings. tokenRepository and
// authRepository therefore work with the same mapper object.
std::shared_ptr<UserTokenLocalMapper> RootContainer::userTokenLocalMapper() {
    return singletons_.get<UserTokenLocalMapper>(
        [this] { return std::make_shared<UserTokenLocalMapper>(authSettings()); });
}

// A new object per call; userFeaturesUseCase takes one as its source of default settings.
std::shared_ptr<GetDefaultUserSettingsUseCase> RootContainer::getDefaultUserSettingsUseCase() {
    return std::make_shared<GetDefaultUserSettingsUseCase>();
}

// Renewals share the process-wide refresh lock of the HTTP client's token-refresh plug-in.
std::shared_ptr<TokenRepository> RootContainer::tokenRepository() {
    // Asking for the refresh source here also brings the HTTP client into being if nothing has
    // asked for it yet.
    return singletons_.get<TokenRepository>([this] {
        return std::make_shared<TokenRepositoryImpl>(authSettings(), refreshTokenRemoteDataSource(),
                                                     userTokenLocalMapper());
    });
}

// Keeps the store-location source made for it. Clearing an account's data also frees the memory
// the HTTP client and the work-order list keep to read the next answer in.
std::shared_ptr<UserRepository> RootContainer::userRepository() {
    return singletons_.get<UserRepository>([this] {
        // The captures are shared pointers taken now, not the root object, so the callback can run
        // without reaching back into the container. They also keep the client and the work-order
        // source alive for as long as the repository holds the callback.
        auto releaseAnswerBuffers = [client = httpClient(), workOrders = workOrderRemoteDataSource()] {
            client->releaseAnswerBuffers();
            workOrders->releaseAnswerBuffers();
        };
        // Runs once per root object. The mappers made in this list belong to this repository
        // alone, while userRemoteDataSource hands over the kept source that childUserRepository
        // also uses. The callback is moved because nothing here needs it afterwards.
        return std::make_shared<UserRepositoryImpl>(
            authSettings(), profileSettings(), userLocalDataSource(), subscribersLocalDataSource(),
            userRemoteDataSource(), userMapper(), userPermissionsMapper(), featuresMapper(), userSettingsMapper(),
            subscriberMapper(), accountMapper(), appSettingsMapper(), appConfirmSettingsMapper(), noteSettingsMapper(),
            invoiceFiltersLocalDataSource(), categoriesLocalDataSource(), providersLocalDataSource(),
            storeLocationsLocalDataSource(), feedbackDashboardSettingsMapper(), workOrderLocalDataSource(),
            globalCacheProvider(), values_.database, std::move(releaseAnswerBuffers));
    });
}

// Kept under its own interface, apart from userRepository, though both draw on the same remote
// user source.
std::shared_ptr<ChildUserRepository> RootContainer::childUserRepository() {
    return singletons_.get<ChildUserRepository>([this] {
        return std::make_shared<ChildUserRepositoryImpl>(userLocalDataSource(), userRemoteDataSource(),
                                                         userSettingsMapper());
    });
}

// Shares userTokenLocalMapper with tokenRepository, so tokens are converted by one object
// whichever repository handles them.
std::shared_ptr<AuthRepository> RootContainer::authRepository() {
    return singletons_.get<AuthRepository>([this] {
        return std::make_shared<AuthRepositoryImpl>(authRemoteDataSource(), authSettings(), userTokenLocalMapper());
    });
}

// Joins two remote sources, one for GL codes and one for subscribers, with the local subscriber
// source that userRepository is also given.
std::shared_ptr<SubscribersRepository> RootContainer::subscribersRepository() {
    return singletons_.get<SubscribersRepository>([this] {
        return std::make_shared<SubscribersRepositoryImpl>(glCodesRemoteDataSource(), subscribersRemoteDataSource(),
                                                           subscribersLocalDataSource(), subscriberMapper(),
                                                           approvalCodesMapper());
    });
}

std::shared_ptr<CategoriesRepository> RootContainer::categoriesRepository() {
    return singletons_.get<CategoriesRepository>([this] {
        return std::make_shared<CategoriesRepositoryImpl>(categoriesLocalDataSource(), categoriesRemoteDataSource());
    });
}

// Serves providersRepository and is a different type from the mappers of providerDataMapper and
// providerRemoteMapper, which go to the remote source.
std::shared_ptr<const mapper::ProviderMapper> RootContainer::providerMapper() {
    return std::make_shared<mapper::ProviderMapper>();
}

// Keeps the remote source and the mapper made for it.
std::shared_ptr<ProvidersRepository> RootContainer::providersRepository() {
    return singletons_.get<ProvidersRepository>([this] {
        return std::make_shared<ProvidersRepositoryImpl>(providersRemoteDataSource(), providersLocalDataSource(),
                                                         providerMapper());
    });
}

// The three part mappers are passed as dereferenced objects, and the pointers made for them last
// only until this statement ends. The caller gets a new mapper at each call.
std::shared_ptr<const ServiceRequestInfoDataMapper> RootContainer::serviceRequestInfoDataMapper() {
    return std::make_shared<ServiceRequestInfoDataMapper>(*issueFieldDataMapper(), *providerDataMapper(),
                                                          *assetDataMapper());
}

std::shared_ptr<const AssetDataMapper> RootContainer::assetDataMapper() { return std::make_shared<AssetDataMapper>(); }

// Taken both by serviceRequestInfoDataMapper and by the remote providers source, each time as a
// new object.
std::shared_ptr<const ProviderDataMapper> RootContainer::providerDataMapper() {
    return std::make_shared<ProviderDataMapper>();
}

std::shared_ptr<const IssueFieldDataMapper> RootContainer::issueFieldDataMapper() {
    return std::make_shared<IssueFieldDataMapper>();
}

std::shared_ptr<const AuditAttachmentRemoteMapper> RootContainer::auditAttachmentRemoteMapper() {
    return std::make_shared<const AuditAttachmentRemoteMapper>();
}

}  // namespace qorsdk
