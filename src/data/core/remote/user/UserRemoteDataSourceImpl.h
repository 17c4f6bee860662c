/*
 * Declares the implementation of the user data source that talks to the service over HTTP. The
 * constructor receives the client, the URL provider, the failure mapper and one mapper per kind of
 * answer, and the operations combine them: address, request, decoded answer, mapped data. The
 * mappers are held by value, which is why their full headers are included here.
 */
#pragma once
#include <memory>

#include "data/core/providers/UrlProvider.h"
#include "data/core/remote/errors/HttpExceptionMapper.h"
#include "data/datasources/remote/user/UserRemoteDataSource.h"
#include "data/mapper/account/AppConfirmSettingsRemoteMapper.h"
#include "data/mapper/account/AppSettingsRemoteMapper.h"
#include "data/mapper/account/FeaturesRemoteMapper.h"
#include "data/mapper/account/FeedbackDashboardSettingsRemoteMapper.h"
#include "data/mapper/account/InvoicesCommonDataRemoteMapper.h"
#include "data/mapper/account/NoteSettingsRemoteMapper.h"
#include "data/mapper/account/UserPermissionsRemoteMapper.h"
#include "data/mapper/account/UserProfileRemoteMapper.h"
#include "qorsdk/http/HttpClient.h"

namespace qorsdk {

/// Each operation reads its address from the URL provider at the moment of the call, sends one
/// request through the shared client (whose plug-ins add the session's headers and renew an
/// expired token), reads and maps the answer, and raises what the HTTP failure mapping makes of
/// any failure on the way. Keeps no state.
class UserRemoteDataSourceImpl final : public UserRemoteDataSource {
public:
    // The defaulted mappers let a caller pass only the three shared collaborators. Since the
    // defaults can only be left out from the end, replacing a later mapper means passing the
    // earlier ones too.
    UserRemoteDataSourceImpl(std::shared_ptr<http::HttpClient> client, std::shared_ptr<UrlProvider> urlProvider,
                             std::shared_ptr<HttpExceptionMapper> httpExceptionMapper,
                             UserProfileRemoteMapper userProfileRemoteMapper = {},
                             UserPermissionsRemoteMapper userPermissionsRemoteMapper = {},
                             FeaturesRemoteMapper featuresRemoteMapper = {},
                             AppSettingsRemoteMapper appSettingsRemoteMapper = {},
                             AppConfirmSettingsRemoteMapper appConfirmSettingsRemoteMapper = {},
                             NoteSettingsRemoteMapper noteSettingsRemoteMapper = {},
                             InvoicesCommonDataRemoteMapper invoicesCommonDataRemoteMapper = {},
                             FeedbackDashboardSettingsRemoteMapper feedbackDashboardSettingsRemoteMapper = {});

    // These operations are member coroutines and reach the collaborators through `this`, so the
    // data source has to stay alive until a started task has finished.
    Task<UserData> getProfile() override;
    Task<UserPermissionsData> getUserPermissions() override;
    Task<FeaturesData> getFeatures() override;
    Task<FeedbackDashboardSettingsData> getFeedbackDashboardSettings(std::int32_t setupId) override;
    // Gives 0 when the answer holds no setup id. The order of the arguments matters, as they
    // become consecutive path segments.
    Task<std::int32_t> getDashboardId(std::int32_t first, std::int32_t second) override;
    // The ids travel in the body of a POST, although this only reads; an empty list still causes a
    // request.
    Task<std::vector<AppSettingsData>> getAppSettings(std::vector<std::int32_t> setupIds) override;
    Task<std::vector<AppConfirmSettingsData>> getAppConfirmSettings(std::vector<std::int32_t> setupIds) override;
    Task<NoteSettingsData> getNoteSettings(std::int32_t setupId) override;
    Task<InvoicesSettingsData> getInvoicesSettings() override;
    // Gives an empty text when the answer holds no redirect address.
    Task<std::string> getUrlForSamlLogout() override;

private:
    // Shared ownership keeps the client, the provider and the failure mapper alive for as long as
    // this object exists, whoever else lets go of them.
    std::shared_ptr<http::HttpClient> client_;
    std::shared_ptr<UrlProvider> urlProvider_;
    std::shared_ptr<HttpExceptionMapper> httpExceptionMapper_;
    UserProfileRemoteMapper userProfileRemoteMapper_;
    UserPermissionsRemoteMapper userPermissionsRemoteMapper_;
    FeaturesRemoteMapper featuresRemoteMapper_;
    AppSettingsRemoteMapper appSettingsRemoteMapper_;
    AppConfirmSettingsRemoteMapper appConfirmSettingsRemoteMapper_;
    NoteSettingsRemoteMapper noteSettingsRemoteMapper_;
    InvoicesCommonDataRemoteMapper invoicesCommonDataRemoteMapper_;
    FeedbackDashboardSettingsRemoteMapper feedbackDashboardSettingsRemoteMapper_;
};

}  // namespace qorsdk
