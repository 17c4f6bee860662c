// The profile endpoints over a loopback server: the request of every operation, the mapping of
// the answers and the failures.
#include <gtest/gtest.h>

#include <functional>

#include "AccountStack.h"
#include "domain/exceptions/CoreException.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace user_remote_data_source_test {

using namespace qorsdk;
using test::AccountStack;
using test::ScriptedReply;

namespace {

// Signs in and nothing more, so no profile or settings are stored and the data source is tested by
// itself. Each test scripts an answer on the loopback server, runs one operation and compares
// either the request that arrived or the record that came back.
class UserRemote : public ::testing::Test {
protected:
    UserRemote() { stack.signIn(); }

    template <class T>
    T run(Task<T> task) {
        return test::runTask(std::move(task));
    }
    /// Serves `json` on `path` and returns the profile read from it.
    UserData profileFrom(const std::string& json) {
        stack.serve("GET", test::kProfile, ScriptedReply::json(json));
        return run(stack.userRemote->getProfile());
    }

    // Has to stay above `remote`, which is initialised from it.
    AccountStack stack;
    UserRemoteDataSource& remote = *stack.userRemote;
};

// Builds a profile answer around the two members user 5 is given here. `members` is pasted
// directly after them, so it must be empty or begin with a comma: `,"SubscriberId":0` gives
// `{"UserProfile":{"UserId":5,"UserName":"jdoe","SubscriberId":0}}`.
std::string profile(const std::string& members) {
    return R"({"UserProfile":{"UserId":5,"UserName":"jdoe")" + members + "}}";
}

TEST_F(UserRemote, EveryOperationSendsOneRequestToItsAddress) {
    struct Case {
        const char* name;
        // Results of different types are awaited and dropped inside the lambdas, which lets one
        // table hold operations that return different records.
        std::function<Task<void>(UserRemoteDataSource&)> call;
        const char* method;
        std::string path;
        std::string body;
        std::string answer;
    };
    const Case cases[] = {
        {"profile", [](auto& r) -> Task<void> { co_await r.getProfile(); }, "GET", test::kProfile, "",
         profile("")},
        {"permissions", [](auto& r) -> Task<void> { co_await r.getUserPermissions(); }, "GET", test::kPermissions, "",
         "{}"},
        {"features", [](auto& r) -> Task<void> { co_await r.getFeatures(); }, "GET", test::kFeatures, "", "{}"},
        {"feedback", [](auto& r) -> Task<void> { co_await r.getFeedbackDashboardSettings(812); }, "GET",
         std::string(test::kFeedbackSetup) + "/812", "", "{}"},
        {"dashboard id", [](auto& r) -> Task<void> { co_await r.getDashboardId(31, 4); }, "GET",
         std::string(test::kSetupGeneral) + "/31/4", "", "{}"},
        {"application settings", [](auto& r) -> Task<void> {
             // The list is a local of the coroutine and so lives in its frame, which keeps it
             // valid while the request is under way.
             std::vector<std::int32_t> ids{5, 7};
             co_await r.getAppSettings(ids);
         }, "POST",
         test::kRequestSetup, "[5,7]", "[]"},
        {"application settings, no setups", [](auto& r) -> Task<void> { co_await r.getAppSettings(std::vector<std::int32_t>()); }, "POST",
         test::kRequestSetup, "[]", "[]"},
        {"confirmation settings", [](auto& r) -> Task<void> {
             // Given in descending order on purpose: the body must be `[7,5]`, so the ids are sent
             // as passed and not sorted.
             std::vector<std::int32_t> ids{7, 5};
             co_await r.getAppConfirmSettings(ids);
         }, "POST",
         test::kRequestSetupConfirm, "[7,5]", "[]"},
        {"note settings", [](auto& r) -> Task<void> { co_await r.getNoteSettings(-3); }, "GET",
         std::string(test::kNoteSetup) + "/-3", "", R"({"SetupId":-3})"},
        {"invoice settings", [](auto& r) -> Task<void> { co_await r.getInvoicesSettings(); }, "GET",
         test::kInvoicesCommonData, "", "{}"},
        {"SAML logout", [](auto& r) -> Task<void> { co_await r.getUrlForSamlLogout(); }, "GET", test::kSamlLogout, "",
         "{}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Forgets the requests of the case before; without this the count of one below would hold
        // for the first case alone.
        stack.server.clear();
        stack.serve(c.method, c.path, ScriptedReply::json(c.answer));
        run(c.call(remote));
        const auto sent = stack.server.requests();
        // Stops the test when the count is wrong, because the checks that follow index `sent[0]`.
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].method, c.method);
        EXPECT_EQ(sent[0].target, c.path) << "no query of its own";
        EXPECT_EQ(sent[0].body, c.body);
        EXPECT_EQ(sent[0].header("Authorization"), "Bearer AT1") << "the session's headers come from the client";
        if (std::string(c.method) == "POST") {
            // `rfind` with position 0 is a starts-with test, so a charset after the media type is
            // accepted. A missing header becomes an empty string, for which `rfind` gives `npos`,
            // and the check fails.
            EXPECT_EQ(sent[0].header("Content-Type").value_or("").rfind("application/json", 0), 0u);
        }
    }
}

