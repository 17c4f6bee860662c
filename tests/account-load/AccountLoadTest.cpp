// The account load end to end over a loopback server and a real database file: the request
// sequences of an ordinary and of a universal account, the renewal of a refresh, the choice of
// the subsidiary, and what a failure leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>

#include "AccountStack.h"
#include "domain/exceptions/CoreException.h"
#include "domain/exceptions/MissingParentTokenException.h"
#include "domain/usecase/account/ClearUserDataUseCase.h"
#include "qorsdk/providers/GlobalCacheProviderImpl.h"

#include <SQLiteCpp/Database.h>
#include "qorsdk/api/exceptions/ValidationParamsException.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace account_load_test {

using namespace qorsdk;
using test::AccountStack;
using test::ScriptedReply;

namespace {

using Params = GetAccountDataUseCase::Params;
using Calls = std::vector<std::string>;

std::string get(const std::string& path) { return "GET " + path; }
std::string post(const std::string& path) { return "POST " + path; }

/// `calls` from `from` on, `count` of them, in sorted order (for requests sent together).
Calls together(const Calls& calls, std::size_t from, std::size_t count) {
    // Both ends are clamped to the size, so a run with too few calls gives a shorter list and a
    // failed comparison, not an invalid iterator.
    Calls part(calls.begin() + static_cast<std::ptrdiff_t>(std::min(from, calls.size())),
               calls.begin() + static_cast<std::ptrdiff_t>(std::min(from + count, calls.size())));
    std::sort(part.begin(), part.end());
    return part;
}

// Takes its own copy, so an expected list can be written in any order and the recorded calls stay
// as they were.
Calls sorted(Calls calls) {
    std::sort(calls.begin(), calls.end());
    return calls;
}

// The fixture is built anew for each test, so every test starts with its own server, database and
// session. The helpers run a task to its end and return its result or its failure.
class AccountLoad : public ::testing::Test {
protected:
    void load(Params params) { test::runTask(stack.getAccountData->invoke(params)); }
    // Returns the failure as an exception_ptr so a test can inspect it; null means that the load
    // succeeded.
    std::exception_ptr failedLoad(Params params) { return test::failureOf(stack.getAccountData->invoke(params)); }
    template <class T>
    T run(Task<T> task) {
        return test::runTask(std::move(task));
    }
    std::vector<Subscriber> subsidiaries() { return run(stack.userRepository->subscribeSubsidiaries().first()); }
    // Reads the stored list through its first emission. Nothing is returned both for an empty list
    // and for a list in which no subsidiary is marked.
    std::optional<std::int32_t> currentSubsidiary() {
        for (const Subscriber& s : subsidiaries())
            if (s.isCurrent) return s.id;
        return std::nullopt;
    }

    AccountStack stack;
};

// The five requests that an ordinary account sends strictly one after another; the order of this
// list is part of the expectation.
const Calls kOrdinaryLoad{get(test::kProfile),         get(test::kPermissions),
                          get(test::kFeatures),        post(test::kRequestSetup),
                          post(test::kRequestSetupConfirm)};

TEST_F(AccountLoad, AnOrdinaryAccountLoadsStepByStepAndIsSignedInLast) {
    stack.serveOrdinaryAccount();
    stack.signInJwt();

    load(Params{-1, UpdateProfileReason::LOGIN});

    const Calls calls = stack.calls();
    // Nine is the five ordered requests, two note settings, one feedback setting and the invoice
    // data. This is an ASSERT because the indexes below would otherwise run past the end.
    ASSERT_EQ(calls.size(), 9u);
    EXPECT_EQ(Calls(calls.begin(), calls.begin() + 5), kOrdinaryLoad);
    // The settings of setups 10 and 11 are asked together, so either may arrive first and the pair
    // is compared in sorted order.
    EXPECT_EQ(together(calls, 5, 2),
              (Calls{get(std::string(test::kNoteSetup) + "/10"), get(std::string(test::kNoteSetup) + "/11")}));
    EXPECT_EQ(calls[7], get(std::string(test::kFeedbackSetup) + "/10"));
    EXPECT_EQ(calls[8], get(test::kInvoicesCommonData));
    // Both setups travel in a single request body, unlike the note settings, which take one
    // request each.
    EXPECT_EQ(stack.requestsTo(test::kRequestSetup)[0].body, "[10,11]");
    EXPECT_TRUE(stack.authSettings->isAuthorized());
    EXPECT_TRUE(subsidiaries().empty());
    EXPECT_TRUE(run(stack.userRepository->getUserSettings())->isMliUser);
    EXPECT_TRUE(run(stack.userRepository->getNoteSettingsById(11)).has_value());

    // The flag is the last step: a failure of any request, the last one included, leaves it off.
    for (const std::string& path : {std::string(test::kProfile), std::string(test::kFeatures),
                                    std::string(test::kFeedbackSetup) + "/10", std::string(test::kInvoicesCommonData)}) {
        SCOPED_TRACE(path);
        // Each failing path gets a stack of its own, so neither an earlier sign-in nor an earlier
        // recorded call can influence the result.
        AccountStack failing;
        failing.serveOrdinaryAccount();
        // Set after the ordinary answers so that it replaces the one for this path. The four paths
        // are each asked alone, which is why the last recorded call can be compared exactly.
        failing.serve("GET", path, ScriptedReply::json("{}", 500));
        failing.signInJwt();
        const auto failure = test::failureOf(failing.getAccountData->invoke(Params{-1, UpdateProfileReason::LOGIN}));
        EXPECT_NE(test::failureAs<CoreException::Network::ServerError>(failure), nullptr) << describeFailure(failure);
        EXPECT_FALSE(failing.authSettings->isAuthorized());
        EXPECT_EQ(failing.calls().back(), get(path)) << "nothing is asked after the failure";
    }
}

TEST_F(AccountLoad, ALoginRenewsNothingARefreshRenewsFirst) {
    stack.serveOrdinaryAccount();
    stack.signInJwt("OLD-AT", "OLD-RT");
    load(Params{-1, UpdateProfileReason::LOGIN});
    EXPECT_TRUE(stack.requestsTo(test::kJwtToken).empty());
    EXPECT_EQ(stack.requestsTo(test::kProfile)[0].header("Authorization"), "Bearer OLD-AT");

    // Drops the recorded requests, so the indexes below start at the refresh; the scripted answers
    // remain, as the next load runs without serving them again.
    stack.server.clear();
    load(Params{-1, UpdateProfileReason::REFRESH});
    const auto sent = stack.server.requests();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent[0].method + " " + sent[0].path, post(test::kJwtToken));
    // The stored refresh token must be in the renewal's body; the header alone would not show
    // which token is being renewed.
    EXPECT_NE(sent[0].body.find("OLD-RT"), std::string::npos);
    EXPECT_EQ(sent[1].path, test::kProfile);
    EXPECT_EQ(sent[1].header("Authorization"), "Bearer NEW-AT") << "the load runs on the renewed token";
    EXPECT_EQ(stack.requestsTo(test::kJwtToken).size(), 1u);

