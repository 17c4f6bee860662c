// Renewing and reading the session's token pair on the host's request.
#include <gtest/gtest.h>

#include "SignInStack.h"
#include "data/core/remote/feature/AuthRefreshTokenFeature.h"
#include "data/core/settings/NotSignedInException.h"
#include "qorsdk/api/exceptions/UserFeatureException.h"
#include "qorsdk/api/exceptions/SdkException.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace token_test {

using namespace qorsdk;
using test::ScriptedReply;
using test::SignInStack;

namespace {

struct RefreshOutcome {
    // Filled only when the renewal succeeded; otherwise failure holds what was thrown.
    std::optional<QorSdkToken> pair;
    std::exception_ptr failure;
};

RefreshOutcome refresh(SignInStack& stack) {
    RefreshOutcome out;
    try {
        out.pair = test::runTask(stack.tokenInteractor()->refreshToken());
    } catch (...) {
        out.failure = std::current_exception();
    }
    return out;
}

// The two endpoints differ in token type as well as in tokens, so a renewal sent to the wrong one
// shows in the stored session and in the pair.
void serveRenewals(SignInStack& stack) {
    stack.server.route("POST", test::kOAuthPath, [](auto&) { return ScriptedReply::json(test::tokenAnswer("OAT2", "Bearer", "ORT2")); });
    stack.server.route("POST", test::kJwtPath, [](auto&) { return ScriptedReply::json(test::tokenAnswer("JAT2", "JWT", "JRT2")); });
}

TEST(TokenInteractor, TheStoredKindChoosesTheRenewalAndWhatBecomesTheParent) {
    struct Case {
        const char* name;
        // The save method chosen here sets the stored kind, and that kind decides which endpoint
        // renews the session.
        std::function<Task<void>(TokenRepository&)> save;
        const char* path;
        AccessTokenLocal renewed;
        QorSdkToken pair;
    };
    // A bearer session has no parent. A JWT session is its own parent, so the renewal replaces the
    // parent fields too: JAT2 stands twice. A child subscriber keeps its parent's PAT, PRT and
    // PJWT. The pair holds the refresh token first, then type and access token joined by a space,
    // as in "Bearer OAT2".
    const Case cases[] = {
        {"bearer", [](TokenRepository& r) { return r.saveAccessToken("AT1", "Bearer", "RT1"); }, test::kOAuthPath,
         {"OAT2", "Bearer", "ORT2", AccessTokenType::BEARER, "", "", ""}, {"ORT2", "Bearer OAT2"}},
        {"jwt", [](TokenRepository& r) { return r.saveJwtToken("AT1", "JWT", "RT1"); }, test::kJwtPath,
         {"JAT2", "JWT", "JRT2", AccessTokenType::JWT, "JAT2", "JRT2", "JWT"}, {"JRT2", "JWT JAT2"}},
        {"child subscriber",
         [](TokenRepository& r) { return r.saveParentJwtToken("AT1", "JWT", "RT1", "PAT", "PRT", "PJWT"); }, test::kJwtPath,
         {"JAT2", "JWT", "JRT2", AccessTokenType::JWT_CHILD_SUBSCRIBER, "PAT", "PRT", "PJWT"}, {"JRT2", "JWT JAT2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SignInStack stack;
        serveRenewals(stack);
        test::runTask(c.save(*stack.tokenRepository));

        const auto out = refresh(stack);

        ASSERT_FALSE(out.failure) << describeFailure(out.failure);
        EXPECT_EQ(*out.pair, c.pair);
        EXPECT_EQ(stack.storedSession(), c.renewed);
        const auto sent = stack.server.requests();
        // A renewal is a single request; unlike a sign-in it loads no account.
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].path, c.path);
        // The client's credential authorizes the renewal, not the access token being replaced.
        EXPECT_EQ(sent[0].header("Authorization"), "Basic CLIENT-CREDENTIAL");
        // A search within the body serves both endpoints without spelling out what each is sent.
        EXPECT_NE(sent[0].body.find("RT1"), std::string::npos) << "the stored refresh token";
    }
}

TEST(TokenInteractor, AFailedRenewalKeepsThePairAndReportsAsMapped) {
    struct Case {
        const char* name;
        ScriptedReply reply;
        std::function<void(const std::exception_ptr&)> check;
    };
    // The first two are refusals by the server. The third is readable JSON with an access token
    // and nothing else, so the failure comes from reading the answer, and half a pair must not be
    // stored.
    const Case cases[] = {
        {"401", ScriptedReply::json(test::errorBody({"1"}, "expired"), 401),
         [](const std::exception_ptr& f) { EXPECT_EQ(f, SdkException::NetworkException::Unauthorized::shared()); }},
        {"403", ScriptedReply::json(test::errorBody({"7"}, "forbidden"), 403),
         [](const std::exception_ptr& f) {
             const auto* e = test::failureAs<SdkException::NetworkException::ResponseException>(f);
             ASSERT_NE(e, nullptr) << describeFailure(f);
         }},
        {"not a token", ScriptedReply::json(R"({"access_token":"A"})"),
         [](const std::exception_ptr& f) { EXPECT_NE(test::failureAs<SdkException::UnknownException>(f), nullptr) << describeFailure(f); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SignInStack stack;
        stack.server.route("POST", test::kOAuthPath, [&](auto&) { return c.reply; });
        test::runTask(stack.tokenRepository->saveAccessToken("AT1", "Bearer", "RT1"));
        // Taken after the save and before the renewal, so that the whole session can be compared
        // and not just its tokens.
        const auto before = stack.storedSession();

        c.check(refresh(stack).failure);

        EXPECT_EQ(stack.storedSession(), before);
        EXPECT_EQ(test::runTask(stack.tokenInteractor()->getToken()), (QorSdkToken{"RT1", "Bearer AT1"}));
    }
}

TEST(TokenInteractor, WithoutSessionThePairIsEmptyAndARenewalIsRefused) {
    SignInStack stack;
    // Reading without a session does not fail. Type and token are both empty, and the space that
    // joins them remains, so the second value is " " and not an empty string.
    EXPECT_EQ(test::runTask(stack.tokenInteractor()->getToken()), (QorSdkToken{"", " "}));
    const auto out = refresh(stack);
    // The expected failure goes through the stack's own mapper, so the test follows the mapping
    // and does not repeat it.
    EXPECT_EQ(out.failure, stack.failureMapper->map(std::make_exception_ptr(NotSignedInException())));
    EXPECT_TRUE(stack.server.requests().empty());
}

TEST(TokenInteractor, TheRenewalWaitsForTheRefreshLockOfTheHttpClient) {
    SignInStack stack;
    serveRenewals(stack);
    test::runTask(stack.tokenRepository->saveAccessToken("AT1", "Bearer", "RT1"));
    // Obtained from a static function, so the lock is not tied to this stack and other tests meet
    // the same one.
    auto& lock = AuthRefreshTokenFeature::refreshLock();
    ASSERT_TRUE(lock.tryLock());

    // Empty means not finished yet, a null pointer inside means finished without failure.
    std::optional<std::exception_ptr> done;
    // Held in a variable because the task goes on over several runs of the loop.
    const auto interactor = stack.tokenInteractor();
    launch(MainLoop::instance().executor(), interactor->refreshToken(),
           [&](std::exception_ptr e, QorSdkToken) { done = e; });
    // Lets the task go as far as it can; without this the next two checks would hold simply
    // because nothing had run.
    MainLoop::instance().runFor(std::chrono::milliseconds(200));
    EXPECT_FALSE(done.has_value());
    EXPECT_TRUE(stack.server.requests().empty()) << "nothing is sent while the plug-in renews";

    // Only EXPECTs stand between tryLock and here: an ASSERT failing in between would leave the
    // lock held for the tests that follow.
    lock.unlock();
    ASSERT_TRUE(test::runUntil([&] { return done.has_value(); }));
    EXPECT_EQ(*done, nullptr);
    EXPECT_EQ(stack.server.count(test::kOAuthPath), 1u);
    // The renewal takes the lock for itself and has to give it back.
    EXPECT_FALSE(lock.isLocked());
}

TEST(TokenInteractor, ASessionStoredDuringTheRenewalWinsOverItsAnswer) {
    struct Case {
        const char* name;
        std::function<void(SignInStack&)> meanwhile;
        bool fails;
    };
    const Case cases[] = {
        {"a sign-in stored another session",
         [](SignInStack& s) { s.authSettings->updateAccessToken({"NEW", "Bearer", "NEW-RT", AccessTokenType::JWT, "NEW", "NEW-RT", "Bearer"}); },
         false},
        {"the session was removed", [](SignInStack& s) { s.authSettings->clear(); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SignInStack stack;
        // The renewal's answer is held until the session has changed.
        const auto renewalHeld = std::make_shared<test::AnswerGate>();
        // The gate is captured by value, so the route shares ownership of it.
        stack.server.route("POST", test::kOAuthPath, [renewalHeld](auto&) {
            auto reply = ScriptedReply::json(test::tokenAnswer("OAT2", "Bearer", "ORT2"));
            reply.heldBy = renewalHeld;
            return reply;
        });
        test::runTask(stack.tokenRepository->saveAccessToken("AT1", "Bearer", "RT1"));
        const auto stored = stack.storedSession();

        std::optional<std::exception_ptr> failure;
        std::optional<QorSdkToken> pair;
        const auto interactor = stack.tokenInteractor();
        // The callback writes to locals of this loop pass, so the loop has to run until it was
        // called, before they go out of scope.
        launch(MainLoop::instance().executor(), interactor->refreshToken(), [&](std::exception_ptr e, QorSdkToken p) {
            failure = e;
            pair = p;
        });
        // The session may change only after the request has arrived. Changed earlier, the renewal
        // would start from the new session and nothing would compete.
        EXPECT_TRUE(test::runUntil([&] { return stack.server.count(test::kOAuthPath) == 1; }));
        EXPECT_FALSE(failure.has_value());
        c.meanwhile(stack);
        // Taken between the change and the opening of the gate, so it is the state that the late
        // answer must leave alone.
        const auto afterwards = stack.storedSession();
        renewalHeld->open();
        ASSERT_TRUE(test::runUntil([&] { return failure.has_value(); }));

        EXPECT_EQ(stack.storedSession(), afterwards) << "the renewal's answer is dropped";
        if (c.fails) {
            // The sign-out raised the account's generation: the exchange's answer is dropped.
            EXPECT_EQ(*failure, UserFeatureException::AuthorizedUserOnlyException::shared()) << describeFailure(*failure);
        } else {
            EXPECT_EQ(*failure, nullptr) << describeFailure(*failure);
            // The caller gets the pair of the session that won, not OAT2 from the dropped answer.
            EXPECT_EQ(*pair, (QorSdkToken{"NEW-RT", "Bearer NEW"}));
        }
        // Guards the test itself: had the session not changed, the comparison with afterwards
        // would prove little.
        EXPECT_NE(stored, afterwards);
    }
}

}  // namespace

}  // namespace token_test
