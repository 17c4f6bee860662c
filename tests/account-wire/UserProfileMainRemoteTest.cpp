// The profile answer with its limits and dashboards.
#include <string>
#include <vector>

#include "AccountFixtures.h"
#include "data/core/remote/models/user/UserProfileMainRemote.h"
#include "workorder-models/ReadCases.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace user_profile_main_remote_test {

using namespace qorsdk;
using namespace qorsdk::remote;
using namespace qorsdk::test;

namespace {

using Main = UserProfileMainRemote;
using Profile = UserProfileMainRemote::UserProfileRemote;
using LimitOptions = UserProfileMainRemote::UserLimitOptionsRemote;
using Limit = UserProfileMainRemote::UserLimitRemote;

const std::string kMain = "com.velmora.qorsdk.data.core.remote.models.response.user.UserProfileMainRemote";
// The strings of one file are initialised in the order they are defined, so kMain must stay above
// the names built from it.
const std::string kProfile = kMain + ".UserProfileRemote";
const std::string kLimit = kMain + ".UserLimitRemote";
// The dashboard record has a package of its own and is not nested in the profile answer, so its
// name does not start with kMain.
const std::string kDashboard = "com.velmora.qorsdk.data.core.remote.models.response.user.dashboards.DashboardRemote";

// Taking the profile by value lets callers pass a braced list of just the members they need, which
// is then moved into the answer.
Main withProfile(Profile p) { return Main{.profile = std::move(p)}; }

}  // namespace

TEST(UserProfileMainRemoteJson, ReadsTheExampleAnswer) {
    // 1250.75 can be held exactly in a float, so comparing and writing it back involve no
    // rounding. The second dashboard has no name and stays null, and the subscriber id -1 is kept
    // as an ordinary number.
    const Main expected = withProfile({
        .userId = 4711,
        .name = "jdoe",
        .fullName = "Jane Doe",
        .email = "jane.doe@example.com",
        .roles = std::vector<std::int32_t>{1, 7, 12},
        .dashboards = std::vector<DashboardRemote>{{.id = 31, .name = "Stores"}, {.id = 32}},
        .isDashboard = true,
        .isUniversalUser = false,
        .userLimitOptions = LimitOptions{.proposalLimit = Limit{.amount = 1250.75f, .currencyId = 2}},
        .isAccountPayableManager = true,
        .isMlpUser = false,
        .eulaSigned = true,
        .subscriberId = -1,
        .providerId = 77,
        .defaultQoUserSetupId = 31,
    });
    // Some keys differ from their members: isDashboard is "IsRedirectToDashboard",
    // userLimitOptions is "Limits" and isAccountPayableManager has no "Is" in its key.
    checkReads<Main>({
        {accountFixture("profile.json"), expected,
         R"({"UserProfile":{"UserId":4711,"UserName":"jdoe","FullName":"Jane Doe","Email":"jane.doe@example.com",)"
         R"("Roles":[1,7,12],"Dashboards":[{"SetupId":31,"Name":"Stores"},{"SetupId":32}],"IsRedirectToDashboard":true,)"
         R"("IsUniversalUser":false,"Limits":{"ProposalLimit":{"Amount":1250.75,"CurrencyId":2}},)"
         R"("AccountPayableManager":true,"IsMLPUser":false,"EulaSigned":true,"SubscriberId":-1,"ProviderId":77,)"
         R"("DefaultQoUserSetupId":31}})"},
    });
}

