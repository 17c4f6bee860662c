// The mappers from the profile to the user settings and from a token answer to the stored token set.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/core/settings/AuthSettingsImpl.h"
#include "data/core/settings/NotSignedInException.h"
#include "data/mapper/account/UserSettingsMapper.h"
#include "data/mapper/account/UserTokenLocalMapper.h"
#include "MemorySettingsStore.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace account_mappers_test {

using namespace qorsdk;

TEST(UserSettingsMapper, CopiesTheSixSettingsAndNothingElse) {
    // Members with no counterpart in the settings are filled as well, and isMlpUser stays false
    // among flags that are true. A mapper that read a neighbouring flag such as isUniversalUser
    // for it would give true and fail.
    const UserData profile{.id = 4,
                           .name = "jdoe",
                           .roles = {9},
                           .isDashboard = true,
                           .isUniversalUser = true,
                           .isMliUser = true,
                           .isInvoicesTaxValidation = true,
                           .proposalLimit = 10.5f,
                           .isAccountPayableManager = true,
                           .isMlpUser = false,
                           .isEulaSigned = true,
                           .subscriberId = 3,
                           .defaultQoUserSetupId = 812};
    EXPECT_EQ(UserSettingsMapper().map(profile), (UserSettings{.isDashboard = true,
                                                               .isMlpUser = false,
                                                               .isMliUser = true,
                                                               .isEulaSigned = true,
                                                               .defaultQoUserSetupId = 812,
                                                               .isAccountPayableManager = true}));
    // Each setting comes from its own field.
    EXPECT_EQ(UserSettingsMapper().map(UserData{.isMlpUser = true}), (UserSettings{.isMlpUser = true}));
    // An empty profile must give the default settings, so the mapper adds no values of its own.
    EXPECT_EQ(UserSettingsMapper().map(UserData{}), UserSettings{});
}

namespace {

// The prefixes new, own, child and b tell in a failed comparison which session a text was taken
// from. These constants must stay above tokenCases, which copies some of them while it is
// initialised, and initialisation within a file follows the order of definition.
const AccessTokenData answer{"new-access", "Bearer", "new-refresh"};

// A user's own JWT session, and a child subscriber's session under it.
const AccessTokenLocal ownJwt{"own-access", "Bearer", "own-refresh", AccessTokenType::JWT,
                              "own-access", "own-refresh", "Bearer"};
// The first three texts belong to the child session and the last three to its parent, so a mapper
// that took the wrong group would produce child-access where own-access is expected.
const AccessTokenLocal childJwt{"child-access", "Bearer", "child-refresh", AccessTokenType::JWT_CHILD_SUBSCRIBER,
                                "own-access", "own-refresh", "Bearer"};
// The token type is in lower case here, unlike the one in the answer, so a type copied from the
// stored session instead of the answer would be noticed.
const AccessTokenLocal bearer{"b-access", "bearer", "b-refresh", AccessTokenType::BEARER, "", "", ""};

struct TokenCase {
    const char* label;
    // No value means that nothing is stored before the mapper runs.
    std::optional<AccessTokenLocal> stored;
    AccessTokenType type;
    AccessTokenLocal expected;
    // True for the child kind, whose parent tokens come from the stored session; the other kinds
    // must be mapped without touching the store.
    bool readsStore;
};

// The access token, type and refresh token come from the answer in every case, and the kind
// decides the parent fields. For JWT they repeat the new tokens, for BEARER they are empty, and
// for a child they are the stored session's parent fields. With childJwt stored, a further child
// therefore gets own-access as its parent, not child-access.
const std::vector<TokenCase> tokenCases = {
    {"JWT: the new token is its own parent", std::nullopt, AccessTokenType::JWT,
     {"new-access", "Bearer", "new-refresh", AccessTokenType::JWT, "new-access", "new-refresh", "Bearer"}, false},
    {"JWT over a child session starts a new parent", childJwt, AccessTokenType::JWT,
     {"new-access", "Bearer", "new-refresh", AccessTokenType::JWT, "new-access", "new-refresh", "Bearer"}, false},
    {"BEARER: no parent", std::nullopt, AccessTokenType::BEARER,
     {"new-access", "Bearer", "new-refresh", AccessTokenType::BEARER, "", "", ""}, false},
    {"BEARER after a JWT session: parents emptied", ownJwt, AccessTokenType::BEARER,
     {"new-access", "Bearer", "new-refresh", AccessTokenType::BEARER, "", "", ""}, false},
    {"child under the user's JWT keeps that parent", ownJwt, AccessTokenType::JWT_CHILD_SUBSCRIBER,
     {"new-access", "Bearer", "new-refresh", AccessTokenType::JWT_CHILD_SUBSCRIBER, "own-access", "own-refresh",
      "Bearer"},
     true},
    {"switching child to child keeps the user's parent", childJwt, AccessTokenType::JWT_CHILD_SUBSCRIBER,
     {"new-access", "Bearer", "new-refresh", AccessTokenType::JWT_CHILD_SUBSCRIBER, "own-access", "own-refresh",
      "Bearer"},
     true},
    {"child after a BEARER session keeps its empty parents", bearer, AccessTokenType::JWT_CHILD_SUBSCRIBER,
     {"new-access", "Bearer", "new-refresh", AccessTokenType::JWT_CHILD_SUBSCRIBER, "", "", ""}, true},
};

}  // namespace

