#pragma once
// The root container of one root component: the objects shared by every feature of one root
// object (settings store and views, URL providers, the HTTP client, the database's local data
// sources, remote data sources, repositories, mappers and use cases), as one accessor per
// binding.
//
// - Singleton accessors make their object at the first request and return it at every later
//   one (creation serialised, see Scopes.h). Provider accessors build a new object at every
//   request; a stateless mapper that its consumers take by value is returned by value.
// - A tagged binding is an accessor of its own name (`failureMapper` is the general failure
//   mapper, `emptyValueValidator` the empty-value validator, `profileDiskCache` the map of
//   staged child-subscriber records).
// - A creator requests its collaborators through the accessors at the moment it runs; the
//   values the root object gave (engine factory, host providers, database, settings store,
//   logging switch) are read directly.
// - Accessors may be called from any thread. Nothing is made when the container is built.
//
// The accessors are grouped by module; each module's creators live in a file of their own
// (RootCommonModule.cpp, ...). A feature adds its root bindings to the group of its module:
// one declaration here, one creator there.
#include <any>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

#include "di/Scopes.h"
#include "qorsdk/http/HttpEngine.h"
#include "qorsdk/providers/DeviceProvider.h"
#include "qorsdk/providers/ExceptionsProvider.h"
#include "qorsdk/providers/GlobalCacheProvider.h"

namespace qorsdk {

namespace http {
class HttpClient;
}
namespace json {
class Json;
}
namespace locations {
class NotesMapper;
}
namespace mapper {
class ProviderMapper;
}

class QorSdkDatabase;
class SettingsStore;
// rootCommonModule
class ErrorCodeMapper;
class HttpExceptionMapper;
class AuthSettings;
class UrlSettings;
class ProfileSettings;
class InvoicesUrlProviderDelegate;
class SubscribersUrlProviderDelegate;
class CategoriesUrlProviderDelegate;
class LocationUrlProviderDelegate;
class NotificationSettingsDelegate;
class ProvidersUrlProviderDelegate;
class SiteAuditProviderDelegate;
class ProposalProviderDelegate;
class WorkOrderUrlProviderDelegate;
class AssetProviderDelegate;
class UrlProvider;
class TradeMapper;
class ValidationStatusMapper;
class PriorityMapper;
class WorkOrderMapper;
class NotesMapper;
class WorkOrderActivityMapper;
class WorkOrderStatusMapper;
class WorkOrderAttachmentRemoteMapper;
class WorkOrderRemoteMapper;
class TradeRemoteMapper;
class ValidationStatusRemoteMapper;
class PriorityRemoteMapper;
class WorkOrderNotesRemoteMapper;
class WorkOrderActivityRemoteMapper;
class FeedbackRemoteMapper;
class WorkOrderLocationRemoteMapper;
class WorkOrderRemoteDataSource;
class TradeLocalMapper;
class PriorityLocalMapper;
class WorkOrderLocalDataSource;
// rootInvoicesCacheModule
class InvoiceFilterLocalMapper;
class InvoiceFiltersLocalDataSource;
class AsyncMutex;
// rootCacheModule
class SubscriberLocalMapper;
class SubsidiariesStore;
class SubscribersLocalDataSource;
class CategoriesLocalDataSource;
class ProvidersLocalDataSource;
class UserLocalDataSource;
// rootRemoteModule
class AccessTokenMapper;
class RefreshTokenRemoteDataSource;
class AuthRemoteDataSource;
class UserProfileRemoteMapper;
class UserPermissionsRemoteMapper;
class FeaturesRemoteMapper;
class AppSettingsRemoteMapper;
class AppConfirmSettingsRemoteMapper;
class FeedbackDashboardSettingsRemoteMapper;
class NoteSettingsRemoteMapper;
class InvoicesCommonDataRemoteMapper;
class UserRemoteDataSource;
class AssetsRemoteMapper;
class AssetRemoteDataSource;
class WorkOrderStatusRemoteMapper;
// rootSubscribersRemoteModule
class SubscriberRemoteMapper;
class SubscribersRemoteDataSource;
// rootGlCodeRemoteModule
class ApprovalCodesRemoteMapper;
class GlCodesRemoteDataSource;
// rootCategoriesRemoteModule
class CategoriesRemoteDataSource;
// rootProvidersModule
class ProviderRemoteMapper;
class ProvidersRemoteDataSource;
// rootLocationsModule
class LocationsRemoteMapper;
class DistrictsRemoteMapper;
class LocationsMapper;
class NotesRemoteMapper;
class StoreLocationsLocalDataSource;
class LocationsRemoteDataSource;
class LocationsRepository;
// rootDataModule
class UserMapper;
class UserPermissionsMapper;
class FeaturesMapper;
class UserSettingsMapper;
class AccountMapper;
class AppSettingsMapper;
class AppConfirmSettingsMapper;
class NoteSettingsMapper;
class FeedbackDashboardSettingsMapper;
class UserRepository;
class ChildUserRepository;
class UserTokenLocalMapper;
class SubscriberMapper;
class ApprovalCodesMapper;
class TokenRepository;
class AuthRepository;
class SubscribersRepository;
class CategoriesRepository;
class ProvidersRepository;
class GetDefaultUserSettingsUseCase;
class ServiceRequestInfoDataMapper;
class AssetDataMapper;
class ProviderDataMapper;
class IssueFieldDataMapper;
class AuditAttachmentRemoteMapper;
// rootLogicModule
class FailureMapper;
class Validator;
class DeviceRepository;
class GetDeviceIdUseCase;
class GetDefaultUserFeaturesUseCase;
class GetDefaultPermissionsUseCase;
class GetChildProfileUseCase;
class AuthChildSubscriberUseCase;
class GetProfileUseCase;
class GetAccountDataUseCase;
class UserRoleUseCase;
class UserFeaturesUseCase;

/// The in-memory map where a child subscriber's records wait to be moved into the account.
using ProfileDiskCache = std::unordered_map<std::string, std::any>;

class RootContainer {
public:
    /// What the root object gives its root component.
    struct Values {
        http::HttpEngineFactory httpConfig;
        std::shared_ptr<DeviceProvider> deviceProvider;
        std::shared_ptr<GlobalCacheProvider> globalCacheProvider;
        std::shared_ptr<ExceptionsProvider> exceptionsProvider;
        std::shared_ptr<QorSdkDatabase> database;
        /// The host's store; none for the settings file beside the database file.
        std::shared_ptr<SettingsStore> settingsStore;
        bool enableLogging = false;
    };

