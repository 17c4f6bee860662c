/*
 * Wires the account classes of the SDK to a scripted loopback server and builds the JSON that this
 * server answers with. The constructor goes from the local and remote data sources to the
 * repositories and then to the use cases, handing each the shared objects made before it, so the
 * order of its statements matters. Replies registered through serve check the refused tokens at
 * the moment of a request, so a test can refuse a token after the routes are set. The universal
 * account starts from the ordinary one and then registers some addresses again, which counts on
 * the later route winning. Afterwards a test reads back the recorded requests and the stored
 * session.
 */
#include "AccountStack.h"

#include "qorsdk/api/invoices/InvoicesState.h"
#include "qorsdk/api/workorder/WorkOrderLocation.h"
#include "qorsdk/providers/GlobalCacheProviderImpl.h"

#include <cctype>
#include <string>

#include "data/core/local/categories/CategoriesLocalDataSourceImpl.h"
#include "data/core/local/invoices/InvoiceFiltersLocalDataSourceImpl.h"
#include "data/core/local/providers/ProvidersLocalDataSourceImpl.h"
#include "data/core/local/storelocations/StoreLocationsLocalDataSourceImpl.h"
#include "data/core/local/user/SubsidiariesStoreImpl.h"
#include "data/core/local/workorder/WorkOrderLocalDataSourceImpl.h"
#include "data/core/remote/createworkorder/SubscribersRemoteDataSourceImpl.h"
#include "data/core/settings/NotSignedInException.h"
#include "db/invoice/InvoiceFilterQueries.h"
#include "providers/ExceptionsProviderImpl.h"

namespace qorsdk::test {

// The texts are pasted in without escaping, so a token must not contain quotes or backslashes. The
// lifetime is fixed at 3600.
std::string tokenJson(const std::string& token, const std::string& refresh, const std::string& type) {
    return R"({"access_token":")" + token + R"(","token_type":")" + type + R"(","refresh_token":")" + refresh +
           R"(","expires_in":3600})";
}

// The other user values are derived from the id: 42 gives the name "user42" and the subscriber
// 1042. The default setup is not checked against the list of setups, so a test can name one that
// no dashboard has.
std::string profileJson(int id, bool universal, const std::vector<int>& setups, int defaultSetup, bool isDashboard) {
    std::string dashboards;
    // The comma goes before each entry but the first, so no setups give an empty array. The
    // parentheses are needed because ?: binds more weakly than +, and the std::string because two
    // character pointers cannot be added.
    for (int setup : setups)
        dashboards += (dashboards.empty() ? "" : ",") + std::string(R"({"SetupId":)") + std::to_string(setup) +
                      R"(,"Name":"Setup )" + std::to_string(setup) + R"("})";
    return R"({"UserProfile":{"UserId":)" + std::to_string(id) + R"(,"UserName":"user)" + std::to_string(id) +
           R"(","FullName":"User )" + std::to_string(id) + R"(","Email":"u)" + std::to_string(id) +
           R"(@example.com","Roles":[1,9],"Dashboards":[)" + dashboards + R"(],"IsRedirectToDashboard":)" +
           (isDashboard ? "true" : "false") + R"(,"IsUniversalUser":)" + (universal ? "true" : "false") +
           R"(,"SubscriberId":)" + std::to_string(id + 1000) + R"(,"DefaultQoUserSetupId":)" +
           std::to_string(defaultSetup) + "}}";
}

// An empty list of ids gives "[]", a valid answer without subsidiaries.
std::string subsidiariesJson(const std::vector<int>& ids) {
    std::string out;
    for (int id : ids)
        out += (out.empty() ? "" : ",") + std::string(R"({"Id":)") + std::to_string(id) + R"(,"ShortName":"Sub )" +
               std::to_string(id) + R"(","Description":"Subsidiary )" + std::to_string(id) + R"("})";
    return "[" + out + "]";
}

