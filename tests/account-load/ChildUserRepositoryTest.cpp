// The child-subscriber repository: what each load stages or writes, and its failures.
#include <gtest/gtest.h>

#include "AccountStack.h"
#include "domain/exceptions/CoreException.h"
#include "qorsdk/core/Result.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace child_user_repository_test {

using namespace qorsdk;
using test::AccountStack;
using test::ScriptedReply;

namespace {

// Puts a signed-in, fully loaded ordinary account in the database first, then scripts the answers
// for a second profile: user 900 with the single setup 57. Each test drives the child repository
// and reads the outcome through the account's own repository, so a value that shows up before the
// finish has gone straight into the account's tables.
class ChildRepo : public ::testing::Test {
protected:
    ChildRepo() {
        // The account's own data first.
        stack.serveOrdinaryAccount();
        stack.signInJwt();
        test::runTask(stack.getAccountData->invoke(GetAccountDataUseCase::Params{}));
        // Drops the requests recorded while the account was loaded. The three answers scripted
        // next take the place of the account's own on the same addresses, so this has to follow
        // the load above.
        stack.server.clear();
        stack.serve("GET", test::kProfile, ScriptedReply::json(test::profileJson(900, false, {57}, 57)));
        stack.serve("GET", test::kPermissions, ScriptedReply::json(R"({"InvoiceRead":true})"));
        stack.serve("GET", test::kFeatures, ScriptedReply::json(R"({"Features":["SiteAudit2_0"]})"));
    }

    template <class T>
    T run(Task<T> task) {
        return test::runTask(std::move(task));
    }
    void run(Task<void> task) { test::runTask(std::move(task)); }

