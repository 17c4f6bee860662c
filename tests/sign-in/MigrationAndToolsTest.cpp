// Taking over the host's session, and setting the base addresses.
#include <gtest/gtest.h>

#include "SignInStack.h"
#include "data/core/settings/SettingsValidationException.h"
#include "data/repositories/ToolsRepositoryImpl.h"
#include "domain/exceptions/CoreException.h"
#include "domain/interactor/MigrationInteractor.h"
#include "domain/interactor/ToolsInteractor.h"
#include "qorsdk/api/exceptions/SdkException.h"
#include "qorsdk/api/exceptions/ValidationParamsException.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace migration_and_tools_test {

using namespace qorsdk;
using test::SignInStack;

namespace {

// Builds a fresh interactor over the stack's own repositories, so whatever a migration stores or
// sends can be read back from the stack's store and its recorded requests.
std::shared_ptr<MigrationInteractor> migrationOf(const SignInStack& s) {
    return std::make_shared<MigrationInteractor>(s.failureMapper, std::make_shared<EmptyValueValidator>(), s.tokenRepository,
                                                 s.getAccountData, s.authRepository, s.userRepository);
}

// The defaults form a complete session for subscriber 42, so a test spells out just the text it
// wants to spoil. The texts run token, token type, refresh token: passing "AT" and then "" empties
// the token type, not the refresh token.
ConfigurationMigrationParams handedOver(MigrationTokenTypeParams type, std::string token = "AT", std::string tokenType = "Bearer",
                                        std::string refresh = "RT") {
    return {type, std::move(token), std::move(tokenType), std::move(refresh), 42};
}

TEST(Migration, TheHandedOverSessionIsStoredByKindThenTheAccountIsLoaded) {
    // A plain session of an ordinary account.
    {
        SignInStack stack;
        ASSERT_EQ(test::failureOf(migrationOf(stack)->migration(handedOver(MigrationTokenTypeParams::ACCESS_TOKEN))), nullptr);
        // The last three fields hold the parent session, and a plain session has none. Their order
        // is token, refresh token, type, unlike the leading three, which run token, type, refresh
        // token.
        EXPECT_EQ(stack.storedSession(), (AccessTokenLocal{"AT", "Bearer", "RT", AccessTokenType::BEARER, "", "", ""}));
        EXPECT_TRUE(stack.authSettings->isAuthorized());
        // The first request of the load already carries the new token, so the session has to be
        // stored before the load starts.
        EXPECT_EQ(stack.loadRequests().front().header("Authorization"), "Bearer AT");
        EXPECT_TRUE(stack.requestsTo(test::kJwtPath).empty()) << "a LOGIN load renews nothing";
    }
    // A JWT session of a universal account moves to the handed-over subscriber (42).
    {
        SignInStack stack;
        // 42 sits in the middle of the list, so picking the first or the last subscriber instead
        // of the handed-over one would fail the checks below.
        stack.serveUniversalAccount({41, 42, 43});
        ASSERT_EQ(test::failureOf(migrationOf(stack)->migration(handedOver(MigrationTokenTypeParams::JWT_TOKEN))), nullptr);
        const auto childSignIn = stack.requestsTo(test::kJwtPath);
        ASSERT_EQ(childSignIn.size(), 1u);
        EXPECT_EQ(childSignIn[0].header("Authorization"), "Bearer AT");
        // The quotes belong to the searched text: the number 42 of the parameters has to travel as
        // the JSON string "42", and a bare 42 would not match.
        EXPECT_NE(childSignIn[0].body.find("\"42\""), std::string::npos) << childSignIn[0].body;
        // The token from the exchange becomes the current one, while the handed-over AT, RT and
        // Bearer move into the parent fields.
        EXPECT_EQ(stack.storedSession(), (AccessTokenLocal{"CHILD-42", "Bearer", "CHILD-RT-42",
                                                           AccessTokenType::JWT_CHILD_SUBSCRIBER, "AT", "RT", "Bearer"}));
        EXPECT_EQ(stack.authSettings->currentSubscriberId(), "42");
        EXPECT_TRUE(stack.authSettings->isAuthorized());
    }
}

// An empty text is refused before anything is written or sent, which is what keeps the earlier
// session whole.
TEST(Migration, AnEmptyTextKeepsThePreviousSession) {
    // One text is empty in each case: the token, then the refresh token, then the token type.
    for (const auto& params : {handedOver(MigrationTokenTypeParams::ACCESS_TOKEN, ""),
                               handedOver(MigrationTokenTypeParams::JWT_TOKEN, "AT", "Bearer", ""),
                               handedOver(MigrationTokenTypeParams::ACCESS_TOKEN, "AT", "")}) {
        SignInStack stack;
        stack.signIn("OLD");
        // Drops the writes of the sign-in from the record, so the check below sees what the
        // migration alone wrote.
        stack.store->takeWrites();
        // Exception pointers compare by identity, so the failure has to be the shared instance
        // itself and not an equal copy.
        EXPECT_EQ(test::failureOf(migrationOf(stack)->migration(params)),
                  ValidationParamsException::EmptyParamsException::shared());
        EXPECT_EQ(stack.store->takeWrites(), std::vector<std::string>{});
        EXPECT_TRUE(stack.server.requests().empty());
    }
    // A single space is not empty: with all three texts blank the migration still goes through, so
    // the check does not trim.
    SignInStack stack;
    EXPECT_EQ(test::failureOf(migrationOf(stack)->migration(handedOver(MigrationTokenTypeParams::ACCESS_TOKEN, " ", " ", " "))),
              nullptr);
}

// The session is stored before the load, so a load that fails has to take it away again, along
// with whatever part of the account had arrived.
TEST(Migration, AFailedLoadLeavesNoSessionBehind) {
    SignInStack stack;
    // Spoils one endpoint of an otherwise working account, so the failure comes from the load and
    // not from the handed-over texts.
    stack.serve("GET", test::kFeatures, test::ScriptedReply::json(R"({"errorMessage":"down"})", 500));
    const auto failure = test::failureOf(migrationOf(stack)->migration(handedOver(MigrationTokenTypeParams::JWT_TOKEN)));
    EXPECT_NE(test::failureAs<SdkException::NetworkException::ResponseException>(failure), nullptr) << describeFailure(failure);
    EXPECT_EQ(stack.storedSession(), std::nullopt);
    EXPECT_FALSE(stack.authSettings->isAuthorized());
    // No part of the account may outlive the failed load: neither the stored name nor the user
    // settings.
    EXPECT_EQ(stack.store->values().count("name"), 0u);
    EXPECT_EQ(test::runTask(stack.userRepository->getUserSettings()), std::nullopt);
}

// ---------------------------------------------------------------------------------------
// Base addresses

struct Tools {
    // Members are initialised in the order they are declared, and each one here is built from the
    // one before. The store has to stay first and the interactor last.
    std::shared_ptr<test::MemorySettingsStore> store = std::make_shared<test::MemorySettingsStore>();
    std::shared_ptr<UrlSettingsImpl> urls = std::make_shared<UrlSettingsImpl>(store);
    ToolsInteractor tools{std::make_shared<ToolsRepositoryImpl>(urls), std::make_shared<FailureMapperImpl>(),
                          std::make_shared<EmptyValueValidator>()};