    // A failed renewal ends the refresh before anything is loaded.
    stack.server.clear();
    stack.serve("POST", test::kJwtToken, ScriptedReply::json("{}", 500));
    // The two loads before left the flag on. It is turned off by hand so that the last check can
    // tell whether the failed refresh turned it on again.
    stack.authSettings->setIsAuthorized(false);
    EXPECT_NE(failedLoad(Params{-1, UpdateProfileReason::REFRESH}), nullptr);
    EXPECT_EQ(stack.calls(), (Calls{post(test::kJwtToken)}));
    EXPECT_FALSE(stack.authSettings->isAuthorized());
}

TEST_F(AccountLoad, AUniversalAccountLoadsItsSubsidiariesAndMovesToTheOnlyOne) {
    stack.serveUniversalAccount({5});
    stack.signInJwt("PAT", "PRT");

    load(Params{-1, UpdateProfileReason::LOGIN});

    const Calls calls = stack.calls();
    // Eleven is three requests in order, then a group of three, then a group of five. Only the
    // borders between the groups are fixed, so each group is compared sorted.
    ASSERT_EQ(calls.size(), 11u) << ::testing::PrintToString(calls);
    EXPECT_EQ(Calls(calls.begin(), calls.begin() + 3),
              (Calls{get(test::kProfile), get(test::kSubsidiaries), post(test::kJwtToken)}))
        << "no permissions, switches or settings of the universal account itself";
    // The first group after the token exchange belongs to the subsidiary: its profile, permissions
    // and switches. The profile is therefore asked twice in this load, once for each token.
    EXPECT_EQ(together(calls, 3, 3), sorted({get(test::kProfile), get(test::kPermissions), get(test::kFeatures)}));
    EXPECT_EQ(together(calls, 6, 5),
              sorted({get(test::kInvoicesCommonData), get(std::string(test::kFeedbackSetup) + "/57"),
                      post(test::kRequestSetup), post(test::kRequestSetupConfirm),
                      get(std::string(test::kNoteSetup) + "/57")}));
    // Gives the position of a call, or the number of calls when it is absent. An absent right-hand
    // call would pass the comparisons below, so they rely on the group checks above having found
    // each call.
    const auto at = [&](const std::string& call) { return std::find(calls.begin(), calls.end(), call) - calls.begin(); };
    // Within the second group these three requests still form a chain: application settings, then
    // confirmation settings, then note settings.
    EXPECT_LT(at(post(test::kRequestSetup)), at(post(test::kRequestSetupConfirm)));
    EXPECT_LT(at(post(test::kRequestSetupConfirm)), at(get(std::string(test::kNoteSetup) + "/57")));

    const auto childSignIn = stack.requestsTo(test::kJwtToken).at(0);
    EXPECT_EQ(childSignIn.header("Authorization"), "Bearer PAT") << "authorized by the account's own token";
    EXPECT_NE(childSignIn.body.find("\"5\""), std::string::npos) << childSignIn.body;
    // Once the exchange is done, requests carry the subsidiary's token and no longer the
    // account's.
    EXPECT_EQ(stack.requestsTo(test::kPermissions).at(0).header("Authorization"), "Bearer CHILD-5");

    // The session holds two token pairs: the subsidiary's in front, for ordinary requests, and the
    // account's behind it, for renewing and for later switches.
    EXPECT_EQ(stack.storedSession(),
              (AccessTokenLocal{"CHILD-5", "Bearer", "CHILD-RT-5", AccessTokenType::JWT_CHILD_SUBSCRIBER, "PAT", "PRT",
                                "Bearer"}));
    // The current subsidiary is recorded twice, as text in the settings and as a mark in the
    // stored list; the two must agree.
    EXPECT_EQ(stack.authSettings->currentSubscriberId(), "5");
    EXPECT_EQ(currentSubsidiary(), 5);
    EXPECT_EQ(run(stack.userRepository->getUserId()), 905) << "the subsidiary's profile is the stored one";
    EXPECT_EQ(run(stack.userRepository->subscribeAccount().first()), (Account{7, true}));
    EXPECT_EQ(run(stack.userRepository->getDashboardId()), 0) << "no dashboard request, no dashboard id";
    EXPECT_EQ(run(stack.userRepository->getAppSettingsById(57)), (AppSettings{.isHidePriority = true}));
    EXPECT_EQ(run(stack.userRepository->getNoteSettingsById(57)), (NoteSettings{.isMaskMoney = true}));
    EXPECT_TRUE(run(stack.userRepository->getFeedbackDashboardSettings()).enableFeedback);
    EXPECT_TRUE(stack.authSettings->isAuthorized());
}