TEST(UserTokenLocalMapper, ParentTokensByKind) {
    for (const TokenCase& c : tokenCases) {
        SCOPED_TRACE(c.label);
        // A fresh store for each case keeps one case's session from reaching the next.
        auto store = std::make_shared<test::MemorySettingsStore>();
        auto auth = std::make_shared<AuthSettingsImpl>(store);
        // The session goes in through the same settings object that the mapper reads, so the test
        // does not depend on the keys used in the store.
        if (c.stored) auth->updateAccessToken(*c.stored);
        const auto before = store->values();
        // Drops the calls recorded while the session was being stored. Without this, cases such as
        // JWT over a child session would seem to touch the store although the mapper did not.
        store->takeCalls();

        EXPECT_EQ(UserTokenLocalMapper(auth).map(answer, c.type), c.expected);

        const std::vector<std::string> calls = store->takeCalls();
        EXPECT_EQ(!calls.empty(), c.readsStore);
        // A read is allowed, a write is not. The comparison of the stored values alone would not
        // notice a write that put back the same value.
        for (const std::string& call : calls) EXPECT_TRUE(call.starts_with("get")) << call;
        EXPECT_EQ(store->values(), before);  // storing the result is the caller's step
    }
}

TEST(UserTokenLocalMapper, ChildTokenWithoutAStoredSessionFails) {
    auto store = std::make_shared<test::MemorySettingsStore>();
    auto auth = std::make_shared<AuthSettingsImpl>(store);
    const UserTokenLocalMapper mapper(auth);
    // A child token takes its parent from the stored session, and with none stored there is
    // nothing to take, so the mapper throws instead of returning empty parents. A stored BEARER
    // session is different: it exists, and its empty parents are kept.
    EXPECT_THROW(mapper.map(answer, AccessTokenType::JWT_CHILD_SUBSCRIBER), NotSignedInException);
    // Also once a session was stored and cleared at sign-out.
    auth->updateAccessToken(ownJwt);
    // Clearing must leave the same state as never having signed in; if parts of ownJwt stayed
    // behind, the next call could return a child token instead of throwing.
    auth->clear();
    EXPECT_THROW(mapper.map(answer, AccessTokenType::JWT_CHILD_SUBSCRIBER), NotSignedInException);
    // The other kinds need nothing stored.
    EXPECT_EQ(mapper.map(answer, AccessTokenType::BEARER).localTokenType, AccessTokenType::BEARER);
}

}  // namespace account_mappers_test