    explicit RootContainer(Values values);
    ~RootContainer();
    RootContainer(const RootContainer&) = delete;
    RootContainer& operator=(const RootContainer&) = delete;

    const std::shared_ptr<QorSdkDatabase>& database() const noexcept { return values_.database; }
    bool enableLogging() const noexcept { return values_.enableLogging; }

    // rootCommonModule: settings store and views, error mapping, URL providers, shared
    // work-order mappers and sources.
    std::shared_ptr<SettingsStore> settingsStore();
    json::Json json();
    std::shared_ptr<ErrorCodeMapper> errorCodeMapper();
    std::shared_ptr<HttpExceptionMapper> httpExceptionMapper();
    std::shared_ptr<AuthSettings> authSettings();
    std::shared_ptr<UrlSettings> urlSettings();
    std::shared_ptr<ProfileSettings> profileSettings();
    std::shared_ptr<InvoicesUrlProviderDelegate> invoicesUrlProviderDelegate();
    std::shared_ptr<SubscribersUrlProviderDelegate> subscribersUrlProviderDelegate();
    std::shared_ptr<CategoriesUrlProviderDelegate> categoriesUrlProviderDelegate();
    std::shared_ptr<LocationUrlProviderDelegate> locationUrlProviderDelegate();
    std::shared_ptr<NotificationSettingsDelegate> notificationSettingsDelegate();
    std::shared_ptr<ProvidersUrlProviderDelegate> providersUrlProviderDelegate();
    std::shared_ptr<SiteAuditProviderDelegate> siteAuditProviderDelegate();
    std::shared_ptr<ProposalProviderDelegate> proposalProviderDelegate();
    std::shared_ptr<WorkOrderUrlProviderDelegate> workOrderUrlProviderDelegate();
    std::shared_ptr<AssetProviderDelegate> assetProviderDelegate();
    std::shared_ptr<UrlProvider> urlProvider();
    std::shared_ptr<const TradeMapper> tradeMapper();
    std::shared_ptr<const ValidationStatusMapper> validationStatusMapper();
    std::shared_ptr<const PriorityMapper> priorityMapper();
    std::shared_ptr<const WorkOrderMapper> workOrderMapper();
    std::shared_ptr<const NotesMapper> notesMapper();
    std::shared_ptr<const WorkOrderActivityMapper> workOrderActivityMapper();
    std::shared_ptr<const WorkOrderStatusMapper> workOrderStatusMapper();
    std::shared_ptr<const WorkOrderAttachmentRemoteMapper> workOrderAttachmentRemoteMapper();
    std::shared_ptr<const WorkOrderRemoteMapper> workOrderRemoteMapper();
    std::shared_ptr<const TradeRemoteMapper> tradeRemoteMapper();
    std::shared_ptr<const ValidationStatusRemoteMapper> validationStatusRemoteMapper();
    std::shared_ptr<const PriorityRemoteMapper> priorityRemoteMapper();
    std::shared_ptr<const WorkOrderNotesRemoteMapper> workOrderNotesRemoteMapper();
    std::shared_ptr<const WorkOrderActivityRemoteMapper> workOrderActivityRemoteMapper();
    std::shared_ptr<const FeedbackRemoteMapper> feedbackRemoteMapper();
    std::shared_ptr<const WorkOrderLocationRemoteMapper> workOrderLocationRemoteMapper();
    std::shared_ptr<WorkOrderRemoteDataSource> workOrderRemoteDataSource();
    TradeLocalMapper tradeLocalMapper();
    PriorityLocalMapper priorityLocalMapper();
    std::shared_ptr<WorkOrderLocalDataSource> workOrderLocalDataSource();