// The base and the members with initializers in the header (dir, db, profileSettings, childData)
// are ready before this body runs. There db must stay below dir, whose path it opens.
AccountStack::AccountStack(bool enableLogging) : HttpStack(enableLogging) {
    useServerAsBase();
    // Made before the remote data sources, since all of them are given this mapper; further down
    // the pointer would still be null when it is passed on.
    httpExceptionMapper = std::make_shared<HttpExceptionMapper>(errorCodeMapper, std::make_shared<ExceptionsProviderImpl>());

    // One object serves the subsidiaries store, the user repository and the subscribers
    // repository, so all three work on the same local source.
    subscribersLocal = std::make_shared<SubscribersLocalDataSourceImpl>(db->queries<SubsidiariesQueries>(),
                                                                        SubscriberLocalMapper{});
    userLocal = std::make_shared<UserLocalDataSourceImpl>(store, profileSettings, db,
                                                          std::make_shared<SubsidiariesStoreImpl>(subscribersLocal),
                                                          childData);
    invoiceFiltersLocal = std::make_shared<InvoiceFiltersLocalDataSourceImpl>(db->queries<InvoiceFilterQueries>(),
                                                                              InvoiceFilterLocalMapper{});
    categoriesLocal = std::make_shared<CategoriesLocalDataSourceImpl>();
    providersLocal = std::make_shared<ProvidersLocalDataSourceImpl>(db->queries<ProviderLocalQueries>());
    storeLocationsLocal = std::make_shared<StoreLocationsLocalDataSourceImpl>(db->queries<StoreLocationLocalQueries>());
    workOrderLocal = std::make_shared<WorkOrderLocalDataSourceImpl>(
        db->queries<WeatherTypeLocalQueries>(), db->queries<PriorityLocalQueries>(), db->queries<TradeLocalQueries>(),
        TradeLocalMapper{}, PriorityLocalMapper{});

    // Shared by the user repository and the child user repository, so both send through the same
    // client.
    userRemote = std::make_shared<UserRemoteDataSourceImpl>(client, urlProvider, httpExceptionMapper);
    userRepository = std::make_shared<UserRepositoryImpl>(
        authSettings, profileSettings, userLocal, subscribersLocal, userRemote, UserMapper{}, UserPermissionsMapper{},
        FeaturesMapper{}, UserSettingsMapper{}, SubscriberMapper{}, AccountMapper{}, AppSettingsMapper{},
        AppConfirmSettingsMapper{}, NoteSettingsMapper{}, invoiceFiltersLocal, categoriesLocal, providersLocal,
        storeLocationsLocal, FeedbackDashboardSettingsMapper{}, workOrderLocal,
        std::make_shared<GlobalCacheProviderImpl>(), db);
    childUserRepository = std::make_shared<ChildUserRepositoryImpl>(userLocal, userRemote);

    // The same authSettings goes to the sign-in source, the token mapper and both token
    // repositories. It is also what signInJwt writes and storedSession reads, so a test sees the
    // session that these classes use.
    authRemote = std::make_shared<AuthRemoteDataSourceImpl>(urlProvider, client, httpExceptionMapper,
                                                            std::make_shared<AccessTokenMapper>(), authSettings);
    refreshRemote = std::make_shared<RefreshTokenRemoteDataSourceImpl>(urlProvider, client, httpExceptionMapper, deviceProvider);
    tokenMapper = std::make_shared<UserTokenLocalMapper>(authSettings);
    authRepository = std::make_shared<AuthRepositoryImpl>(authRemote, authSettings, tokenMapper);
    tokenRepository = std::make_shared<TokenRepositoryImpl>(authSettings, refreshRemote, tokenMapper);
    subscribersRepository = std::make_shared<SubscribersRepositoryImpl>(
        nullptr, std::make_shared<SubscribersRemoteDataSourceImpl>(client, urlProvider, SubscriberRemoteMapper{}, httpExceptionMapper),
        subscribersLocal, SubscriberMapper{}, ApprovalCodesMapper{});

    // The use cases build on each other: the child profile feeds the child sign-in, that and
    // getProfile feed getAccountData, and refreshAccountData comes last because it takes
    // getAccountData and userFeatures.
    getChildProfile = std::make_shared<GetChildProfileUseCase>(childUserRepository);
    authChildSubscriber = std::make_shared<AuthChildSubscriberUseCase>(getChildProfile, authRepository, userRepository,
                                                                       deviceProvider);
    getProfile = std::make_shared<GetProfileUseCase>(userRepository, subscribersRepository);
    getAccountData = std::make_shared<GetAccountDataUseCase>(getProfile, authChildSubscriber, userRepository,
                                                             authRepository, tokenRepository, deviceProvider);
    userFeatures = std::make_shared<UserFeaturesUseCase>(
        userRepository, std::make_shared<UserRoleUseCase>(userRepository), std::make_shared<GetDefaultUserFeaturesUseCase>(),
        std::make_shared<GetDefaultUserSettingsUseCase>(), std::make_shared<GetDefaultPermissionsUseCase>());
    refreshAccountData = std::make_shared<RefreshAccountDataUseCase>(getAccountData, userFeatures, userRepository,
                                                                     authRepository);
}