TEST_F(UserRemote, TheProfileAnswerBecomesTheProfileRecord) {
    // Several members are chosen to show a rule. Dashboard 11 has no name and gets an empty one,
    // `SubscriberId` 77 wins over `ProviderId` 812, and `IsMliUser` is true in the answer yet
    // false in the record, because that switch is not taken from the profile.
    const UserData full = profileFrom(profile(
        R"(,"FullName":"Jane Doe","Email":"jd@example.com","Roles":[3,9],)"
        R"("Dashboards":[{"SetupId":10,"Name":"Main"},{"SetupId":11}],"IsRedirectToDashboard":true,)"
        R"("IsUniversalUser":true,"IsMliUser":true,"Limits":{"ProposalLimit":{"Amount":250.5,"CurrencyId":840}},)"
        R"("AccountPayableManager":true,"IsMLPUser":true,"EulaSigned":true,"SubscriberId":77,"ProviderId":812,)"
        R"("DefaultQoUserSetupId":10)"));
    EXPECT_EQ(full, (UserData{.id = 5,
                              .name = "jdoe",
                              .fullName = "Jane Doe",
                              .email = "jd@example.com",
                              .roles = {3, 9},
                              .dashboards = {{10, "Main"}, {11, ""}},
                              .isDashboard = true,
                              .isUniversalUser = true,
                              .isMliUser = false,
                              .isInvoicesTaxValidation = false,
                              .proposalLimit = 250.5f,
                              .proposalCurrencyId = 840,
                              .isAccountPayableManager = true,
                              .isMlpUser = true,
                              .isEulaSigned = true,
                              .subscriberId = 77,
                              .defaultQoUserSetupId = 10}));

    EXPECT_EQ(profileFrom(profile("")), (UserData{.id = 5, .name = "jdoe"})) << "every optional value defaults";

    struct Case {
        const char* members;
        std::int32_t subscriberId;
        float limit;
        std::int32_t currency;
    };
    // The subscriber id falls back to `ProviderId` when `SubscriberId` is absent or -1, giving 812
    // in the first two rows. A 0 is a real value and is kept, and with nothing to fall back on the
    // result is 0. A missing limit, or a `Limits` object without `ProposalLimit`, gives amount and
    // currency 0.
    const Case cases[] = {
        {R"(,"SubscriberId":-1,"ProviderId":812)", 812, 0, 0},
        {R"(,"ProviderId":812)", 812, 0, 0},
        {R"(,"SubscriberId":0,"ProviderId":812)", 0, 0, 0},
        {R"(,"SubscriberId":-1)", 0, 0, 0},
        {R"(,"Limits":{})", 0, 0, 0},
        {R"(,"Limits":{"ProposalLimit":{"Amount":12,"CurrencyId":978}})", 0, 12, 978},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.members);
        const UserData user = profileFrom(profile(c.members));
        EXPECT_EQ(user.subscriberId, c.subscriberId);
        EXPECT_EQ(user.proposalLimit, c.limit);
        EXPECT_EQ(user.proposalCurrencyId, c.currency);
    }
}