    // Reads through the settings object in the field order of ConfigurationBaseUrlsParams, so the
    // result compares directly with a list written in that order.
    std::vector<std::string> stored() const {
        return {urls->qoUnAuthorizedUrl(), urls->qoAuthorizationUrl(), urls->qoAuthorizedUrl(), urls->jwtAuthorizationUrl()};
    }
};

// Some addresses end in a slash and some do not, and one has a path, so any tidying of the text on
// its way to the store would show.
const ConfigurationBaseUrlsParams kAddresses{"https://public.example/", "https://auth.example", "https://api.example/v1/",
                                             "https://jwt.example"};

TEST(SetupUrls, AllFourAreStoredUnchangedAndReplacedByTheNextCall) {
    Tools t;
    ASSERT_EQ(test::failureOf(t.tools.setupUrls(kAddresses)), nullptr);
    EXPECT_EQ(t.stored(), (std::vector<std::string>{"https://public.example/", "https://auth.example", "https://api.example/v1/",
                                                    "https://jwt.example"}));
    // Pins one write per address and their order, which is also the order of the parameters.
    EXPECT_EQ(t.store->takeWrites(),
              (std::vector<std::string>{"putString qoUnAuthorizedUrl", "putString qoAuthorizationUrl",
                                        "putString qoAuthorizedUrl", "putString jwtAuthorizationUrl"}));

    ASSERT_EQ(test::failureOf(t.tools.setupUrls({"https://a.example", "https://b.example", "https://c.example", "https://d.example"})),
              nullptr);
    EXPECT_EQ(t.stored(),
              (std::vector<std::string>{"https://a.example", "https://b.example", "https://c.example", "https://d.example"}));
}

// The addresses are stored all or not at all. A bad last address still leaves no write, so the
// checks have to be finished before the first address is stored.
TEST(SetupUrls, OneAddressMissingOrRefusedStoresNone) {
    struct Case {
        const char* name;
        ConfigurationBaseUrlsParams params;
        bool empty;
    };
    // Takes a pointer to a member, so one helper can spoil any field. The copy keeps the other
    // three addresses valid, which ties the failure to the changed one.
    auto with = [](auto member, std::string value) {
        ConfigurationBaseUrlsParams p = kAddresses;
        p.*member = std::move(value);
        return p;
    };
    // The last column picks the expected failure. A blank " " is marked false: it passes the check
    // for empty texts and is refused later, by the validation of the settings.
    const Case cases[] = {
        {"jwt address empty", with(&ConfigurationBaseUrlsParams::jwtAuthorizationUrl, ""), true},
        {"first address empty", with(&ConfigurationBaseUrlsParams::qoUnAuthorizedUrl, ""), true},
        {"last address plain http", with(&ConfigurationBaseUrlsParams::jwtAuthorizationUrl, "http://jwt.example"), false},
        {"one blank", with(&ConfigurationBaseUrlsParams::qoAuthorizedUrl, " "), false},
        {"with a query", with(&ConfigurationBaseUrlsParams::qoAuthorizationUrl, "https://auth.example/?a=1"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Tools t;
        ASSERT_EQ(test::failureOf(t.tools.setupUrls({"https://a.example", "https://b.example", "https://c.example", "https://d.example"})),
                  nullptr);
        t.store->takeWrites();

        const auto failure = test::failureOf(t.tools.setupUrls(c.params));

        if (c.empty) {
            EXPECT_EQ(failure, ValidationParamsException::EmptyParamsException::shared());
        } else {
            // A refused address reaches the caller as UnknownException, with the settings' own
            // exception kept inside as its throwable.
            const auto* unknown = test::failureAs<SdkException::UnknownException>(failure);
            ASSERT_NE(unknown, nullptr) << describeFailure(failure);
            EXPECT_NE(test::failureAs<SettingsValidationException>(unknown->throwable()), nullptr);
        }
        EXPECT_EQ(t.store->takeWrites(), std::vector<std::string>{});
        // The addresses of the first call are still in force, since the refused call replaced none
        // of them.
        EXPECT_EQ(t.stored(),
                  (std::vector<std::string>{"https://a.example", "https://b.example", "https://c.example", "https://d.example"}));
    }
}

}  // namespace

}  // namespace migration_and_tools_test