void AccountStack::serve(const std::string& method, const std::string& path, ScriptedReply reply) {
    // The reply is copied into the handler and given out unchanged each time. The refusal is
    // looked up per request through this, so refuse also affects routes registered earlier.
    server.route(method, path, [this, reply](const RecordedRequest& r) { return unlessRefused(r, reply); });
}

// The value is compared with the whole Authorization header, so it must include the scheme and not
// the token alone. Nothing takes a value out again; refusing it twice changes nothing.
void AccountStack::refuse(std::string authorization) {
    std::lock_guard lock(refusedMutex_);
    refused_.insert(std::move(authorization));
}

ScriptedReply AccountStack::unlessRefused(const RecordedRequest& request, ScriptedReply reply) const {
    const auto authorization = request.header("Authorization");
    // The lock covers the set because a route handler may read it while the test adds a value.
    std::lock_guard lock(refusedMutex_);
    // A request without the header is never refused.
    if (authorization && refused_.count(*authorization) > 0)
        return ScriptedReply::json(R"({"errorCode":"401","errorMessage":"token expired"})", 401);
    return reply;
}

void AccountStack::serveOrdinaryAccount() {
    serveProfileEndpoints();
    serve("POST", kJwtToken, ScriptedReply::json(tokenJson("NEW-AT", "NEW-RT")));
    serve("POST", kOAuthToken, ScriptedReply::json(tokenJson("NEW-OAT", "NEW-ORT")));
}

