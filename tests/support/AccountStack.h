#pragma once
// The account load over a loopback server: the real HTTP stack, a real database file, every
// store, data source, repository and use case of the account, and the answers of a service
// for an ordinary and a universal account.
#include <chrono>
#include <exception>
#include <map>
#include <set>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "HttpStack.h"
#include "LoopHelpers.h"
#include "TemporaryDirectory.h"
#include "local/LocalTestSupport.h"
#include "data/core/local/createworkorder/SubscribersLocalDataSourceImpl.h"
#include "data/core/local/user/UserLocalDataSourceImpl.h"
#include "data/core/remote/auth/AuthRemoteDataSourceImpl.h"
#include "data/core/remote/auth/RefreshTokenRemoteDataSourceImpl.h"
#include "data/core/remote/errors/HttpExceptionMapper.h"
#include "data/core/remote/user/UserRemoteDataSourceImpl.h"
#include "data/repositories/AuthRepositoryImpl.h"
#include "data/repositories/ChildUserRepositoryImpl.h"
#include "data/repositories/TokenRepositoryImpl.h"
#include "data/repositories/UserRepositoryImpl.h"
#include "data/repositories/createworkorder/SubscribersRepositoryImpl.h"
#include "db/QorSdkDatabase.h"
#include "domain/usecase/account/GetAccountDataUseCase.h"
#include "domain/usecase/account/RefreshAccountDataUseCase.h"
#include "domain/usecase/account/UserFeaturesUseCase.h"

namespace qorsdk::test {

inline constexpr const char* kProfile = "/users/current/profile";
inline constexpr const char* kPermissions = "/applicationaccess";
inline constexpr const char* kFeatures = "/users/features";
inline constexpr const char* kRequestSetup = "/dashboardsettings/requestsetup";
inline constexpr const char* kRequestSetupConfirm = "/dashboardsettings/requestsetupconfirm";
inline constexpr const char* kNoteSetup = "/dashboardsettings/notesetup";
inline constexpr const char* kFeedbackSetup = "/dashboardsettings/feedbacksetup";
inline constexpr const char* kSetupGeneral = "/dashboardsettings/setupgeneral";
inline constexpr const char* kInvoicesCommonData = "/invoices/commondata";
inline constexpr const char* kSamlLogout = "/saml/logout";
inline constexpr const char* kSubsidiaries = "/subscribers/current/subsidiaries";
inline constexpr const char* kJwtToken = "/auth/jwt/token";
inline constexpr const char* kOAuthToken = "/auth/oauth/token";

/// A token answer.
std::string tokenJson(const std::string& token, const std::string& refresh, const std::string& type = "Bearer");

/// A profile answer: user `id`, universal or not, the given setups as dashboards, the default
/// setup and whether the user is redirected to a dashboard.
std::string profileJson(int id, bool universal, const std::vector<int>& setups = {10, 11}, int defaultSetup = 10,
                        bool isDashboard = false);

/// The subsidiaries answer for the given ids ("Sub <id>" as name).
std::string subsidiariesJson(const std::vector<int>& ids);

struct AccountStack : HttpStack {
    explicit AccountStack(bool enableLogging = false);

    /// Answers every profile endpoint for an ordinary account (user 42, setups 10 and 11,
    /// default setup 10) and the token endpoints.
    void serveOrdinaryAccount();
    /// The profile endpoints of serveOrdinaryAccount, without the token endpoints.
    void serveProfileEndpoints();
    /// Answers the endpoints of a universal account (user 7) with the given subsidiaries, and
    /// those of each subsidiary after a switch (user 900, setup 57).
    void serveUniversalAccount(const std::vector<int>& subsidiaries);
    /// Answers `method` requests to `path` with `reply`, every time.
    void serve(const std::string& method, const std::string& path, ScriptedReply reply);
    /// From now on the served addresses answer 401 to a request authorized with
    /// `authorization`: a token the service no longer takes.
    void refuse(std::string authorization);

    /// Of each child subscriber (by id) that differs from the rest: the default setup (57
    /// otherwise) and whether its user is redirected to a dashboard (not otherwise). A child's
    /// user has the id 900 + the subscriber id. Set before the requests are made.
    std::map<int, int> childDefaultSetup;
    std::set<int> childIsDashboard;

    /// "METHOD path" of every request, in arrival order.
    std::vector<std::string> calls() const;
    /// The requests that reached `path`, in arrival order.
    std::vector<RecordedRequest> requestsTo(const std::string& path) const;
    /// The token set stored now, or none.
    std::optional<AccessTokenLocal> storedSession() const;
    /// Stores a JWT session of the universal account's own token (parent = current).
    void signInJwt(const std::string& token = "PAT", const std::string& refresh = "PRT");

    TemporaryDirectory dir;
    std::shared_ptr<QorSdkDatabase> db = QorSdkDatabase::inDirectory(dir.path());
    std::shared_ptr<ProfileSettingsImpl> profileSettings = std::make_shared<ProfileSettingsImpl>(store);
    std::shared_ptr<HttpExceptionMapper> httpExceptionMapper;

    std::shared_ptr<SubscribersLocalDataSourceImpl> subscribersLocal;
    std::shared_ptr<ProfileDiskCache> childData = std::make_shared<ProfileDiskCache>();
    std::shared_ptr<UserLocalDataSourceImpl> userLocal;
    std::shared_ptr<InvoiceFiltersLocalDataSource> invoiceFiltersLocal;
    std::shared_ptr<CategoriesLocalDataSource> categoriesLocal;
    std::shared_ptr<ProvidersLocalDataSource> providersLocal;
    std::shared_ptr<StoreLocationsLocalDataSource> storeLocationsLocal;
    std::shared_ptr<WorkOrderLocalDataSource> workOrderLocal;

    std::shared_ptr<UserRemoteDataSourceImpl> userRemote;
    std::shared_ptr<UserRepositoryImpl> userRepository;
    std::shared_ptr<ChildUserRepositoryImpl> childUserRepository;

    std::shared_ptr<AuthRemoteDataSourceImpl> authRemote;
    std::shared_ptr<RefreshTokenRemoteDataSourceImpl> refreshRemote;
    std::shared_ptr<UserTokenLocalMapper> tokenMapper;
    std::shared_ptr<AuthRepositoryImpl> authRepository;
    std::shared_ptr<TokenRepositoryImpl> tokenRepository;
    std::shared_ptr<SubscribersRepositoryImpl> subscribersRepository;

    std::shared_ptr<GetChildProfileUseCase> getChildProfile;
    std::shared_ptr<AuthChildSubscriberUseCase> authChildSubscriber;
    std::shared_ptr<GetProfileUseCase> getProfile;
    std::shared_ptr<GetAccountDataUseCase> getAccountData;
    std::shared_ptr<UserFeaturesUseCase> userFeatures;
    std::shared_ptr<RefreshAccountDataUseCase> refreshAccountData;

private:
    // `reply`, or a refusal when `request` is authorized with a refused value.
    ScriptedReply unlessRefused(const RecordedRequest& request, ScriptedReply reply) const;

    mutable std::mutex refusedMutex_;
    std::set<std::string> refused_;
};

}  // namespace qorsdk::test