TEST(UserProfileMainRemoteJson, ReadCases) {
    // UserId and UserName are the required keys of a profile. This record is the expected result
    // both when the other keys are absent and when some of them are null.
    const Main minimal = withProfile({.userId = 5, .name = "u"});
    // An empty "Limits" object gives a present record without a proposal limit, which is not the
    // same as null "Limits". A missing key is reported at the object that lacks it,
    // $.UserProfile.Dashboards[1], and a bad value at the value itself, $.UserProfile.Roles[1].
    // The id 2147483648 is one above the largest signed 32-bit number and must fail, not wrap
    // around to a negative id. A proposal limit needs its currency as well as its amount, and
    // "NaN" is no valid amount.
    checkReads<Main>({
        // Only the two required keys: everything else null, and written back alone.
        {R"({"UserProfile":{"UserName":"u","UserId":5}})", minimal, R"({"UserProfile":{"UserId":5,"UserName":"u"}})"},
        // Explicit nulls read like absent keys.
        {R"({"UserProfile":{"UserId":5,"UserName":"u","FullName":null,"Roles":null,"Dashboards":null,"Limits":null,)"
         R"("IsUniversalUser":null,"SubscriberId":null}})",
         minimal},
        // Limits without a proposal limit, and with it null.
        {R"({"UserProfile":{"UserId":5,"UserName":"u","Limits":{}}})",
         withProfile({.userId = 5, .name = "u", .userLimitOptions = LimitOptions{}}),
         R"({"UserProfile":{"UserId":5,"UserName":"u","Limits":{}}})"},
        {R"({"UserProfile":{"UserId":5,"UserName":"u","Limits":{"ProposalLimit":null,"Other":1}}})",
         withProfile({.userId = 5, .name = "u", .userLimitOptions = LimitOptions{}})},
        // Empty role list stays a list; lenient booleans and quoted integers.
        {R"({"UserProfile":{"UserId":"5","UserName":"u","Roles":[],"EulaSigned":"TRUE"}})",
         withProfile({.userId = 5, .name = "u", .roles = std::vector<std::int32_t>{}, .eulaSigned = true})},

        {R"({})", MissingKeys{{"UserProfile"}, kMain}},
        {R"({"UserProfile":{"UserId":5}})", MissingKeys{{"UserName"}, kProfile, "$.UserProfile"}},
        {R"({"UserProfile":{"userId":5,"userName":"u"}})", MissingKeys{{"UserId", "UserName"}, kProfile, "$.UserProfile"}},
        {R"({"UserProfile":{"UserId":5,"UserName":"u","Limits":{"ProposalLimit":{"Amount":10}}}})",
         MissingKeys{{"CurrencyId"}, kLimit, "$.UserProfile.Limits.ProposalLimit"}},
        {R"({"UserProfile":{"UserId":5,"UserName":"u","Dashboards":[{"SetupId":1},{"Id":2,"Name":"x"}]}})",
         MissingKeys{{"SetupId"}, kDashboard, "$.UserProfile.Dashboards[1]"}},
        {R"({"UserProfile":{"UserId":5,"UserName":null}})", BadValue{"$.UserProfile.UserName"}},
        {R"({"UserProfile":null})", BadValue{"$.UserProfile"}},
        {R"({"UserProfile":{"UserId":5,"UserName":"u","Roles":[1,null]}})", BadValue{"$.UserProfile.Roles[1]"}},
        {R"({"UserProfile":{"UserId":5,"UserName":"u","Dashboards":[null]}})", BadValue{"$.UserProfile.Dashboards[0]"}},
        {R"({"UserProfile":{"UserId":2147483648,"UserName":"u"}})", BadValue{"$.UserProfile.UserId"}},
        {R"({"UserProfile":{"UserId":5,"UserName":"u","Limits":{"ProposalLimit":{"Amount":"NaN","CurrencyId":1}}}})",
         BadValue{"$.UserProfile.Limits.ProposalLimit.Amount"}},
        {R"([{"UserProfile":{"UserId":5,"UserName":"u"}}])", BadValue{"$"}},
    });
}

// Values are checked here without a JSON input, by building the records directly.
TEST(UserProfileMainRemoteJson, WritingAndValueMembers) {
    const json::Json& http = json::httpClientJson();
    EXPECT_EQ(http.encode(LimitOptions{}), "{}");
    // Only null members are left out when writing. An empty name and a false flag are real values
    // and must be sent.
    EXPECT_EQ(http.encode(Profile{.userId = 1, .name = "", .isMlpUser = false}),
              R"({"UserId":1,"UserName":"","IsMLPUser":false})");

    // The limit is nested two levels deep, so the text form below shows how a record prints the
    // records inside it. The same profile serves the hash check at the end.
    const Profile p{.userId = 1, .name = "n", .userLimitOptions = LimitOptions{.proposalLimit = Limit{.amount = 2.5f, .currencyId = 3}}};
    EXPECT_EQ(p.toString(),
              "UserProfileRemote(userId=1, name=n, fullName=null, email=null, roles=null, dashboards=null, "
              "isDashboard=null, isUniversalUser=null, userLimitOptions=UserLimitOptionsRemote(proposalLimit="
              "UserLimitRemote(amount=2.5, currencyId=3)), isAccountPayableManager=null, isMlpUser=null, "
              "eulaSigned=null, subscriberId=null, providerId=null, defaultQoUserSetupId=null)");
    // Amounts compare by their bits: 0.0 and -0.0 are two values.
    EXPECT_NE((Limit{.amount = 0.0f, .currencyId = 1}), (Limit{.amount = -0.0f, .currencyId = 1}));
    // A user with an empty role list is not equal to one whose roles are unknown, so the two must
    // not be merged when profiles are compared.
    EXPECT_NE((Profile{.userId = 1, .name = "n", .roles = std::vector<std::int32_t>{}}), (Profile{.userId = 1, .name = "n"}));
    // Both sides are separate copies of p, so the hash must come from the contents, nested limit
    // included, and not from the object's identity.
    EXPECT_EQ((Main{.profile = p}).hashCode(), (Main{.profile = p}).hashCode());
}

}  // namespace user_profile_main_remote_test
