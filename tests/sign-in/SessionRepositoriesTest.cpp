// The session repository's own steps and the device id.
#include <gtest/gtest.h>

#include "SignInStack.h"
#include "data/core/settings/NotSignedInException.h"
#include "domain/exceptions/CoreException.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace session_repositories_test {

using namespace qorsdk;
using test::ScriptedReply;
using test::SignInStack;

namespace {

// A universal user's own session: the current and the parent fields hold the same tokens. The
// parent fields run token, refresh token, type.
const AccessTokenLocal kParentSession{"PAT", "Bearer", "PRT", AccessTokenType::JWT, "PAT", "PRT", "Bearer"};

TEST(AuthRepository, TheChildSubscriberTokenKeepsTheParentAndRecordsTheSubscriber) {
    SignInStack stack;
    stack.authSettings->updateAccessToken(kParentSession);
    // Starts from another subscriber, so that the change to 57 can be seen.
    stack.authSettings->setCurrentSubscriberId("1");
    stack.server.route("POST", test::kJwtPath, [](auto&) { return ScriptedReply::json(test::tokenAnswer("CAT", "Bearer", "CRT")); });

    test::runTask(stack.authRepository->authWithChildSubscriberJwtToken("57", "ios/1.2.3"));

    // The exchange is authorised with the token of the session stored before it, so the new token
    // must not be stored until the answer is in.
    EXPECT_EQ(stack.server.requests().at(0).header("Authorization"), "Bearer PAT");
    EXPECT_EQ(stack.storedSession(),
              (AccessTokenLocal{"CAT", "Bearer", "CRT", AccessTokenType::JWT_CHILD_SUBSCRIBER, "PAT", "PRT", "Bearer"}));
    // Pins the text under which the kind is stored. With another spelling, sessions already stored
    // would no longer match.
    EXPECT_EQ(stack.store->getString("localTokenType", ""), "jwt-child-subscriber");
    EXPECT_EQ(stack.authSettings->currentSubscriberId(), "57");
    // One group: the token set, then the subscriber and the account's raised generation.
    const auto writes = stack.store->takeWrites();
    // Guards the index below: with fewer than two writes the unsigned size() - 2 would wrap round
    // to a huge number.
    ASSERT_GE(writes.size(), 2u);
    EXPECT_EQ(writes[writes.size() - 2], "putString currentSubscriberId") << "after the token set";
    EXPECT_EQ(writes.back(), "putString accountGeneration");
}

// The new token and the subscriber are stored after a successful answer, so a refusal leaves both
// as they were. The repository reports the internal CoreException here, not a public failure.
TEST(AuthRepository, ARefusedChildSubscriberTokenChangesNothing) {
    SignInStack stack;
    stack.authSettings->updateAccessToken(kParentSession);
    stack.authSettings->setCurrentSubscriberId("1");
    stack.server.route("POST", test::kJwtPath,
                       [](auto&) { return ScriptedReply::json(test::errorBody({"1"}, "Forbidden"), 403); });
    // Setting up the session and the subscriber wrote to the store as well; those writes must not
    // count below.
    stack.store->takeWrites();

    const auto failure = test::failureOf(stack.authRepository->authWithChildSubscriberJwtToken("57", "ios/1.2.3"));

    const auto* refusal = test::failureAs<CoreException::Network::Response>(failure);
    ASSERT_NE(refusal, nullptr) << describeFailure(failure);
    EXPECT_EQ(refusal->httpCode(), 403);
    EXPECT_EQ(stack.store->takeWrites(), std::vector<std::string>{});
    EXPECT_EQ(stack.authSettings->currentSubscriberId(), "1");
}

// The parent's token, type and refresh token are copied over the current ones. The types "Child"
// and "Parent" differ to show that the type moves too. The kind and the subscriber 57 stay as they
// were.
TEST(AuthRepository, BackToTheUniversalUserMakesTheParentCurrentAndKeepsTheKind) {
    SignInStack stack;
    stack.authSettings->updateAccessToken(
        {"CAT", "Child", "CRT", AccessTokenType::JWT_CHILD_SUBSCRIBER, "PAT", "PRT", "Parent"});
    stack.authSettings->setCurrentSubscriberId("57");
    test::runTask(stack.authRepository->replaceTokenForUniversalUser());
    EXPECT_EQ(stack.storedSession(),
              (AccessTokenLocal{"PAT", "Parent", "PRT", AccessTokenType::JWT_CHILD_SUBSCRIBER, "PAT", "PRT", "Parent"}));
    EXPECT_EQ(stack.authSettings->currentSubscriberId(), "57");
}

// Clearing ends the session but keeps the current subscriber, so a subscriber id in the store does
// not mean that someone is signed in.
TEST(AuthRepository, WithoutASessionTheTokenCannotBeReadOrReplaced) {
    SignInStack stack;
    stack.signIn("AT1");
    stack.authSettings->setCurrentSubscriberId("57");
    test::runTask(stack.authRepository->clear());
    // The key itself has to be gone, not merely set to false.
    EXPECT_EQ(stack.storedKeys().count("isAuthorized"), 0u);
    EXPECT_EQ(stack.authSettings->currentSubscriberId(), "57");

    stack.store->takeWrites();
    // Reading and replacing both need a session, and neither may write anything when there is
    // none.
    EXPECT_THROW(test::runTask(stack.authRepository->getToken()), NotSignedInException);
    EXPECT_NE(test::failureOf(stack.authRepository->replaceTokenForUniversalUser()), nullptr);
    EXPECT_EQ(stack.store->takeWrites(), std::vector<std::string>{});
}

// Both identifiers are present here, so the test shows which one wins, and that the stored one is
// not overwritten.
TEST(GetDeviceIdUseCase, TheVendorIdentifierWinsAndIsNeverStored) {
    SignInStack stack(std::string("VENDOR-1"));
    stack.store->putString("uniqueId", "STORED-1");
    stack.store->takeWrites();
    EXPECT_EQ(test::runTask(stack.getDeviceId->invoke(Unit{})), "VENDOR-1");
    EXPECT_EQ(stack.store->takeWrites(), std::vector<std::string>{});
}

TEST(GetDeviceIdUseCase, WithoutVendorIdentifierOneIdIsMadeStoredAndKept) {
    SignInStack stack;
    stack.store->putString("uniqueId", "");  // an empty stored id counts as none
    const std::string first = test::runTask(stack.getDeviceId->invoke(Unit{}));
    // The made id is not known beforehand, so its length is checked, and then that the store holds
    // the very same text.
    EXPECT_EQ(first.size(), 36u) << first;
    EXPECT_EQ(stack.store->getString("uniqueId", ""), first);
    // The first call wrote the new id. The later calls have to read it back without writing again.
    stack.store->takeWrites();
    EXPECT_EQ(test::runTask(stack.getDeviceId->invoke(Unit{})), first);
    EXPECT_EQ(test::runTask(stack.getDeviceId->invoke(Unit{})), first);
    EXPECT_EQ(stack.store->takeWrites(), std::vector<std::string>{});
}

}  // namespace

}  // namespace session_repositories_test