TEST_F(AccountLoad, TheSubsidiaryIsTheOnlyOneOrTheOneAskedFor) {
    // A row gives the subsidiaries on offer, the one asked for (-1 for none) and the one expected
    // to be chosen, where nullopt means that the account stays on its own token.
    struct Case {
        const char* name;
        std::vector<int> subsidiaries;
        std::int32_t asked;
        std::optional<std::int32_t> chosen;
    };
    const Case cases[] = {
        {"the only one, whatever is asked", {5}, 6, 5},
        {"three, none asked", {5, 6, 7}, -1, std::nullopt},
        {"three, one asked", {5, 6, 7}, 6, 6},
        {"three, an unknown one asked", {5, 6, 7}, 8, std::nullopt},
        {"none", {}, -1, std::nullopt},
    };
    // With 5, 6 and 7 on offer and 8 asked, no token request is sent, the current identifier is
    // empty and the token is still PAT, while all three subsidiaries are stored.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AccountStack s;
        s.serveUniversalAccount(c.subsidiaries);
        s.signInJwt("PAT", "PRT");
        test::runTask(s.getAccountData->invoke(Params{c.asked, UpdateProfileReason::LOGIN}));

        const auto tokenRequests = s.requestsTo(test::kJwtToken);
        // A choice costs exactly one token request. These loads renew nothing, so the count is
        // that of the exchanges.
        EXPECT_EQ(tokenRequests.size(), c.chosen ? 1u : 0u);
        EXPECT_EQ(s.authSettings->currentSubscriberId(), c.chosen ? std::to_string(*c.chosen) : "");
        EXPECT_EQ(s.authSettings->token(), c.chosen ? "CHILD-" + std::to_string(*c.chosen) : "PAT");
        EXPECT_TRUE(s.authSettings->isAuthorized()) << "signed in, on the account's own token when none is chosen";
        EXPECT_EQ(test::runTask(s.userRepository->subscribeSubsidiaries().first()).size(), c.subsidiaries.size());
    }
}

TEST_F(AccountLoad, AFailedSwitchCancelsItsGroupAndChangesNothingStored) {
    stack.serveUniversalAccount({5, 6});
    stack.signInJwt("PAT", "PRT");
    // Starts on subsidiary 5 and not on the account's own token, so that the failed switch has a
    // complete earlier state to return to.
    load(Params{5, UpdateProfileReason::LOGIN});
    // The session, the user and the permissions are copied before the switch and compared whole
    // afterwards, so a partly written change would show as well.
    const auto session = stack.storedSession();
    const auto user = run(stack.userRepository->getUser());
    const auto permissions = run(stack.userRepository->getPermissions());
    stack.server.clear();

    // The permissions are refused once the profile and the switches have reached the service,
    // whose answers are held until the end of the test: the switch can only end by abandoning
    // them.
    const auto held = std::make_shared<test::AnswerGate>();
    const auto bothArrived = std::make_shared<test::AnswerGate>();
    const auto arrivals = std::make_shared<std::atomic<int>>(0);
    const auto heldAnswer = [held, bothArrived, arrivals](std::string body) {
        ScriptedReply reply = ScriptedReply::json(std::move(body));
        reply.heldBy = held;
        // The counter is atomic because the two requests may be handled at once; exactly one of
        // them sees 2 and opens the gate that releases the refusal. The refusal therefore cannot
        // overtake either request.
        if (++*arrivals == 2) bothArrived->open();
        return reply;
    };
    stack.server.route("GET", test::kProfile,
                       [heldAnswer](const test::RecordedRequest&) { return heldAnswer(test::profileJson(906, false, {57}, 57)); });
    stack.server.route("GET", test::kFeatures,
                       [heldAnswer](const test::RecordedRequest&) { return heldAnswer(R"({"Features":[]})"); });
    ScriptedReply refused = ScriptedReply::json(R"({"errorMessage":"no"})", 500);
    refused.heldBy = bothArrived;
    stack.serve("GET", test::kPermissions, refused);

    // This returns while both answers are still held. A switch that waited for its sibling
    // requests before failing would hang here, as the gate opens only on the next line.
    const auto failure = test::failureOf(stack.authChildSubscriber->invoke(6));
    // Lets the server finish the two held answers, which the switch has already given up.
    held->open();

    EXPECT_NE(test::failureAs<CoreException::Network::ServerError>(failure), nullptr) << describeFailure(failure);
    // Four requests in all: the token exchange and the first group. They are sorted because the
    // order within the group is not fixed.
    EXPECT_EQ(sorted(stack.calls()),
              sorted({post(test::kJwtToken), get(test::kProfile), get(test::kPermissions), get(test::kFeatures)}))
        << "nothing of the second group is asked";
    EXPECT_EQ(stack.storedSession(), session) << "the session is back on subsidiary 5";
    EXPECT_EQ(stack.authSettings->currentSubscriberId(), "5");
    EXPECT_EQ(currentSubsidiary(), 5);
    EXPECT_EQ(run(stack.userRepository->getUser()), user);
    EXPECT_EQ(run(stack.userRepository->getPermissions()), permissions);
}

