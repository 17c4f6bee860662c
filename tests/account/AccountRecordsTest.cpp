// Equality, hash and text form of the account records and public account models.
#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "data/model/account/AccessTokenData.h"
#include "data/model/account/AppConfirmSettingsData.h"
#include "data/model/account/FeaturesData.h"
#include "data/model/account/FeedbackDashboardSettingsData.h"
#include "data/model/account/UserData.h"
#include "data/model/account/UserPermissionsData.h"
#include "domain/model/account/Features.h"
#include "domain/model/account/UserPermissions.h"
#include "qorsdk/api/account/AppSettingWithValue.h"
#include "qorsdk/api/account/ConfigurationMigrationParams.h"
#include "qorsdk/api/account/DashboardSettings.h"
#include "qorsdk/api/account/FeedbackDashboardSettings.h"
#include "qorsdk/api/account/QorSdkToken.h"
#include "qorsdk/api/account/SsoAuthState.h"
#include "qorsdk/api/account/Subscriber.h"
#include "qorsdk/api/account/User.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace account_records_test {

using namespace qorsdk;

namespace {

// Holds the results already worked out, not the record, so records of different types fit in one
// list.
struct Shown {
    const char* label;
    std::string text;
    // The hash wraps within 32 bits, so a negative value such as the subscriber's is normal.
    std::int32_t hash;
    std::string expectedText;
    std::int32_t expectedHash;
};

template <class R>
Shown shown(const char* label, const R& record, std::string expectedText, std::int32_t expectedHash) {
    // Text and hash are computed here, while the list of cases is being built, and the loop in the
    // test only compares them. The label is kept as a plain pointer, so it should be a literal.
    return {label, textOf(record), hashOf(record), std::move(expectedText), expectedHash};
}

// Serves both the text and hash cases and the float test, which works on copies. Changing a member
// here also changes the expected text and hash of the nested user case.
const User sampleUser{.id = 1,
                      .name = "jdoe",
                      .fullName = "John Doe",
                      .email = "j@x.io",
                      .dashboards = {{3, "Main"}},
                      .isAccountPayableManager = true,
                      .proposalLimit = 250.0f,
                      .proposalCurrencyId = 2,
                      .subscriberId = 77,
                      .defaultQoUserSetupId = 3};

}  // namespace

// Hashes: 31-fold from 0 over the fields, text over UTF-16 units, booleans 1/0, floats by bit
// pattern, lists 31-fold from 1; the expected values were worked out by hand from those rules.
TEST(AccountRecords, TextFormAndHash) {
    // For the first case, the text Main has the units 77, 97, 105 and 110, which fold to 2390489;
    // the id gives 3 * 31 = 93, and the sum is 2390582. Default AppSettings hash to 1 because the
    // members before the last one contribute 0 and the last is true. An empty list contributes 1,
    // not 0. The SsoUrl hashes the same inside the family as on its own, so the wrapper adds
    // nothing.
    const std::vector<Shown> cases = {
        shown("dashboard", Dashboard{3, "Main"}, "Dashboard(id=3, name=Main)", 2390582),
        shown("text hashed over UTF-16 units", Dashboard{7, "é"}, "Dashboard(id=7, name=é)", 7 * 31 + 0xE9),
        shown("a surrogate pair counts as two units", Dashboard{0, "😀"}, "Dashboard(id=0, name=😀)",
              0xD83D * 31 + 0xDE00),
        shown("user with a nested list and a float", sampleUser,
              "User(id=1, name=jdoe, fullName=John Doe, email=j@x.io, dashboards=[Dashboard(id=3, name=Main)], "
              "isAccountPayableManager=true, proposalLimit=250.0, proposalCurrencyId=2, subscriberId=77, "
              "defaultQoUserSetupId=3)",
              1029880704),
        shown("subscriber", Subscriber{5, "North", "Region north", true},
              "Subscriber(id=5, name=North, description=Region north, isCurrent=true)", -1233369176),
        shown("sso url", SsoAuthState::SsoUrl{"https://idp.example/login"},
              "SsoUrl(url=https://idp.example/login)", 2067950620),
        shown("sso url inside the family", SsoAuthState(SsoAuthState::SsoUrl{"https://idp.example/login"}),
              "SsoUrl(url=https://idp.example/login)", 2067950620),
        shown("feedback settings data",
              FeedbackDashboardSettingsData{.enableFeedback = true, .categoriesToExclude = {{4, "HVAC"}}},
              "FeedbackDashboardSettingsData(enableFeedback=true, answeringCustomQuestionOptional=false, "
              "categoriesToExclude=[FeedbackValueData(id=4, name=HVAC)], tradesToExclude=[], prioritiesToExclude=[])",
              2143794988),
        shown("absent texts print as null and hash as 0", AppSettings{},
              "AppSettings(isAssetFirstWorkOrderCreation=false, isTurnOffDescription=false, "
              "isEnableLocationNotes=false, isShowPrivateStoreNotes=false, isAlwaysShowLocationNotes=false, "
              "isHidePriority=false, daysOfHistoryToDisplay=0, confirmationMessage=null, "
              "customDuplicateMessage=null, showProviderPhoneNumber=true)",
              1),
        shown("valued setting", AppSettingWithValue(AppSettingWithValue::DaysOfHistoryToDisplay{5}),
              "DaysOfHistoryToDisplay(days=5)", 5),
        shown("user data with roles", UserData{.id = 2, .roles = {9, 23}, .dashboards = {{1, "A"}}},
              "UserData(id=2, name=, fullName=, email=, roles=[9, 23], dashboards=[DashboardData(id=1, name=A)], "
              "isDashboard=false, isUniversalUser=false, isMliUser=false, isInvoicesTaxValidation=false, "
              "proposalLimit=0.0, proposalCurrencyId=0, isAccountPayableManager=false, isMlpUser=false, "
              "isEulaSigned=false, subscriberId=0, defaultQoUserSetupId=0)",
              719445138),
    };
    // The label is attached to failures because both comparisons are shared by all the cases and
    // would not tell which record went wrong.
    for (const Shown& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(c.text, c.expectedText);
        EXPECT_EQ(c.hash, c.expectedHash);
    }
}