TEST_F(UserRemote, SettingsAnswersBecomeTheirRecords) {
    // The two elements differ in what they leave out. The first has no `ShowProviderPhoneNumber`
    // and must read as true, while the explicit false of the second is kept. The empty
    // `ConfirmationMessage` must come back as an empty string.
    stack.serve("POST", test::kRequestSetup,
                ScriptedReply::json(R"([{"SetupId":5,"HidePriority":true,"DuplicateMessage":"Dup","EnableEquipment":true},)"
                                    R"({"SetupId":7,"ShowProviderPhoneNumber":false,"DaysOfHistoryToDisplay":30,)"
                                    R"("ConfirmationMessage":""}])"));
    EXPECT_EQ(run(remote.getAppSettings({1})),
              (std::vector<AppSettingsData>{
                  {.setupId = 5, .isHidePriority = true, .customDuplicateMessage = "Dup", .showProviderPhoneNumber = true},
                  {.setupId = 7, .daysOfHistoryToDisplay = 30, .confirmationMessage = "", .showProviderPhoneNumber = false},
              }))
        << "one record per answer element, whatever was asked";

    stack.serve("POST", test::kRequestSetupConfirm,
                ScriptedReply::json(R"([{"SetupId":3,"EnableWO":true,"RequirePO":true,"ShowRecipients":false}])"));
    EXPECT_EQ(run(remote.getAppConfirmSettings({3})),
              (std::vector<AppConfirmSettingsData>{{.setupId = 3, .isEnableWo = true, .isRequirePo = true}}));

    // `DisableNotes` is sent as well, but the expected record has just the phone mask set.
    stack.serve("GET", std::string(test::kNoteSetup) + "/3",
                ScriptedReply::json(R"({"SetupId":3,"MaskPhone":true,"DisableNotes":true})"));
    EXPECT_EQ(run(remote.getNoteSettings(3)), (NoteSettingsData{.setupId = 3, .isMaskPhone = true}));

    // `isTaxValidation` is read from `IsTaxValidationEnabled`. The similarly named
    // `IsTaxValidation` is false here, so reading the wrong member would turn the result around.
    stack.serve("GET", test::kInvoicesCommonData, ScriptedReply::json(R"({"IsTaxValidationEnabled":true,"IsTaxValidation":false})"));
    EXPECT_EQ(run(remote.getInvoicesSettings()), (InvoicesSettingsData{.isMliUser = false, .isTaxValidation = true}));

    // Without a `SetupId` the dashboard id is 0 and no failure is raised, unlike a profile that
    // lacks its user id.
    stack.serve("GET", std::string(test::kSetupGeneral) + "/31/4", ScriptedReply::json("{}"));
    EXPECT_EQ(run(remote.getDashboardId(31, 4)), 0);
    stack.serve("GET", std::string(test::kSetupGeneral) + "/31/4", ScriptedReply::json(R"({"SetupId":57})"));
    EXPECT_EQ(run(remote.getDashboardId(31, 4)), 57);

    stack.serve("GET", test::kSamlLogout, ScriptedReply::json("{}"));
    EXPECT_EQ(run(remote.getUrlForSamlLogout()), "");
    // A feature is on when its name is in the list, and off when it is not, as with the alerts.
    // The second spelling in lower case must not disturb the first.
    stack.serve("GET", test::kFeatures, ScriptedReply::json(R"({"Features":["Proposals","proposals"]})"));
    const FeaturesData features = run(remote.getFeatures());
    EXPECT_TRUE(features.isProposalsEnabled);
    EXPECT_FALSE(features.isAlertsEnabled);
}

TEST_F(UserRemote, AFailedExchangeIsRaisedAsTheFailureMappingMakesIt) {
    // Each entry is a coroutine lambda without captures that gets the data source as its argument.
    // The vector keeps the closures alive for the whole loop.
    const std::vector<std::function<Task<void>(UserRemoteDataSource&)>> operations = {
        [](auto& r) -> Task<void> { co_await r.getProfile(); },
        [](auto& r) -> Task<void> { co_await r.getUserPermissions(); },
        [](auto& r) -> Task<void> { co_await r.getFeatures(); },
        [](auto& r) -> Task<void> { co_await r.getFeedbackDashboardSettings(1); },
        [](auto& r) -> Task<void> { co_await r.getDashboardId(1, 2); },
        [](auto& r) -> Task<void> { co_await r.getAppSettings(std::vector<std::int32_t>(1, 1)); },
        [](auto& r) -> Task<void> { co_await r.getAppConfirmSettings(std::vector<std::int32_t>(1, 1)); },
        [](auto& r) -> Task<void> { co_await r.getNoteSettings(1); },
        [](auto& r) -> Task<void> { co_await r.getInvoicesSettings(); },
        [](auto& r) -> Task<void> { co_await r.getUrlForSamlLogout(); },
    };
    // The fixture has scripted no answers for these addresses, so the fallback serves the ten
    // operations with the same 500. A reply scripted for one address, as further down for the
    // profile, is used in place of it.
    stack.server.fallback([](auto&) { return ScriptedReply::json(R"({"errorMessage":"down"})", 500); });
    for (std::size_t i = 0; i < operations.size(); ++i) {
        SCOPED_TRACE(i);
        const auto failure = test::failureOf(operations[i](remote));
        const auto* error = test::failureAs<CoreException::Network::ServerError>(failure);
        ASSERT_NE(error, nullptr) << describeFailure(failure);
        EXPECT_EQ(error->code(), 500);
    }

    // Answers that cannot be read fail, never giving a record of defaults.
    const std::pair<const char*, std::string> unreadable[] = {
        {"null body", "null"},
        {"no user id", R"({"UserProfile":{"UserName":"x"}})"},
        {"no envelope", R"({"UserId":5,"UserName":"x"})"},
        {"dashboard without setup id", profile(R"(,"Dashboards":[{"Name":"Main"}])")},
    };
    for (const auto& [name, body] : unreadable) {
        SCOPED_TRACE(name);
        stack.serve("GET", test::kProfile, ScriptedReply::json(body));
        // The check asks for some failure, of whatever type, since the four bodies may fail in
        // different ways.
        EXPECT_NE(test::failureOf([](UserRemoteDataSource& r) -> Task<void> { co_await r.getProfile(); }(remote)),
                  nullptr);
    }
}

}  // namespace

}  // namespace user_remote_data_source_test