    // rootInvoicesCacheModule: the saved invoice filters.
    InvoiceFilterLocalMapper invoiceFilterLocalMapper();
    std::shared_ptr<InvoiceFiltersLocalDataSource> invoiceFiltersLocalDataSource();
    /// Serialises the saved filters' read-then-write operations of every invoice feature object.
    std::shared_ptr<AsyncMutex> invoicesFilterWriteLock();
    /// Serialises the invoice list's page loads of every invoice feature object.
    std::shared_ptr<AsyncMutex> invoicesLoadLock();

    // rootCacheModule: the signed-in user's local stores.
    std::shared_ptr<ProfileDiskCache> profileDiskCache();
    SubscriberLocalMapper subscriberLocalMapper();
    std::shared_ptr<SubsidiariesStore> subsidiariesStore();
    std::shared_ptr<SubscribersLocalDataSource> subscribersLocalDataSource();
    std::shared_ptr<CategoriesLocalDataSource> categoriesLocalDataSource();
    std::shared_ptr<ProvidersLocalDataSource> providersLocalDataSource();
    std::shared_ptr<UserLocalDataSource> userLocalDataSource();

    // rootRemoteModule: the shared HTTP client and the account's remote sources.
    std::shared_ptr<http::HttpClient> httpClient();
    std::shared_ptr<AccessTokenMapper> accessTokenMapper();
    std::shared_ptr<RefreshTokenRemoteDataSource> refreshTokenRemoteDataSource();
    std::shared_ptr<AuthRemoteDataSource> authRemoteDataSource();
    UserProfileRemoteMapper userProfileRemoteMapper();
    UserPermissionsRemoteMapper userPermissionsRemoteMapper();
    FeaturesRemoteMapper featuresRemoteMapper();
    AppSettingsRemoteMapper appSettingsRemoteMapper();
    AppConfirmSettingsRemoteMapper appConfirmSettingsRemoteMapper();
    FeedbackDashboardSettingsRemoteMapper feedbackDashboardSettingsRemoteMapper();
    NoteSettingsRemoteMapper noteSettingsRemoteMapper();
    InvoicesCommonDataRemoteMapper invoicesCommonDataRemoteMapper();
    std::shared_ptr<UserRemoteDataSource> userRemoteDataSource();
    AssetsRemoteMapper assetsRemoteMapper();
    std::shared_ptr<AssetRemoteDataSource> assetRemoteDataSource();
    std::shared_ptr<const WorkOrderStatusRemoteMapper> workOrderStatusRemoteMapper();

    // rootSubscribersRemoteModule: the subsidiaries, trades and note addresses.
    SubscriberRemoteMapper subscriberRemoteMapper();
    std::shared_ptr<SubscribersRemoteDataSource> subscribersRemoteDataSource();

    // rootGlCodeRemoteModule: the GL and approval codes.
    ApprovalCodesRemoteMapper approvalCodesRemoteMapper();
    std::shared_ptr<GlCodesRemoteDataSource> glCodesRemoteDataSource();

    // rootCategoriesRemoteModule: the categories.
    std::shared_ptr<CategoriesRemoteDataSource> categoriesRemoteDataSource();