    AccountStack stack;
    // Both references are bound from `stack` and therefore have to be declared after it, since
    // members are initialised in declaration order.
    ChildUserRepository& child = *stack.childUserRepository;
    UserRepository& user = *stack.userRepository;
};

TEST_F(ChildRepo, PiecesWaitBesideTheAccountsDataUntilTheFinish) {
    const auto accountUser = run(user.getUser());
    const auto accountPermissions = run(user.getPermissions());
    const auto accountFeatures = run(user.getFeatures());
    // Three records are answered for the one setup asked. Setup 57 comes first and is the one
    // kept; 58 must still be absent after the finish.
    stack.serve("POST", test::kRequestSetup,
                ScriptedReply::json(R"([{"SetupId":57,"HidePriority":true},{"SetupId":58},{"SetupId":59}])"));
    // Setup 10 already has a row in which the recipients switch is on. The answer gives it
    // `EnablePO` alone, and the later comparison expects just that, so an answered row is replaced
    // whole and not merged.
    stack.serve("POST", test::kRequestSetupConfirm,
                ScriptedReply::json(R"([{"SetupId":57,"EnableWO":true},{"SetupId":58},{"SetupId":10,"EnablePO":true}])"));
    stack.serve("GET", std::string(test::kNoteSetup) + "/57", ScriptedReply::json(R"({"SetupId":57,"MaskPhone":true})"));

    run(child.loadProfile());
    run(child.loadProfilePermissions());
    run(child.loadProfileFeatures());
    run(child.loadAppSettings(57));
    run(child.loadAppConfirmSettings(57));
    run(child.loadNoteSettings(57));
    EXPECT_EQ(run(child.getUserSettings()).defaultQoUserSetupId, 57);

    // The account's profile, permissions, features and application settings must read as before,
    // although the child's versions have been fetched.
    EXPECT_EQ(run(user.getUser()), accountUser);
    EXPECT_EQ(run(user.getPermissions()), accountPermissions);
    EXPECT_EQ(run(user.getFeatures()), accountFeatures);
    EXPECT_EQ(run(user.getAppSettingsById(57)), std::nullopt);
    EXPECT_EQ(run(user.getAppConfirmSettingsById(57)), (AppConfirmSettings{.isEnableWo = true}))
        << "confirmation settings go straight into the account's table";
    EXPECT_EQ(run(user.getAppConfirmSettingsById(10)), (AppConfirmSettings{.isEnablePo = true}));
    EXPECT_EQ(run(user.getAppConfirmSettingsById(11)), AppConfirmSettings{}) << "no row is deleted";
    EXPECT_EQ(run(user.getNoteSettingsById(57)), (NoteSettings{.isMaskPhone = true}));
    EXPECT_EQ(run(user.getNoteSettingsById(10)), (NoteSettings{.isMaskEmail = true}));

    // Moves the staged pieces over the account's: the user id goes from 42 to 900.
    run(child.finishLoadProfile());
    EXPECT_EQ(run(user.getUserId()), 900);
    EXPECT_TRUE(run(user.getPermissions())->isInvoiceRead);
    EXPECT_TRUE(run(user.getFeatures())->isSiteAuditV2Enabled);
    EXPECT_EQ(run(user.getAppSettingsById(57)), (AppSettings{.isHidePriority = true})) << "the first record only";
    EXPECT_EQ(run(user.getAppSettingsById(58)), std::nullopt);
    EXPECT_EQ(run(user.getAppSettingsById(10)), (AppSettings{.isHidePriority = true})) << "the account's rows stay";
}

TEST_F(ChildRepo, TheDashboardIdIsWhatTheServiceAnswered) {
    // Profile, permissions and features are what the finish below needs here; it succeeds without
    // application settings having been loaded.
    run(child.loadProfile());
    run(child.loadProfilePermissions());
    run(child.loadProfileFeatures());
    stack.serve("GET", std::string(test::kSetupGeneral) + "/812/57", ScriptedReply::json(R"({"SetupId":61})"));
    EXPECT_EQ(run(child.loadProfileDashboardSettings(812, 57)), 61);
    // An answer without `SetupId` counts as 0, and that 0 replaces the 61 staged just before.
    stack.serve("GET", std::string(test::kSetupGeneral) + "/812/57", ScriptedReply::json("{}"));
    EXPECT_EQ(run(child.loadProfileDashboardSettings(812, 57)), 0);
    run(child.finishLoadProfile());
    EXPECT_EQ(run(user.getDashboardId()), 0) << "0 was staged and moved";
}

TEST_F(ChildRepo, LoadsFailWithoutWritingWhatTheyCouldNotComplete) {
    const auto isNullPointer = [](const std::exception_ptr& f) { return test::failureAs<NullPointerException>(f) != nullptr; };
    // `failureOf` takes a `Task<void>`, so a small coroutine awaits the value and drops it. The
    // repository is handed in as a parameter, not captured, because a coroutine keeps its
    // parameters in its frame but not the closure.
    EXPECT_TRUE(isNullPointer(test::failureOf([](ChildUserRepository& c) -> Task<void> { co_await c.getUserSettings(); }(child))))
        << "no profile is pending";
    EXPECT_TRUE(isNullPointer(test::failureOf(child.loadInvoicesSettings())));

    // The load takes the first record of the answer, so an empty list is a failure and not a set
    // of defaults.
    stack.serve("POST", test::kRequestSetup, ScriptedReply::json("[]"));
    const auto empty = test::failureOf(child.loadAppSettings(57));
    const auto* noElement = test::failureAs<NoSuchElementException>(empty);
    ASSERT_NE(noElement, nullptr) << describeFailure(empty);
    EXPECT_EQ(noElement->message(), "List is empty.");

    stack.serve("GET", std::string(test::kNoteSetup) + "/57", ScriptedReply::json("{}", 500));
    EXPECT_NE(test::failureAs<CoreException::Network::ServerError>(test::failureOf(child.loadNoteSettings(57))), nullptr);
    EXPECT_EQ(run(user.getNoteSettingsById(57)), std::nullopt);

    // The permissions are left out on purpose. The finish must then fail as a whole, leaving user
    // 42 in place although a profile and features were ready.
    run(child.loadProfile());
    run(child.loadProfileFeatures());
    EXPECT_TRUE(isNullPointer(test::failureOf(child.finishLoadProfile()))) << "the permissions are not pending";
    EXPECT_EQ(run(user.getUserId()), 42);

    run(child.clearPendingProfile());
    EXPECT_TRUE(isNullPointer(test::failureOf(child.loadInvoicesSettings()))) << "the pending profile went too";
}

}  // namespace

}  // namespace child_user_repository_test
