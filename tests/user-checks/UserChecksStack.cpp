/*
 * Builds the checks, queries and interactors over a recording view of the account stack's user
 * repository, and fills the database behind it. A store step scripts the server's answer first and
 * then runs the matching load to its end, so the data takes the path of a real load. The loads run
 * on the inner repository, which keeps them out of the recording: the log holds only what the
 * objects under test do. The signed-in flag is set separately from the stored data, so tests can
 * combine the two freely.
 */
#include "UserChecksStack.h"

#include "exceptions/FailureMapperImpl.h"
#include "exceptions/auth/UniversalUserExceptionMapper.h"

namespace qorsdk::test {

namespace {

// JSON needs the words true and false; std::to_string on a bool would give 1 or 0.
std::string flag(bool value) { return value ? "true" : "false"; }

std::string list(const std::vector<int>& ids) {
    std::string out;
    // The text is empty only before the first id, so that id gets no comma: {9, 23} becomes
    // [9,23], and no ids give [].
    for (int id : ids) out += (out.empty() ? "" : ",") + std::to_string(id);
    return "[" + out + "]";
}

// One settings record of `setupId` with the members `json` (an object, possibly "{}").
std::string withSetupId(int setupId, const std::string& json) {
    // Cuts off the outer braces by position, so the text must begin with { and end with }, without
    // spaces around them. "{}" leaves an empty string.
    const std::string members = json.substr(1, json.size() - 2);
    // The comma is written only if members follow: setup 10 with {"MaskEmail":true} gives
    // {"SetupId":10,"MaskEmail":true}, and with "{}" it gives {"SetupId":10}.
    return R"({"SetupId":)" + std::to_string(setupId) + (members.empty() ? "" : ",") + members + "}";
}

}  // namespace

UserChecksStack::UserChecksStack() {
    // Has to come first, as the objects below are handed this pointer. The wrapped repository
    // belongs to the base, which is fully constructed before this body runs.
    recording = std::make_shared<RecordingUserRepository>(userRepository);
    userRole = std::make_shared<UserRoleUseCase>(recording);
    const auto defaultPermissions = std::make_shared<GetDefaultPermissionsUseCase>();
    const auto defaultAppSettings = std::make_shared<GetDefaultAppSettingsUseCase>();
    features = std::make_shared<UserFeaturesUseCase>(recording, userRole, std::make_shared<GetDefaultUserFeaturesUseCase>(),
                                                     std::make_shared<GetDefaultUserSettingsUseCase>(), defaultPermissions);
    permissions = std::make_shared<UserPermissionsUseCase>(recording, defaultPermissions);
    allDashboardSettings = std::make_shared<GetAllDashboardSettingsUseCase>(
        recording, defaultAppSettings, std::make_shared<GetDefaultAppConfirmSettingsUseCase>(),
        std::make_shared<GetDefaultNoteSettingsUseCase>());
    // The yes/no settings are answered from the combined dashboard settings, while the settings
    // with a value go to the repository directly.
    appSettings = std::make_shared<AppSettingsUseCase>(allDashboardSettings);
    appSettingsWithValue = std::make_shared<AppSettingsWithValueUseCase>(recording, defaultAppSettings);

    const auto failureMapper = std::make_shared<FailureMapperImpl>();
    // Kept as a member and shared with the clearing step, so a test can put something in before a
    // sign-out and look at the same cache afterwards.
    cache = std::make_shared<BasicGlobalCacheProviderImpl<PagingState, Place>>();
    auto clear = std::make_shared<BasicClearUserDataUseCase<PagingState, Place>>(recording, cache);
    auto refresh = std::make_shared<RefreshAccountDataUseCase>(getAccountData, features, recording, authRepository);
    authorizedUser = std::make_shared<AuthorizedUserInteractor>(
        recording, features, failureMapper, std::make_shared<UniversalUserExceptionMapper>(failureMapper), clear,
        authChildSubscriber, refresh);
    unauthorizedUser = std::make_shared<UnauthorizedUserInteractor>(recording, failureMapper);
    userAccess = std::make_shared<UserAccessInteractor>(failureMapper, permissions, features, appSettings,
                                                        appSettingsWithValue, recording, allDashboardSettings);
}

void UserChecksStack::storeProfile(const ProfileFixture& p) {
    // Members the fixture does not cover are fixed or derived: the dashboards are setups 10 and 11
    // for any user, and the subscriber id is the user id plus 1000, so the default user 42 has
    // subscriber 1042.
    serve("GET", kProfile,
          ScriptedReply::json(R"({"UserProfile":{"UserId":)" + std::to_string(p.id) + R"(,"UserName":"user",)" +
                              R"("Roles":)" + list(p.roles) + R"(,"Dashboards":[{"SetupId":10},{"SetupId":11}],)" +
                              R"("IsRedirectToDashboard":)" + flag(p.isDashboard) + R"(,"IsUniversalUser":)" +
                              flag(p.universal) + R"(,"AccountPayableManager":)" + flag(p.isAccountPayableManager) +
                              R"(,"IsMLPUser":)" + flag(p.isMlpUser) + R"(,"EulaSigned":)" + flag(p.eulaSigned) +
                              R"(,"SubscriberId":)" + std::to_string(p.id + 1000) + R"(,"DefaultQoUserSetupId":)" +
                              std::to_string(p.defaultSetup) + "}}"));
    runTask(userRepository->loadProfile());
}

void UserChecksStack::storeFeatures(const std::vector<std::string>& keys) {
    std::string out;
    // The keys go in unescaped, so they must not contain quotes. Two keys A and B give "A","B"; an
    // empty list still serves an answer, with an empty array.
    for (const std::string& key : keys) out += (out.empty() ? "\"" : ",\"") + key + "\"";
    serve("GET", kFeatures, ScriptedReply::json(R"({"Features":[)" + out + "]}"));
    runTask(userRepository->loadFeatures());
}

void UserChecksStack::storePermissions(const std::string& json) {
    // The text is served unchanged, so a test decides the whole answer, "{}" included.
    serve("GET", kPermissions, ScriptedReply::json(json));
    runTask(userRepository->loadPermissions());
}

void UserChecksStack::storeInvoiceSettings(bool isMliUser) {
    serve("GET", kInvoicesCommonData, ScriptedReply::json(R"({"IsMliUser":)" + flag(isMliUser) + "}"));
    runTask(userRepository->loadInvoicesSettings());
}

void UserChecksStack::storeFeedbackSettings(int setupId, const std::string& json) {
    // The setup id is part of the path, and the load below must use the same id to reach this
    // answer.
    serve("GET", std::string(kFeedbackSetup) + "/" + std::to_string(setupId), ScriptedReply::json(json));
    runTask(userRepository->loadFeedbackDashboardSettings(setupId));
}

void UserChecksStack::storeDashboardSettings(const std::map<int, std::string>& app,
                                             const std::map<int, std::string>& confirm,
                                             const std::map<int, std::string>& note) {
    // Clears all three parts first; otherwise a setup left out of the new maps would keep its
    // earlier settings.
    runTask(userRepository->deleteAllAppSettings());
    runTask(userRepository->deleteAllAppConfirmSettings());
    runTask(userRepository->deleteAllNoteSettings());
    std::vector<std::int32_t> appIds, confirmIds, noteIds;
    std::string appJson, confirmJson;
    // The id list and the JSON array grow together, so the ids asked for below are the ones the
    // answer contains.
    for (const auto& [id, json] : app) {
        appIds.push_back(id);
        appJson += (appJson.empty() ? "" : ",") + withSetupId(id, json);
    }
    for (const auto& [id, json] : confirm) {
        confirmIds.push_back(id);
        confirmJson += (confirmJson.empty() ? "" : ",") + withSetupId(id, json);
    }
    for (const auto& [id, json] : note) {
        noteIds.push_back(id);
        // Note settings are answered by one GET per setup, so each reply is scripted here, while
        // app and confirm settings each travel as one array in a POST reply.
        serve("GET", std::string(kNoteSetup) + "/" + std::to_string(id), ScriptedReply::json(withSetupId(id, json)));
    }
    // The replies must be in place before the add calls below, which fetch them. An empty map
    // gives "[]" and an empty id list.
    serve("POST", kRequestSetup, ScriptedReply::json("[" + appJson + "]"));
    serve("POST", kRequestSetupConfirm, ScriptedReply::json("[" + confirmJson + "]"));
    runTask(userRepository->addAppSettings(appIds));
    runTask(userRepository->addAppConfirmSettings(confirmIds));
    runTask(userRepository->addNoteSettings(noteIds));
}

// Changes only the flag, and neither stores nor removes an account, so a signed-out stack with a
// stored account is possible.
void UserChecksStack::setSignedIn(bool signedIn) { authSettings->setIsAuthorized(signedIn); }

}  // namespace qorsdk::test