TEST_F(AccountLoad, WhatAFailedSwitchLeftPendingIsNeverMovedByTheNextOne) {
    stack.serveUniversalAccount({5, 6});
    // Subsidiary 5 will then ask for no settings itself, so settings of setup 57 found after the
    // move to 5 could only come from the failed switch to 6.
    stack.childDefaultSetup[5] = 0;  // subsidiary 5 has no setup of its own
    stack.signInJwt("PAT", "PRT");
    // With two subsidiaries and none asked for, the load stays on the account's own token and
    // requests no setup. The single setup request counted below is thus the one of the failed
    // switch.
    load(Params{-1, UpdateProfileReason::LOGIN});

    // Switching to 6 stages its application settings of setup 57, then its feedback is refused:
    // the refusal waits for the confirmation settings, which are asked once the application
    // settings are staged.
    const auto staged = std::make_shared<test::AnswerGate>();
    ScriptedReply refused = ScriptedReply::json("{}", 500);
    // Without this gate the refusal could come before anything is staged, and the test would pass
    // without having tried the case.
    refused.heldBy = staged;
    stack.serve("GET", std::string(test::kFeedbackSetup) + "/57", refused);
    stack.server.route("POST", test::kRequestSetupConfirm, [staged](const test::RecordedRequest&) {
        staged->open();
        return ScriptedReply::json(R"([{"SetupId":57,"ShowRecipients":true}])");
    });
    EXPECT_NE(test::failureOf(stack.authChildSubscriber->invoke(6)), nullptr);
    EXPECT_EQ(stack.requestsTo(test::kRequestSetup).size(), 1u) << "setup 57's application settings were staged";

    // A successful switch moves what is staged into the stored data, so this is the moment at
    // which leftovers of subsidiary 6 would appear.
    test::runTask(stack.authChildSubscriber->invoke(5));
    EXPECT_EQ(currentSubsidiary(), 5);
    EXPECT_EQ(run(stack.userRepository->getUserId()), 905);
    EXPECT_EQ(run(stack.userRepository->getAppSettingsById(57)), std::nullopt)
        << "subsidiary 6's staged settings went with its failed switch";
    EXPECT_EQ(run(stack.userRepository->getFeedbackDashboardSettings()), FeedbackDashboardSettings{});
}

TEST_F(AccountLoad, ASwitchIsRefusedBeforeAnythingIsSent) {
    stack.serveUniversalAccount({5, 6});
    stack.signInJwt("PAT", "PRT");
    // Two subsidiaries with none chosen: the session stays on the account's own token, and no
    // current subsidiary exists for the refusals below to disturb.
    load(Params{-1, UpdateProfileReason::LOGIN});
    stack.server.clear();

    // Two exception pointers are equal only when they refer to the same exception object, so this
    // asks for the shared instance and not merely for its type.
    EXPECT_EQ(test::failureOf(stack.authChildSubscriber->invoke(7)),
              ValidationParamsException::UnknownSubscriberIdException::shared())
        << "7 is not a subsidiary";
    EXPECT_TRUE(stack.server.requests().empty());

    // A session without the account's own token (an OAuth sign-in keeps none) cannot switch.
    stack.authSettings->updateAccessToken(AccessTokenLocal{"OAT", "Bearer", "ORT", AccessTokenType::BEARER, "", "", ""});
    const auto failure = test::failureOf(stack.authChildSubscriber->invoke(6));
    EXPECT_NE(test::failureAs<MissingParentTokenException>(failure), nullptr) << describeFailure(failure);
    EXPECT_TRUE(stack.server.requests().empty());
    EXPECT_EQ(stack.authSettings->token(), "OAT");
    EXPECT_EQ(stack.authSettings->currentSubscriberId(), "");
    EXPECT_EQ(currentSubsidiary(), std::nullopt);
}