// The setup ids 10 and 11 in these replies and paths come from the default arguments of
// profileJson. Changing them there means changing them here too.
void AccountStack::serveProfileEndpoints() {
    serve("GET", kProfile, ScriptedReply::json(profileJson(42, false)));
    serve("GET", kPermissions, ScriptedReply::json(R"({"SiteAudit":true,"EnableSiteAudit":false,"EditWorkOrder":true})"));
    serve("GET", kFeatures, ScriptedReply::json(R"({"Features":["Proposals","PushNotifications"]})"));
    // Setup 11 carries only its id, so loading also has to cope with settings whose keys are
    // absent.
    serve("POST", kRequestSetup, ScriptedReply::json(R"([{"SetupId":10,"HidePriority":true},{"SetupId":11}])"));
    serve("POST", kRequestSetupConfirm, ScriptedReply::json(R"([{"SetupId":10,"ShowRecipients":true},{"SetupId":11}])"));
    serve("GET", std::string(kNoteSetup) + "/10", ScriptedReply::json(R"({"SetupId":10,"MaskEmail":true})"));
    serve("GET", std::string(kNoteSetup) + "/11", ScriptedReply::json(R"({"SetupId":11,"MaskPhone":true})"));
    // Only setup 10, the default one, has a feedback answer here. A profile with another default
    // setup needs a route of its own.
    serve("GET", std::string(kFeedbackSetup) + "/10",
          ScriptedReply::json(R"({"EnableFeedback":true,"AnsweringCustomQuestionOptional":true,)"
                              R"("CategoriesToExclude":[{"Id":1,"Name":"Plumbing"}]})"));
    serve("GET", kInvoicesCommonData, ScriptedReply::json(R"({"IsMliUser":true,"IsTaxValidationEnabled":true})"));
    serve("GET", kSamlLogout, ScriptedReply::json(R"({"RedirectUrl":"https://idp.example/logout"})"));
}

void AccountStack::serveUniversalAccount(const std::vector<int>& subsidiaries) {
    // Has to come first: it supplies the answers that both kinds of account share, and the calls
    // below then replace the profile, the token and the setup answers.
    serveOrdinaryAccount();
    // The profile of whoever the request's token stands for: a child token ("CHILD-<id>")
    // gives the subsidiary's user, any other the universal account's own.
    server.route("GET", kProfile, [this](const RecordedRequest& r) {
        const std::string authorization = r.header("Authorization").value_or("");
        const auto at = authorization.find("CHILD-");
        // A missing header ends up here as well, since it was turned into an empty text. The
        // universal user 7 has no dashboards and the default setup 0.
        if (at == std::string::npos) return unlessRefused(r, ScriptedReply::json(profileJson(7, true, {}, 0)));
        // Skips the six characters of "CHILD-": for "Bearer CHILD-5", at is 7 and the text from 13
        // on is "5". A negative id works too, but text that does not start with a number makes
        // stoi throw.
        const int child = std::stoi(authorization.substr(at + 6));
        // This lookup and the next read the containers without a lock, which is why they have to
        // be filled before the requests start.
        const auto setup = childDefaultSetup.find(child);
        const bool dashboard = childIsDashboard.count(child) > 0;
        // Child 5 becomes user 905 with the subscriber 1905. An entry in childDefaultSetup changes
        // only the default setup; the list of dashboards stays at 57.
        return unlessRefused(r, ScriptedReply::json(profileJson(900 + child, false, {57},
                                                                setup == childDefaultSetup.end() ? 57 : setup->second,
                                                                dashboard)));
    });
    serve("GET", kSubsidiaries, ScriptedReply::json(subsidiariesJson(subsidiaries)));
    // The first letter is left out of the search text so that the key is found with a small or a
    // capital S.
    server.route("POST", kJwtToken, [this](const RecordedRequest& r) {
        // A child-subscriber sign-in names the subsidiary; a renewal does not.
        const auto at = r.body.find("ubsidiary");
        if (at == std::string::npos) return ScriptedReply::json(tokenJson("NEW-AT", "NEW-RT"));
        std::string id;
        // Collects the digits and minus signs from the colon after the key to the end of the body.
        // The id therefore has to be the last number there: digits of a later field would be
        // appended to it.
        for (std::size_t i = r.body.find(':', at) + 1; i < r.body.size(); ++i)
            if (std::isdigit(static_cast<unsigned char>(r.body[i])) || r.body[i] == '-') id += r.body[i];
        // Puts the id into the token itself. The profile route above reads it back from the
        // Authorization header, so the server needs no memory of which child is signed in.
        return unlessRefused(r, ScriptedReply::json(tokenJson("CHILD-" + id, "CHILD-RT-" + id)));
    });
    // Replaces the ordinary answer for the setups 10 and 11, because a child's profile lists only
    // setup 57.
    serve("POST", kRequestSetup, ScriptedReply::json(R"([{"SetupId":57,"HidePriority":true}])"));
    serve("POST", kRequestSetupConfirm, ScriptedReply::json(R"([{"SetupId":57,"ShowRecipients":true}])"));
    serve("GET", std::string(kNoteSetup) + "/57", ScriptedReply::json(R"({"SetupId":57,"MaskMoney":true})"));
    serve("GET", std::string(kFeedbackSetup) + "/57", ScriptedReply::json(R"({"EnableFeedback":true})"));
}

std::vector<std::string> AccountStack::calls() const {
    std::vector<std::string> out;
    for (const auto& r : server.requests()) out.push_back(r.method + " " + r.path);
    return out;
}

// The path has to match in full: asking for kNoteSetup does not find the requests to kNoteSetup +
// "/10".
std::vector<RecordedRequest> AccountStack::requestsTo(const std::string& path) const {
    std::vector<RecordedRequest> out;
    for (auto& r : server.requests())
        if (r.path == path) out.push_back(r);
    return out;
}

std::optional<AccessTokenLocal> AccountStack::storedSession() const {
    // Only the not-signed-in case becomes an empty result; any other exception reaches the test.
    try {
        return authSettings->accessToken();
    } catch (const NotSignedInException&) {
        return std::nullopt;
    }
}

void AccountStack::signInJwt(const std::string& token, const std::string& refresh) {
    // The values go by position: current token, type and refresh token, the kind, then the
    // parent's token, refresh token and type. The parent group has a different order, and swapped
    // texts would still compile.
    authSettings->updateAccessToken(
        AccessTokenLocal{token, "Bearer", refresh, AccessTokenType::JWT, token, refresh, "Bearer"});
}

}  // namespace qorsdk::test