TEST(AccountRecords, TokensStayOutOfTheTextForm) {
    // Token and refresh token are masked while the token type is still printed, so a log line
    // keeps the kind of token without its content.
    const AccessTokenData answer{"eyJ.secret", "Bearer", "refresh-secret"};
    const ConfigurationMigrationParams migration{MigrationTokenTypeParams::JWT_TOKEN, "eyJ.secret", "Bearer",
                                                 "refresh-secret", 12};
    // The authorization text contains the access token after its type, so it is masked as a whole.
    const QorSdkToken token{"refresh-secret", "Bearer eyJ.secret"};
    EXPECT_EQ(answer.toString(), "AccessTokenData(token=***, tokenType=Bearer, refreshToken=***)");
    EXPECT_EQ(migration.toString(),
              "ConfigurationMigrationParams(migrationType=JWT_TOKEN, token=***, tokenType=Bearer, refreshToken=***, "
              "defaultSubscribeId=12)");
    EXPECT_EQ(token.toString(), "QorSdkToken(token=***, authorization=***)");
    // The hidden fields still decide equality.
    EXPECT_NE(answer, (AccessTokenData{"other", "Bearer", "refresh-secret"}));
    // Only the authorization differs here, and it prints as the same three stars, so equal text
    // forms do not mean equal tokens.
    EXPECT_NE(token, (QorSdkToken{"refresh-secret", "Bearer other"}));
}

TEST(AccountRecords, FloatsCompareByBitPattern) {
    const float nan1 = std::numeric_limits<float>::quiet_NaN();
    // Differs from the first NaN in its sign and carries a payload, so comparing raw bits would
    // tell the two apart, while the built-in == would call even one NaN unequal to itself. The
    // records must do neither.
    const float nan2 = -std::nanf("7");
    User a = sampleUser, b = sampleUser;
    a.proposalLimit = nan1;
    b.proposalLimit = nan2;
    EXPECT_EQ(a, b);  // every NaN is one value
    // Equal records must have equal hashes, so the hash has to treat NaNs as one value too.
    EXPECT_EQ(a.hashCode(), b.hashCode());
    // The built-in == calls these two zeros equal, but their bit patterns are 0x00000000 and
    // 0x80000000, and the records go by the pattern.
    a.proposalLimit = 0.0f;
    b.proposalLimit = -0.0f;
    EXPECT_NE(a, b);
    // Three more members are folded in after this one, and each multiplies by 31. An odd factor
    // keeps the top-bit difference alive in 32-bit arithmetic, so the hashes are sure to differ.
    EXPECT_NE(a.hashCode(), b.hashCode());
    // The stored form of the user follows the same rule as the public one.
    UserData x{.proposalLimit = nan1}, y{.proposalLimit = nan2};
    EXPECT_EQ(x, y);
}