TEST_F(AccountLoad, TheChildProfileTakesItsSetupFromTheDashboardWhenTheUserIsRedirected) {
    stack.serveUniversalAccount({812});
    stack.childIsDashboard.insert(812);
    // The subsidiary's profile names setup 57, and this answer redirects it to 58. Only the
    // addresses of 58 are given new answers here, and the checks below look for 58 in each later
    // request.
    stack.serve("GET", std::string(test::kSetupGeneral) + "/812/57", ScriptedReply::json(R"({"SetupId":58})"));
    stack.serve("POST", test::kRequestSetup, ScriptedReply::json(R"([{"SetupId":58,"TurnOffDescription":true}])"));
    stack.serve("GET", std::string(test::kNoteSetup) + "/58", ScriptedReply::json(R"({"SetupId":58})"));
    stack.serve("GET", std::string(test::kFeedbackSetup) + "/58", ScriptedReply::json("{}"));
    stack.signInJwt("PAT", "PRT");

    load(Params{-1, UpdateProfileReason::LOGIN});

    const Calls calls = stack.calls();
    const auto at = [&](const std::string& call) { return std::find(calls.begin(), calls.end(), call) - calls.begin(); };
    EXPECT_EQ(stack.requestsTo(std::string(test::kSetupGeneral) + "/812/57").size(), 1u) << "subsidiary, then setup";
    // The redirect has to be resolved before the second group starts, because that group needs the
    // final setup number.
    EXPECT_LT(at(get(std::string(test::kSetupGeneral) + "/812/57")), at(get(test::kInvoicesCommonData)));
    EXPECT_LT(at(post(test::kRequestSetup)), at(post(test::kRequestSetupConfirm)));
    EXPECT_LT(at(post(test::kRequestSetupConfirm)), at(get(std::string(test::kNoteSetup) + "/58")));
    // Setup 57 must be gone from the body altogether: the redirect replaces it and does not add to
    // it.
    EXPECT_EQ(stack.requestsTo(test::kRequestSetup).at(0).body, "[58]");
    EXPECT_EQ(run(stack.userRepository->getDashboardId()), 58);
    EXPECT_EQ(run(stack.userRepository->getAppSettingsById(58)), (AppSettings{.isTurnOffDescription = true}));

    // A setup of 0 names none: only the invoice settings are asked in the second group.
    AccountStack none;
    none.serveUniversalAccount({5});
    none.childDefaultSetup[5] = 0;
    none.signInJwt("PAT", "PRT");
    test::runTask(none.getAccountData->invoke(Params{-1, UpdateProfileReason::LOGIN}));
    const Calls noneCalls = none.calls();
    // Seven is the three ordered requests, the first group of three and the invoice data; the four
    // requests that depend on a setup fall away.
    ASSERT_EQ(noneCalls.size(), 7u) << ::testing::PrintToString(noneCalls);
    EXPECT_EQ(noneCalls.back(), get(test::kInvoicesCommonData));
    EXPECT_TRUE(none.authSettings->isAuthorized());
}

TEST_F(AccountLoad, ARefreshReturnsToTheAccountsOwnTokenRenewsItAndMovesBack) {
    stack.serveUniversalAccount({5, 6});
    stack.signInJwt("PAT", "PRT");
    // Asks for subsidiary 6, so the session to be refreshed holds a subsidiary's token in front
    // and PAT with PRT behind it.
    load(Params{6, UpdateProfileReason::LOGIN});
    stack.server.clear();
    RefreshAccountDataUseCase& refresh = *stack.refreshAccountData;

    test::runTask(refresh.invoke(Unit{}));

    const auto sent = stack.server.requests();
    // Only the first four requests have a fixed order; those after the switch back run in groups
    // and are not indexed here.
    ASSERT_GE(sent.size(), 4u);
    EXPECT_EQ(sent[0].path, test::kJwtToken);
    // PRT is the account's refresh token; finding it shows that the refresh left the subsidiary's
    // token before renewing.
    EXPECT_NE(sent[0].body.find("PRT"), std::string::npos) << "the account's own token is renewed: " << sent[0].body;
    EXPECT_EQ(sent[1].path, test::kProfile);
    EXPECT_EQ(sent[1].header("Authorization"), "Bearer NEW-AT");
    EXPECT_EQ(sent[2].path, test::kSubsidiaries);
    EXPECT_EQ(sent[3].path, test::kJwtToken);
    EXPECT_EQ(sent[3].header("Authorization"), "Bearer NEW-AT") << "the switch back uses the renewed parent token";
    // The refresh is given no subsidiary, so the 6 in this body must come from the one that was
    // current before it.
    EXPECT_NE(sent[3].body.find("\"6\""), std::string::npos);
    EXPECT_EQ(stack.storedSession(),
              (AccessTokenLocal{"CHILD-6", "Bearer", "CHILD-RT-6", AccessTokenType::JWT_CHILD_SUBSCRIBER, "NEW-AT",
                                "NEW-RT", "Bearer"}));
    EXPECT_EQ(currentSubsidiary(), 6);

    // With no subsidiary current, the refresh stays on the account's renewed token.
    test::runTask(stack.subscribersLocal->setCurrentSubscriber(-1));
    test::runTask(refresh.invoke(Unit{}));
    EXPECT_EQ(stack.authSettings->token(), "NEW-AT");
    // The account's own token fills the parent place too, so a later switch finds the token it
    // needs.
    EXPECT_EQ(stack.authSettings->accessToken().parentUserToken, "NEW-AT");
    EXPECT_TRUE(stack.authSettings->isAuthorized());
}