    // rootProvidersModule: the service providers.
    std::shared_ptr<const ProviderRemoteMapper> providerRemoteMapper();
    std::shared_ptr<ProvidersRemoteDataSource> providersRemoteDataSource();

    // rootLocationsModule: locations, districts, location notes and store locations.
    std::shared_ptr<const LocationsRemoteMapper> locationsRemoteMapper();
    std::shared_ptr<const DistrictsRemoteMapper> districtsRemoteMapper();
    std::shared_ptr<const LocationsMapper> locationsMapper();
    std::shared_ptr<const NotesRemoteMapper> notesRemoteMapper();
    std::shared_ptr<const locations::NotesMapper> locationNotesMapper();
    std::shared_ptr<StoreLocationsLocalDataSource> storeLocationsLocalDataSource();
    std::shared_ptr<LocationsRemoteDataSource> locationsRemoteDataSource();
    std::shared_ptr<LocationsRepository> locationsRepository();

    // rootDataModule: the shared repositories and data mappers.
    UserMapper userMapper();
    UserPermissionsMapper userPermissionsMapper();
    FeaturesMapper featuresMapper();
    UserSettingsMapper userSettingsMapper();
    AccountMapper accountMapper();
    AppSettingsMapper appSettingsMapper();
    AppConfirmSettingsMapper appConfirmSettingsMapper();
    NoteSettingsMapper noteSettingsMapper();
    FeedbackDashboardSettingsMapper feedbackDashboardSettingsMapper();
    SubscriberMapper subscriberMapper();
    ApprovalCodesMapper approvalCodesMapper();
    std::shared_ptr<UserTokenLocalMapper> userTokenLocalMapper();
    std::shared_ptr<GetDefaultUserSettingsUseCase> getDefaultUserSettingsUseCase();
    std::shared_ptr<TokenRepository> tokenRepository();
    std::shared_ptr<UserRepository> userRepository();
    std::shared_ptr<ChildUserRepository> childUserRepository();
    std::shared_ptr<AuthRepository> authRepository();
    std::shared_ptr<SubscribersRepository> subscribersRepository();
    std::shared_ptr<CategoriesRepository> categoriesRepository();
    std::shared_ptr<const mapper::ProviderMapper> providerMapper();
    std::shared_ptr<ProvidersRepository> providersRepository();
    /// The site-audit file records of the service, new at every request.
    std::shared_ptr<const AuditAttachmentRemoteMapper> auditAttachmentRemoteMapper();
    std::shared_ptr<const ServiceRequestInfoDataMapper> serviceRequestInfoDataMapper();
    std::shared_ptr<const AssetDataMapper> assetDataMapper();
    std::shared_ptr<const ProviderDataMapper> providerDataMapper();
    std::shared_ptr<const IssueFieldDataMapper> issueFieldDataMapper();

    // rootLogicModule: failure mapping, validation, the host's providers and the account's
    // use cases.
    std::shared_ptr<const FailureMapper> failureMapper();
    std::shared_ptr<const Validator> emptyValueValidator();
    std::shared_ptr<DeviceProvider> deviceProvider();
    std::shared_ptr<GlobalCacheProvider> globalCacheProvider();
    /// Only the authentication feature has a device repository: it passes its own.
    std::shared_ptr<GetDeviceIdUseCase> getDeviceIdUseCase(std::shared_ptr<DeviceRepository> deviceRepository);
    std::shared_ptr<GetDefaultUserFeaturesUseCase> getDefaultUserFeaturesUseCase();
    std::shared_ptr<GetDefaultPermissionsUseCase> getDefaultPermissionsUseCase();
    std::shared_ptr<GetChildProfileUseCase> getChildProfileUseCase();
    std::shared_ptr<AuthChildSubscriberUseCase> authChildSubscriberUseCase();
    std::shared_ptr<GetProfileUseCase> getProfileUseCase();
    std::shared_ptr<GetAccountDataUseCase> getAccountDataUseCase();
    std::shared_ptr<UserRoleUseCase> userRoleUseCase();
    std::shared_ptr<UserFeaturesUseCase> userFeaturesUseCase();

private:
    /// A new `T` that keeps the database alive while it lives, for objects that hold the
    /// database's query objects.
    template <class T, class... A>
    std::shared_ptr<T> overDatabase(A&&... args) {
        return std::shared_ptr<T>(new T(std::forward<A>(args)...), [database = values_.database](T* p) { delete p; });
    }

    Values values_;
    SingletonScope singletons_;
};

}  // namespace qorsdk