TEST(AccountRecords, OrderAbsenceAndVariantDecideEquality) {
    // Lists compare element by element in order.
    EXPECT_NE((UserData{.roles = {9, 23}}), (UserData{.roles = {23, 9}}));
    // Both lists hold the same two elements, so the order alone makes the difference.
    EXPECT_NE((FeedbackDashboardSettings{.categoriesToExclude = {{1, "a"}, {2, "b"}}}),
              (FeedbackDashboardSettings{.categoriesToExclude = {{2, "b"}, {1, "a"}}}));
    // The counterpart with the same order shows that separately built lists compare by content.
    EXPECT_EQ((FeedbackDashboardSettings{.categoriesToExclude = {{1, "a"}, {2, "b"}}}),
              (FeedbackDashboardSettings{.categoriesToExclude = {{1, "a"}, {2, "b"}}}));
    // An absent text is not an empty one.
    EXPECT_NE((AppSettings{.confirmationMessage = std::nullopt}), (AppSettings{.confirmationMessage = ""}));
    using V = AppSettingWithValue;
    EXPECT_EQ(V(V::ConfirmationMessage{}), V(V::ConfirmationMessage{}));
    // An absent message and an empty one stay different inside the variant as well.
    EXPECT_NE(V(V::ConfirmationMessage{}), V(V::ConfirmationMessage{""}));
    // The same field value in another variant is another value.
    EXPECT_NE(V(V::ConfirmationMessage{"x"}), V(V::CustomDuplicateMessage{"x"}));
    EXPECT_EQ(V(V::CustomDuplicateMessage{"x"}).get<V::CustomDuplicateMessage>().customDuplicateMessage, "x");
    // Nested records compare by value.
    DashboardSettings changed;
    // One switch two levels down is changed; the inequality below holds only if the outer record
    // compares its nested ones member by member.
    changed.noteSettings.isMaskPhone = true;
    EXPECT_NE(DashboardSettings{}, changed);
}

TEST(AccountRecords, SsoAuthStateFamily) {
    using S = SsoAuthState;
    const S url(S::SsoUrl{"https://idp/a"});
    EXPECT_EQ(url, S(S::SsoUrl{"https://idp/a"}));
    // Two separately built values give one hash, so it depends on the url text and not on the
    // object.
    EXPECT_EQ(url.hashCode(), S(S::SsoUrl{"https://idp/a"}).hashCode());
    EXPECT_NE(url, S(S::SsoUrl{"https://idp/b"}));
    const S registered(S::SsoClientRegistrationSuccessful::shared());
    EXPECT_TRUE(registered.is<S::SsoClientRegistrationSuccessful>());
    // This variant has no fields to compare, so a newly built one equals the shared one.
    EXPECT_EQ(registered, S(S::SsoClientRegistrationSuccessful{}));
    EXPECT_NE(registered, url);
    // Compares addresses: repeated calls must return the same object, not an equal copy.
    EXPECT_EQ(&S::SsoClientRegistrationSuccessful::shared(), &S::SsoClientRegistrationSuccessful::shared());
    EXPECT_EQ(registered.toString(), "SsoClientRegistrationSuccessful");
}

// The switch records are all booleans: a table that left a member out would make two
// different records compare equal, so the table must cover every byte, and each member is
// flipped alone.
template <class R>
void expectEveryMemberCounts() {
    // Offsets are used below to reach members through a pointer to the record, which relies on a
    // plain layout.
    static_assert(std::is_standard_layout_v<R>);
    const auto& fields = R::jsonRecord().fields();
    std::set<std::size_t> offsets;
    // Collected in a set so that a repeated offset cannot stand in for a missing one.
    for (const auto& field : fields) offsets.insert(field.offset);
    // With one-byte booleans and no padding, the size of the record is its number of members. If a
    // record of three listed the first twice and left out the third, the set would hold {0, 1},
    // and 2 is not 3. A record with a member that is not a bool does not fit this check. The
    // assertion leaves this function only, so the caller goes on with the next record.
    ASSERT_EQ(offsets.size(), sizeof(R)) << "members missing from the table or listed twice";
    const R base{};
    for (const auto& field : fields) {
        // Starts again from the defaults each time, so exactly one member differs from the base.
        R changed = base;
        // The offset is in bytes, so it is added to a char pointer before the result is used as a
        // bool.
        bool* flag = reinterpret_cast<bool*>(reinterpret_cast<char*>(&changed) + field.offset);
        *flag = !*flag;
        EXPECT_NE(changed, base) << field.name;
        // Unequal records may share a hash in general, but flipping one boolean shifts a 31-fold
        // hash by a power of 31, which is never 0 in 32 bits.
        EXPECT_NE(changed.hashCode(), base.hashCode()) << field.name;
        EXPECT_NE(changed.toString(), base.toString()) << field.name;
    }
}

TEST(AccountRecords, EverySwitchTakesPartInEquality) {
    // The data records and the domain records have tables of their own, so both sides are checked.
    expectEveryMemberCounts<FeaturesData>();
    expectEveryMemberCounts<UserPermissionsData>();
    expectEveryMemberCounts<Features>();
    expectEveryMemberCounts<UserPermissions>();
    expectEveryMemberCounts<AppConfirmSettings>();
    expectEveryMemberCounts<NoteSettings>();
}

}  // namespace account_records_test