TEST_F(AccountLoad, ARefreshOfAnOrdinaryAccountRenewsItsOwnToken) {
    stack.serveOrdinaryAccount();
    stack.signInJwt("AT", "RT");
    load(Params{-1, UpdateProfileReason::LOGIN});
    stack.server.clear();
    RefreshAccountDataUseCase& refresh = *stack.refreshAccountData;
    test::runTask(refresh.invoke(Unit{}));
    EXPECT_EQ(stack.calls().front(), post(test::kJwtToken));
    // The quotation marks make this match the complete value RT and not a longer token that ends
    // in the same letters.
    EXPECT_NE(stack.requestsTo(test::kJwtToken)[0].body.find("\"RT\""), std::string::npos);
    // For an ordinary account the renewed pair is written to both places of the session, the
    // user's and the parent's.
    EXPECT_EQ(stack.storedSession(),
              (AccessTokenLocal{"NEW-AT", "Bearer", "NEW-RT", AccessTokenType::JWT, "NEW-AT", "NEW-RT", "Bearer"}));
}

// The service no longer takes the universal account's token: the load renews it once through
// the HTTP client, and the renewed token becomes the parent token too, so a later switch to a
// subsidiary is authorized with it. A child's own token is then renewed alone.
TEST_F(AccountLoad, AUniversalAccountsRenewalKeepsItsParentTokenCurrent) {
    stack.serveUniversalAccount({5, 6});
    stack.signInJwt("PAT", "PRT");
    // From here on requests with this header are refused, so the first request of the load already
    // forces a renewal.
    stack.refuse("Bearer PAT");
    // Renewals and exchanges for a subsidiary share one address, and only the body tells them
    // apart. The word is searched without its first letter so that either case of that letter
    // matches.
    const auto renewals = [&] {
        std::vector<test::RecordedRequest> out;
        for (const auto& r : stack.requestsTo(test::kJwtToken))
            if (r.body.find("ubsidiary") == std::string::npos) out.push_back(r);
        return out;
    };

    load(Params{-1, UpdateProfileReason::LOGIN});

    // One renewal for the whole load: the requests after it must already use the new token.
    ASSERT_EQ(renewals().size(), 1u) << ::testing::PrintToString(stack.calls());
    EXPECT_NE(renewals()[0].body.find("\"PRT\""), std::string::npos) << renewals()[0].body;
    EXPECT_EQ(stack.storedSession(),
              (AccessTokenLocal{"NEW-AT", "Bearer", "NEW-RT", AccessTokenType::JWT, "NEW-AT", "NEW-RT", "Bearer"}));
    EXPECT_TRUE(stack.authSettings->isAuthorized());

    stack.server.clear();
    test::runTask(stack.authChildSubscriber->invoke(6));
    // The exchange goes to the same address but is no renewal; together with the single request
    // counted next, this shows that the parent token was accepted at once.
    EXPECT_TRUE(renewals().empty());
    ASSERT_EQ(stack.requestsTo(test::kJwtToken).size(), 1u);
    EXPECT_EQ(stack.requestsTo(test::kJwtToken)[0].header("Authorization"), "Bearer NEW-AT");
    EXPECT_EQ(stack.storedSession(), (AccessTokenLocal{"CHILD-6", "Bearer", "CHILD-RT-6", AccessTokenType::JWT_CHILD_SUBSCRIBER,
                                                       "NEW-AT", "NEW-RT", "Bearer"}));

    stack.server.clear();
    stack.refuse("Bearer CHILD-6");
    // Replaces the answer for the token address, so the next renewal yields a pair that cannot be
    // confused with the first one of subsidiary 6.
    stack.serve("POST", test::kJwtToken, ScriptedReply::json(test::tokenJson("CHILD-6B", "CHILD-RT-6B")));
    // A single request outside any load or switch, so the renewal seen below can only be the one
    // made for this request.
    test::runTask(stack.userRepository->loadFeatures());
    ASSERT_EQ(renewals().size(), 1u);
    EXPECT_NE(renewals()[0].body.find("\"CHILD-RT-6\""), std::string::npos) << renewals()[0].body;
    // The last of these requests is the repetition after the renewal; the refused first attempt
    // comes before it.
    EXPECT_EQ(stack.requestsTo(test::kFeatures).back().header("Authorization"), "Bearer CHILD-6B");
    // Only the front pair has changed. Writing the subsidiary's new token into the parent place as
    // well would leave later switches without the account's token.
    EXPECT_EQ(stack.storedSession(), (AccessTokenLocal{"CHILD-6B", "Bearer", "CHILD-RT-6B",
                                                       AccessTokenType::JWT_CHILD_SUBSCRIBER, "NEW-AT", "NEW-RT", "Bearer"}));
}

// The service stops taking the universal account's token while a switch is under way: the
// switch's token exchange renews it once, then the switch fails. The session goes back to the
// subscriber it was on, but with the renewed parent token: the one it held before has had its
// refresh token used up by the renewal. Later requests go out with the renewed token and need
// no renewal of their own.
TEST_F(AccountLoad, AFailedSwitchKeepsTheParentTokenItRenewed) {
    // The session after the account's own token was renewed: the same pair in front and as parent.
    // Two of the rows below expect it.
    const AccessTokenLocal ownRenewed{"NEW-AT", "Bearer", "NEW-RT", AccessTokenType::JWT, "NEW-AT", "NEW-RT", "Bearer"};
    struct Case {
        const char* name;
        std::int32_t loadAs;        // -1: the account's own token; else the subsidiary switched to at sign-in
        bool exchangeFails;         // the exchange's retry fails, rather than the child's permissions
        AccessTokenLocal expected;  // the stored session afterwards
        std::string subscriberId;
        std::optional<std::int32_t> current;
        std::string authorization;  // of a later request
    };
    // The rows cross two starting points, the own token and subsidiary 5, with failures after the
    // exchange and inside it. In each of them the parent pair must end as NEW-AT and NEW-RT.
    const Case cases[] = {
        {"own token, the child profile fails", -1, false, ownRenewed, "", std::nullopt, "Bearer NEW-AT"},
        {"own token, the exchange fails after renewing", -1, true, ownRenewed, "", std::nullopt, "Bearer NEW-AT"},
        {"subsidiary 5, the child profile fails", 5, false,
         AccessTokenLocal{"CHILD-5", "Bearer", "CHILD-RT-5", AccessTokenType::JWT_CHILD_SUBSCRIBER, "NEW-AT", "NEW-RT",
                          "Bearer"},
         "5", 5, "Bearer CHILD-5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Hides the fixture's stack on purpose of isolation: each row needs a fresh session,
        // because the one before has already renewed its token.
        AccountStack stack;
        const auto renewals = [&] {
            std::vector<test::RecordedRequest> out;
            for (const auto& r : stack.requestsTo(test::kJwtToken))
                if (r.body.find("ubsidiary") == std::string::npos) out.push_back(r);
            return out;
        };
        const auto currentOf = [&]() -> std::optional<std::int32_t> {
            for (const Subscriber& s : test::runTask(stack.userRepository->subscribeSubsidiaries().first()))
                if (s.isCurrent) return s.id;
            return std::nullopt;
        };
        stack.serveUniversalAccount({5, 6});
        stack.signInJwt("PAT", "PRT");
        test::runTask(stack.getAccountData->invoke(Params{c.loadAs, UpdateProfileReason::LOGIN}));
        stack.server.clear();

        // Comes after the sign-in, which therefore stores PAT as usual; the refusal first meets
        // the exchange of the switch.
        stack.refuse("Bearer PAT");
        if (c.exchangeFails) {
            // One address answers three kinds of request: a renewal gets the new pair, an exchange
            // with the old token gets 401, which triggers the renewal, and an exchange with the
            // new token gets 500, which ends the switch.
            stack.server.route("POST", test::kJwtToken, [](const test::RecordedRequest& r) {
                if (r.body.find("ubsidiary") == std::string::npos)
                    return ScriptedReply::json(test::tokenJson("NEW-AT", "NEW-RT"));
                if (r.header("Authorization") == "Bearer PAT")
                    return ScriptedReply::json(R"({"errorCode":"401","errorMessage":"token expired"})", 401);
                return ScriptedReply::json(R"({"errorMessage":"no"})", 500);
            });
        } else {
            // Here the exchange itself succeeds after the renewal, and the switch fails later, on
            // the subsidiary's permissions.
            stack.serve("GET", test::kPermissions, ScriptedReply::json(R"({"errorMessage":"no"})", 500));
        }
        const auto failure = test::failureOf(stack.authChildSubscriber->invoke(6));

        EXPECT_NE(test::failureAs<CoreException::Network::ServerError>(failure), nullptr) << describeFailure(failure);
        const auto exchanges = stack.requestsTo(test::kJwtToken);
        // Three requests: the exchange refused for PAT, the renewal with PRT, and the exchange
        // repeated with NEW-AT. The first goes out with PAT even when subsidiary 5 is current, as
        // exchanges use the parent token.
        ASSERT_EQ(exchanges.size(), 3u) << ::testing::PrintToString(stack.calls());
        EXPECT_EQ(exchanges[0].header("Authorization"), "Bearer PAT");
        EXPECT_NE(exchanges[1].body.find("\"PRT\""), std::string::npos) << "the parent token is renewed once";
        EXPECT_EQ(exchanges[2].header("Authorization"), "Bearer NEW-AT");
        // For the last row this is a mixture: the front pair goes back to that of subsidiary 5,
        // while the parent pair keeps its renewed values.
        EXPECT_EQ(stack.storedSession(), c.expected);
        EXPECT_EQ(stack.authSettings->currentSubscriberId(), c.subscriberId);
        EXPECT_EQ(currentOf(), c.current);

        // A later request goes out with the session's token as it stands: no renewal. (An
        // address the switch never asks: a cancelled request of the switch may still arrive.)
        stack.server.clear();
        EXPECT_EQ(test::runTask(stack.userRepository->getUrlForSamlLogout()), "https://idp.example/logout");
        EXPECT_EQ(stack.requestsTo(test::kSamlLogout).at(0).header("Authorization"), c.authorization);
        EXPECT_TRUE(renewals().empty());

        // So does the next switch, on the renewed parent token.
        stack.serveUniversalAccount({5, 6});
        test::runTask(stack.authChildSubscriber->invoke(6));
        EXPECT_TRUE(renewals().empty()) << ::testing::PrintToString(stack.calls());
        ASSERT_EQ(stack.requestsTo(test::kJwtToken).size(), 1u);
        EXPECT_EQ(stack.requestsTo(test::kJwtToken)[0].header("Authorization"), "Bearer NEW-AT");
        EXPECT_EQ(stack.storedSession(), (AccessTokenLocal{"CHILD-6", "Bearer", "CHILD-RT-6",
                                                           AccessTokenType::JWT_CHILD_SUBSCRIBER, "NEW-AT", "NEW-RT",
                                                           "Bearer"}));
        EXPECT_EQ(currentOf(), 6);
    }
}

// Stand-ins for the invoice paging state and the work-order location of the cache.
struct PagingState {
    // The default is true, so a reset state can be told from the one stored below, which sets it
    // to false.
    bool hasNext = true;
    std::vector<int> invoices;
    int totalCount = 0;
    std::map<std::string, double> totalAmount;
};
struct Place {
    int id = 0;
};

TEST_F(AccountLoad, SignOutWipesTheUserThenResetsTheInvoicePaging) {
    stack.serveOrdinaryAccount();
    stack.signInJwt();
    load(Params{});
    auto cache = std::make_shared<BasicGlobalCacheProviderImpl<PagingState, Place>>();
    // Every field differs from its default, so a reset that left one out would be noticed.
    cache->setInvoicesState(PagingState{false, {1, 2}, 2, {{"USD", 10.5}}});
    BasicClearUserDataUseCase<PagingState, Place> signOut(stack.userRepository, cache);

    // A wipe that fails leaves the paging state as it was.
    SQLite::Database((stack.dir.path() / "qorsdkdatabase.db").string(), SQLite::OPEN_READWRITE)
        .exec("CREATE TRIGGER refuse BEFORE DELETE ON AccountLocal BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    // The trigger aborts each delete from the account table, so the wipe fails inside the
    // database. The paging state must be reset only after the wipe, or it would already be lost
    // here.
    EXPECT_NE(test::failureOf(signOut.invoke(Unit{})), nullptr);
    EXPECT_FALSE(cache->getInvoicesState().hasNext);
    // The connection is a temporary that closes at the end of the statement, so it is gone before
    // the sign-out below uses the file.
    SQLite::Database((stack.dir.path() / "qorsdkdatabase.db").string(), SQLite::OPEN_READWRITE).exec("DROP TRIGGER refuse;");

    // The same use case object runs a second time, so the first failure must not have left it
    // unusable.
    test::runTask(signOut.invoke(Unit{}));
    const PagingState state = cache->getInvoicesState();
    EXPECT_TRUE(state.hasNext);
    EXPECT_TRUE(state.invoices.empty());
    EXPECT_EQ(state.totalCount, 0);
    EXPECT_TRUE(state.totalAmount.empty());
    EXPECT_FALSE(stack.authSettings->isAuthorized());
    // The whole session is gone, not only the flag: neither an own nor a parent token remains.
    EXPECT_EQ(stack.storedSession(), std::nullopt);
    EXPECT_EQ(test::failureOf(stack.userRepository->clearProfileData()), nullptr) << "a second sign-out is harmless";
    EXPECT_EQ(run(stack.userRepository->getUserSettings()), std::nullopt);
}

TEST(AccountLoadParams, EqualityHashAndTextForm) {
    const Params a{1234, UpdateProfileReason::REFRESH};
    EXPECT_EQ(a, (Params{1234, UpdateProfileReason::REFRESH}));
    EXPECT_NE(a, (Params{1234, UpdateProfileReason::LOGIN}));
    // The hash is 31 times the subscriber identifier plus the reason, which counts 1 for REFRESH
    // and 0 for LOGIN: 31 * 1234 + 1 = 38255 here, and 31 * -1 + 0 = -31 in the next line.
    EXPECT_EQ(a.hashCode(), 31 * 1234 + 1);
    EXPECT_EQ((Params{-1, UpdateProfileReason::LOGIN}).hashCode(), -31);
    EXPECT_EQ(a.toString(), "Params(subscriberId=1234, reason=REFRESH)");
}

}  // namespace

}  // namespace account_load_test
