// The feature checks over a real database file filled by the repository's own loads from a
// loopback server: every entry against one stored account, every server key alone, the
// composite entries, what is read for which entry, and what nothing stored answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <tuple>

#include <SQLiteCpp/Database.h>

#include "UserChecksStack.h"
#include "data/core/remote/models/user/FeaturesType.h"
#include "qorsdk/api/exceptions/UserFeatureException.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace feature_checks_test {

using namespace qorsdk;
using test::ProfileFixture;
using test::UserChecksStack;
using F = FeatureParams;
using Reads = std::vector<std::string>;

namespace {

// Runs one check to its end. Each call reads the store again, so a test can load other records
// between two calls and see the answer change.
bool ask(UserChecksStack& stack, FeatureParams entry) { return test::runTask(stack.features->invoke(entry)); }

std::string nameOf(FeatureParams entry) { return std::string(enumName(entry)); }

// Keeps the order of enumNames, which the table test needs when it compares its rows with this
// list.
std::vector<FeatureParams> allEntries() {
    std::vector<FeatureParams> out;
    for (const auto& entry : enumNames(FeatureParams{})) out.push_back(entry.value);
    return out;
}

// A universal account whose user has the roles 9, 29 and 53 (not 23, 37, 55), is no dashboard
// user, manages accounts payable, is no MLP user, has not signed the EULA, is an MLI user by
// the invoice settings and may read proposals; and these feature keys.
void storeTheAccount(UserChecksStack& stack) {
    // The roles decide several entries. Role 9 keeps EULA_LOGIN off, 29 turns POWER_USER_LIGHT on
    // and 53 turns ASSET_INVENTORY on, while the absent 23, 37 and 55 keep BADGE, EULA_SIGN_OFF
    // and SITE_AUDIT_EDITOR off.
    stack.storeProfile(ProfileFixture{.universal = true,
                                      .roles = {9, 29, 53},
                                      .isDashboard = false,
                                      .isMlpUser = false,
                                      .isAccountPayableManager = true,
                                      .eulaSigned = false});
    stack.storeInvoiceSettings(true);
    // Read permission is enough for PROPOSALS_FUNCTIONALITY because this user is no dashboard
    // user; a dashboard user would need "ProposalsEnable" as well.
    stack.storePermissions(R"({"ProposalsRead":true})");
    // Some keys are listed without their partner so that related entries come apart:
    // "CreateWObyAssetTag" without "CreateWObyAssetTag_CreateWO", and "InventoryManagement"
    // without "QO_Inventory". The last key stands for nothing the checks know and must not disturb
    // the loading of the others.
    stack.storeFeatures({"Proposals", "DecisionEngine", "CreateWObyAssetTag", "SitePlanning", "VideoCapability",
                         "ProposalAssignReason", "ShowReviewsCounter", "InventoryManagement", "EulaLogin",
                         "InAppTutorial", "DoNotDispatchEnforcement", "BadgeScanning", "SiteAccessRulesAdministration",
                         "IgnoreAssetTypeID", "InvoiceMobile", "InvoiceMultiLineGLcode", "InvoiceSupportIntelligence",
                         "ProposalHistoryInvDetails", "DIZizevaValidateMultipleAssetPMOnly", "HideExcludedCategories",
                         "NotificationForCompletedWO", "LocalizationAddressFormatV1", "SitePlanningAddYear",
                         "QORMobileRadiusMeasure", "DecimalSeparatorV2", "QORLocNameID", "LimitStatusesByTrade",
                         "DashboardFeedbackFilters", "AssetStandardTypesBrands", "SiteAudit2_0", "NoSuchFeature"});
}

// Asks each entry once against the same account and compares it with a written-out answer. Entries
// that happen to share an answer here are told apart by the test further down that stores one
// server key at a time.
TEST(FeatureChecks, EveryEntryAnswersFromOneStoredAccount) {
    UserChecksStack stack;
    storeTheAccount(stack);
    // Counted after the account is stored, because those loads themselves go through the loopback
    // server. From here on the number must stand still.
    const std::size_t requestsBefore = stack.server.requests().size();

    // In declaration order; the comment says why where more than one stored value decides.
    const std::vector<std::pair<FeatureParams, bool>> expected{
        {F::UNIVERSAL, true},  // the stored account
        {F::MLI, true},        // the invoice settings, not a feature key
        {F::ACCOUNT_PAYABLE_MANAGER, true},
        {F::MLP_INFO, false},
        {F::DASHBOARD, false},
        {F::PROPOSALS, true},
        {F::ALERTS, false},
        {F::DECISION_ENGINE, true},
        {F::FEEDBACK, false},
        {F::ASSET_TAGGING, true},            // "CreateWObyAssetTag"
        {F::CREATE_WO_BY_ASSET_TAG, false},  // needs "CreateWObyAssetTag_CreateWO"
        {F::SEND_AUDIT, true},               // "SitePlanning" alone is enough
        {F::PROPOSALS_APPROVE_REASON, false},
        {F::VIDEO_CAPABILITY, true},
        {F::DECISION_TREE_DASH, false},
        {F::PROPOSALS_ASSIGN_REASON, true},
        {F::PROVIDER_FEEDBACK, false},
        {F::SHOW_REVIEWS_COUNTER, true},
        {F::INVENTORY_MANAGEMENT, false},  // "QO_Inventory" is missing
        {F::EULA_LOGIN, false},            // switched on and unsigned, but role 9
        {F::SHOW_ASSIGNED_TECHNICIANS, false},
        {F::APP_TUTORIAL, true},
        {F::SITE_PLANNING_V2, false},
        {F::DO_NOT_DISPATCH, true},
        {F::FEEDBACK_CUSTOM_QUESTIONS, false},
        {F::BADGE_SCANNING, true},
        {F::WEATHER_TYPE, false},
        {F::BADGE, false},  // the switch without role 23
        {F::CHECK_LIST_ASSET_TASKS, false},
        {F::PROPOSALS_FUNCTIONALITY, true},  // "Proposals", no dashboard user, may read proposals
        {F::IGNORE_ASSET_TYPE_ID, true},
        {F::POWER_USER_LIGHT, true},  // role 29
        {F::EULA_SIGN_OFF, false},    // no role 37
        {F::ASSET_FIRST_MOBILE, false},
        {F::INVOICES, true},
        {F::INVOICE_APPROVAL_COMMENT, false},
        {F::INVOICE_ADD_EDIT_GL_CODE, true},
        {F::INVOICE_REJECT_NOTIFICATION, false},
        {F::INVOICE_SUPPORT_INTELLIGENCE, true},
        {F::INVOICE_ON_OFF_SHORE, false},
        {F::INVOICE_PROPOSAL_HISTORY, true},
        {F::MULTIPLE_ASSETS_PER_WORK_ORDER, false},
        {F::QO_MOBILE_VALIDATE_MULTIPLE_ASSET_PM_ONLY, true},
        {F::ASSET_INVENTORY, true},  // role 53
        {F::SITE_PLANNING, true},    // "QORHideSitePlanning" is not listed
        {F::HIDE_EXCLUDED_CATEGORIES, true},
        {F::QOR_CLOSED_LOCATIONS, false},
        {F::NOTIFICATION_FOR_COMPLETED_WO_ENABLED, true},
        {F::DASHBOARD_SETTINGS_2_MOBILE, false},
        {F::LOCALIZATION_ADDRESS_FORMAT_V1, true},
        {F::CURRENCY_CODE_SUPPORT_V1, false},
        {F::SITE_PLANNING_ADD_YEAR, true},
        {F::DATE_FORMAT_MOBILE, false},
        {F::SITE_AUDIT_EDITOR, false},  // no role 55
        {F::QOR_MOBILE_RADIUS_MEASURE, true},
        {F::MOBILE_PHONE_FORMAT, false},
        {F::DECIMAL_SEPARATOR_V2, true},
        {F::PINNED_NOTES, false},
        {F::LOCATION_NAME_TO_LOCATION_ID, true},
        {F::NO_PHONE_WHEN_WO_CREATED, false},
        {F::LIMIT_STATUSES_BY_TRADE, true},
        {F::ASSET_INVENTORY_V2, false},
        {F::DASHBOARD_FEEDBACK_FILTERS, true},
        {F::SITE_AUDIT_STATUS, false},
        {F::ASSET_STANDARD_TYPES_BRANDS, true},
        {F::INVOICE_REJECTION_REASON, false},
        {F::SITE_AUDIT_V2, true},
    };
    std::vector<FeatureParams> listed;
    for (const auto& [entry, answer] : expected) {
        listed.push_back(entry);
        EXPECT_EQ(ask(stack, entry), answer) << nameOf(entry);
    }
    // A new enum entry without a row fails here, as does a row that is repeated or out of order.
    EXPECT_EQ(listed, allEntries()) << "the table lists every entry once, in order";
    EXPECT_EQ(stack.server.requests().size(), requestsBefore) << "no check asks the service";
}

// Which entries a features answer listing only that key turns on, for a user with no roles,
// no permissions, no profile switches and an ordinary account. SITE_PLANNING is on for every
// key but the one that hides it.
const std::map<std::string, std::set<FeatureParams>> kTurnedOnBy{
    {"Proposals", {F::PROPOSALS}},
    {"PushNotifications", {F::ALERTS}},
    {"DecisionEngine", {F::DECISION_ENGINE}},
    {"DashboardStarFeedback", {F::FEEDBACK}},
    {"CreateWObyAssetTag", {F::ASSET_TAGGING}},
    {"CreateWObyAssetTag_CreateWO", {F::CREATE_WO_BY_ASSET_TAG}},
    {"SiteAuditEmailReport", {F::SEND_AUDIT}},
    {"ProposalApproveReason", {F::PROPOSALS_APPROVE_REASON}},
    {"VideoCapability", {F::VIDEO_CAPABILITY}},
    {"DecisionTreeDash", {F::DECISION_TREE_DASH}},
    {"ProposalAssignReason", {F::PROPOSALS_ASSIGN_REASON}},
    {"DashboardStarFeedbackProviderRateable", {F::PROVIDER_FEEDBACK}},
    {"ShowReviewsCounter", {F::SHOW_REVIEWS_COUNTER}},
    {"InventoryManagement", {}},
    {"QO_Inventory", {}},
    {"EulaLogin", {F::EULA_LOGIN}},
    {"SitePlanning", {F::SEND_AUDIT}},
    {"ShowTechOnWO", {F::SHOW_ASSIGNED_TECHNICIANS}},
    {"InAppTutorial", {F::APP_TUTORIAL}},
    {"SitePlanWeightedScore", {F::SITE_PLANNING_V2}},
    {"DoNotDispatchEnforcement", {F::DO_NOT_DISPATCH}},
    {"Feedback_CustomQuestions", {F::FEEDBACK_CUSTOM_QUESTIONS}},
    {"BadgeScanning", {F::BADGE_SCANNING}},
    {"WeatherOverlayOnMap", {F::WEATHER_TYPE}},
    {"SiteAccessRulesAdministration", {}},
    {"ChecklistAssetTasks", {F::CHECK_LIST_ASSET_TASKS}},
    {"IgnoreAssetTypeID", {F::IGNORE_ASSET_TYPE_ID}},
    {"AssetFirstMobile", {F::ASSET_FIRST_MOBILE}},
    {"InvoiceMobile", {F::INVOICES}},
    {"InvoiceApprovalComment", {F::INVOICE_APPROVAL_COMMENT}},
    {"InvoiceMultiLineGLcode", {F::INVOICE_ADD_EDIT_GL_CODE}},
    {"InvoiceRejectNotification", {F::INVOICE_REJECT_NOTIFICATION}},
    {"InvoiceSupportIntelligence", {F::INVOICE_SUPPORT_INTELLIGENCE}},
    {"OnOffShoreInvoiceItems", {F::INVOICE_ON_OFF_SHORE}},
    {"ProposalHistoryInvDetails", {F::INVOICE_PROPOSAL_HISTORY}},
    {"MLIReturnButtonForOpenInvoice", {}},
    {"InvoicesWOAssignee", {}},
    {"MultipleAssetsPerWorkOrder", {F::MULTIPLE_ASSETS_PER_WORK_ORDER}},
    {"DIZizevaValidateMultipleAssetPMOnly", {F::QO_MOBILE_VALIDATE_MULTIPLE_ASSET_PM_ONLY}},
    {"QORHideSitePlanning", {}},
    {"HideExcludedCategories", {F::HIDE_EXCLUDED_CATEGORIES}},
    {"QOR_ClosedLocations", {F::QOR_CLOSED_LOCATIONS}},
    {"NotificationForCompletedWO", {F::NOTIFICATION_FOR_COMPLETED_WO_ENABLED}},
    {"DashboardSettings2Mobile", {F::DASHBOARD_SETTINGS_2_MOBILE}},
    {"LocalizationAddressFormatV1", {F::LOCALIZATION_ADDRESS_FORMAT_V1}},
    {"CurrencyCodeSupportV1", {F::CURRENCY_CODE_SUPPORT_V1}},
    {"SitePlanningAddYear", {F::SITE_PLANNING_ADD_YEAR}},
    {"DateFormatMobile", {F::DATE_FORMAT_MOBILE}},
    {"QORMobileRadiusMeasure", {F::QOR_MOBILE_RADIUS_MEASURE}},
    {"MobilePhoneFormat", {F::MOBILE_PHONE_FORMAT}},
    {"DecimalSeparatorV2", {F::DECIMAL_SEPARATOR_V2}},
    {"PinnedNotes", {F::PINNED_NOTES}},
    {"QORLocNameID", {F::LOCATION_NAME_TO_LOCATION_ID}},
    {"NoPhoneWOCr", {F::NO_PHONE_WHEN_WO_CREATED}},
    {"LimitStatusesByTrade", {F::LIMIT_STATUSES_BY_TRADE}},
    {"AssetInventory2_0", {F::ASSET_INVENTORY_V2}},
    {"DashboardFeedbackFilters", {F::DASHBOARD_FEEDBACK_FILTERS}},
    {"SiteAuditStatus", {F::SITE_AUDIT_STATUS}},
    {"AssetStandardTypesBrands", {F::ASSET_STANDARD_TYPES_BRANDS}},
    {"InvoiceRejectionReason", {F::INVOICE_REJECTION_REASON}},
    {"SiteAudit2_0", {F::SITE_AUDIT_V2}},
};

// Collects the entries that are on as a set, so the result can be compared with the sets of
// kTurnedOnBy whatever the order of asking.
std::set<FeatureParams> enabledEntries(UserChecksStack& stack) {
    std::set<FeatureParams> on;
    for (FeatureParams entry : allEntries())
        if (ask(stack, entry)) on.insert(entry);
    return on;
}

// Turns a set into text so that a failed comparison prints entry names instead of raw values. A
// set iterates in sorted order, so equal sets give equal strings.
std::string names(const std::set<FeatureParams>& entries) {
    std::string out;
    for (FeatureParams entry : entries) out += nameOf(entry) + " ";
    return out;
}

// Stores a features answer with a single key and expects the exact set of entries that go on, not
// just the one that belongs to the key. For "SitePlanning" that is SEND_AUDIT and SITE_PLANNING;
// for "QORHideSitePlanning" it is the empty set.
TEST(FeatureChecks, EachServerKeyAloneTurnsOnItsOwnEntries) {
    UserChecksStack stack;
    stack.storeProfile(ProfileFixture{});
    // The loop runs over the server's key type and not over the table, so a key added there
    // without a row makes at() throw below and the test fails instead of skipping it.
    for (const auto& type : enumNames(remote::FeaturesType{})) {
        const std::string key(remote::serverKey(type.value));
        SCOPED_TRACE(key);
        // Each load replaces the previous list, so the key of the round before must no longer
        // count.
        stack.storeFeatures({key});
        std::set<FeatureParams> expected = kTurnedOnBy.at(key);
        if (key != "QORHideSitePlanning") expected.insert(F::SITE_PLANNING);
        EXPECT_EQ(names(enabledEntries(stack)), names(expected));
    }
    // The inventory needs both of its keys.
    stack.storeFeatures({"InventoryManagement", "QO_Inventory"});
    // Either key alone gives an empty set in the table, and together they add
    // INVENTORY_MANAGEMENT. SITE_PLANNING is on as well because the hiding key is not listed.
    EXPECT_EQ(names(enabledEntries(stack)), names({F::INVENTORY_MANAGEMENT, F::SITE_PLANNING}));
}

// An empty store is a valid state for a check: missing features, settings, roles and permissions
// all read as off. Only the account has no such default.
TEST(FeatureChecks, NothingStoredAnswersFromTheDefaultsAndUniversalFails) {
    UserChecksStack stack;
    for (FeatureParams entry : allEntries()) {
        // UNIVERSAL needs the stored account, so it throws here instead of answering false and is
        // asked on its own below.
        if (entry == F::UNIVERSAL) continue;
        // This includes SITE_PLANNING. It is on when a stored features answer lacks
        // "QORHideSitePlanning", but having no features answer at all does not count as not
        // hidden.
        EXPECT_FALSE(ask(stack, entry)) << nameOf(entry);
    }
    const auto failure = test::failureOf(
        [](UserChecksStack* s) -> Task<void> { co_await s->features->invoke(F::UNIVERSAL); }(&stack));
    EXPECT_NE(test::failureAs<UserFeatureException::AuthorizedUserOnlyException>(failure), nullptr)
        << describeFailure(failure);
}

// One row of the EULA table: the switch, the roles and the signed flag are stored, and expected is
// the answer of EULA_LOGIN. The answer of EULA_SIGN_OFF is worked out from the roles instead.
struct EulaCase {
    const char* name;
    // True lists "EulaLogin" as the only feature key; false stores an empty list, which still
    // counts as a stored answer.
    bool switchOn;
    std::vector<int> roles;
    bool signedEula;
    bool expected;
};

// Only the first case answers true, and each of the next three changes one condition of it: role 9
// is added, the EULA is signed, or the switch is off. The last case fails two of these conditions
// and adds role 37, to separate the sign-off from the login.
TEST(FeatureChecks, EulaLoginNeedsTheSwitchNoSuperAdminAndAnUnsignedEula) {
    const std::vector<EulaCase> cases{
        {"on, unsigned, no role 9", true, {}, false, true},
        {"with role 9", true, {9}, false, false},
        {"EULA signed", true, {}, true, false},
        {"switch off", false, {}, false, false},
        {"role 37 alone", false, {37}, true, false},
    };
    for (const EulaCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A stack of its own for each case, so no role, signature or key carries over from the
        // case before.
        UserChecksStack stack;
        stack.storeProfile(ProfileFixture{.roles = c.roles, .eulaSigned = c.signedEula});
        stack.storeFeatures(c.switchOn ? std::vector<std::string>{"EulaLogin"} : std::vector<std::string>{});
        // Forgets whatever was recorded while the records were stored, so the list compared below
        // holds the reads of the one check.
        stack.recording->calls.clear();
        EXPECT_EQ(ask(stack, F::EULA_LOGIN), c.expected);
        EXPECT_EQ(stack.recording->reads(), (Reads{"getFeatures", "getUserSettings", "getUserRoles"}))
            << "role 9 is asked whatever the switch says";
        // The sign-off answers role 37 alone.
        const bool has37 = std::find(c.roles.begin(), c.roles.end(), 37) != c.roles.end();
        // For "role 37 alone" this is true while EULA_LOGIN is false, with the switch off and the
        // EULA signed. In the other four cases role 37 is missing and the answer is false.
        EXPECT_EQ(ask(stack, F::EULA_SIGN_OFF), has37);
    }
}

// Role and switch are both required. The second case shows that "BadgeScanning", the key of
// BADGE_SCANNING, does not stand in for "SiteAccessRulesAdministration"; the third shows that a
// role other than 23 does not help.
TEST(FeatureChecks, BadgeNeedsRole23AndTheSiteAccessRulesSwitch) {
    const std::vector<std::tuple<const char*, std::vector<int>, std::vector<std::string>, bool>> cases{
        {"role and switch", {23}, {"SiteAccessRulesAdministration"}, true},
        {"role with badge scanning only", {23}, {"BadgeScanning"}, false},
        {"switch without role", {9}, {"SiteAccessRulesAdministration"}, false},
    };
    for (const auto& [name, roles, keys, expected] : cases) {
        SCOPED_TRACE(name);
        UserChecksStack stack;
        stack.storeProfile(ProfileFixture{.roles = roles});
        stack.storeFeatures(keys);
        EXPECT_EQ(ask(stack, F::BADGE), expected);
    }
}

// One row of the proposals table: the user kind and the permissions answer are stored together
// with the "Proposals" key, and functionality is the expected answer of PROPOSALS_FUNCTIONALITY.
struct ProposalsCase {
    const char* name;
    // Decides whether "ProposalsEnable" is required on top of the read or process permission.
    bool isDashboard;
    const char* permissions;  // null: none stored
    bool functionality;
};

// The entry is on when the "Proposals" key is listed, the user may read or process proposals and,
// for a dashboard user, "ProposalsEnable" is granted too. Cases three and four differ in that last
// permission alone and go from false to true; case five shows that without read or process it is
// not enough.
TEST(FeatureChecks, ProposalsFunctionalityJoinsTheSwitchTheDashboardPermissionAndReadOrProcess) {
    const std::vector<ProposalsCase> cases{
        {"no dashboard user, read only", false, R"({"ProposalsRead":true})", true},
        {"no dashboard user, process only", false, R"({"ProposalsProcess":true})", true},
        {"dashboard user, read without the proposal permission", true, R"({"ProposalsRead":true})", false},
        {"dashboard user, read with the proposal permission", true, R"({"ProposalsRead":true,"ProposalsEnable":true})",
         true},
        {"neither read nor process", false, R"({"ProposalsEnable":true})", false},
        {"no stored permissions", false, nullptr, false},
    };
    for (const ProposalsCase& c : cases) {
        SCOPED_TRACE(c.name);
        UserChecksStack stack;
        stack.storeProfile(ProfileFixture{.isDashboard = c.isDashboard});
        // With a null pointer no permissions record is written at all, which is a different state
        // from a record that grants too little. Both must answer false.
        if (c.permissions) stack.storePermissions(c.permissions);
        stack.storeFeatures({"Proposals"});
        EXPECT_EQ(ask(stack, F::PROPOSALS_FUNCTIONALITY), c.functionality);
        // Holds in all six cases, including those where the permissions keep the functionality
        // off, so the two entries must not share one condition.
        EXPECT_TRUE(ask(stack, F::PROPOSALS)) << "the plain entry follows the key alone";
        // Empties the features answer and keeps the user and the permissions. In the cases that
        // were true, the missing key is then the only possible reason for a false answer.
        stack.storeFeatures({});
        EXPECT_FALSE(ask(stack, F::PROPOSALS_FUNCTIONALITY)) << "never without the switch";
    }
}

// Pins which records a check reads and in what order. Features and user settings come first in
// each case; an entry that needs more adds one read, the account for UNIVERSAL, the roles for
// POWER_USER_LIGHT and BADGE, the permissions for PROPOSALS_FUNCTIONALITY. A reordered or extra
// read fails the comparison even when the answer stays right.
TEST(FeatureChecks, EveryCheckReadsFeaturesThenSettingsThenWhatItsEntryNeeds) {
    UserChecksStack stack;
    stack.storeProfile(ProfileFixture{.universal = true});
    stack.storeFeatures({"Proposals"});
    // MLI stops after the two common reads because its value is among the user settings, and
    // PINNED_NOTES because its key is among the features.
    const std::vector<std::pair<FeatureParams, Reads>> cases{
        {F::PINNED_NOTES, {"getFeatures", "getUserSettings"}},
        {F::MLI, {"getFeatures", "getUserSettings"}},
        {F::UNIVERSAL, {"getFeatures", "getUserSettings", "subscribeAccount"}},
        {F::POWER_USER_LIGHT, {"getFeatures", "getUserSettings", "getUserRoles"}},
        {F::BADGE, {"getFeatures", "getUserSettings", "getUserRoles"}},
        {F::PROPOSALS_FUNCTIONALITY, {"getFeatures", "getUserSettings", "getPermissions"}},
    };
    for (const auto& [entry, reads] : cases) {
        stack.recording->calls.clear();
        // The answer is ignored on purpose: this loop is about the recorded reads, and other tests
        // check the values.
        ask(stack, entry);
        EXPECT_EQ(stack.recording->reads(), reads) << nameOf(entry);
    }

    // The first two reads run for every entry: when the switches cannot be read, a role-only
    // entry fails too, with the store's failure.
    SQLite::Database((stack.dir.path() / "qorsdkdatabase.db").string(), SQLite::OPEN_READWRITE)
        .exec("DROP TABLE ProfileFeaturesLocal");
    // The table was dropped through a second connection to the same database file while the stack
    // keeps its own open. POWER_USER_LIGHT would need role 29 alone, yet the read of the features
    // comes first and fails.
    const auto failure = test::failureOf(
        [](UserChecksStack* s) -> Task<void> { co_await s->features->invoke(F::POWER_USER_LIGHT); }(&stack));
    // Only the presence of a failure is checked, not its type, since it comes from the database
    // layer and not from the checks.
    EXPECT_NE(failure, nullptr);
}

// Asks, stores again and asks once more on the same stack. Each answer has to follow the latest
// load, so a check that kept records from an earlier call would fail here.
TEST(FeatureChecks, EachCheckSeesTheLatestStoredRecords) {
    UserChecksStack stack;
    stack.storeProfile(ProfileFixture{.universal = false});
    stack.storeFeatures({"PinnedNotes"});
    EXPECT_TRUE(ask(stack, F::PINNED_NOTES));
    EXPECT_FALSE(ask(stack, F::UNIVERSAL));
    EXPECT_FALSE(ask(stack, F::MLP_INFO));

    // The new list holds a different key and not an additional one, so PINNED_NOTES goes off only
    // if the load removes the old keys instead of merging the lists.
    stack.storeFeatures({"DateFormatMobile"});
    EXPECT_FALSE(ask(stack, F::PINNED_NOTES)) << "a reload that drops the key switches it off";
    // Stores the profile a second time over the first. UNIVERSAL and MLP_INFO were false a moment
    // ago and must now be true, while the features are not loaded again.
    stack.storeProfile(ProfileFixture{.universal = true, .isDashboard = true, .isMlpUser = true});
    EXPECT_TRUE(ask(stack, F::UNIVERSAL));
    EXPECT_TRUE(ask(stack, F::MLP_INFO));
    EXPECT_TRUE(ask(stack, F::DASHBOARD));
    EXPECT_TRUE(ask(stack, F::DATE_FORMAT_MOBILE)) << "the profile leaves the switches alone";
}

// A number outside the enum must end in std::invalid_argument and not in a plain false, which a
// caller could not tell from a feature that is switched off.
TEST(FeatureChecks, AValueThatIsNoEntryIsRefused) {
    UserChecksStack stack;
    // The table of all entries has 67 rows; counted from 0 they end at 66, so 67 is the first
    // value past them. If the enum grows by one entry, this number becomes a valid entry and has
    // to be raised.
    const auto failure = test::failureOf(
        [](UserChecksStack* s) -> Task<void> { co_await s->features->invoke(static_cast<FeatureParams>(67)); }(&stack));
    EXPECT_NE(test::failureAs<std::invalid_argument>(failure), nullptr) << describeFailure(failure);
}

}  // namespace

}  // namespace feature_checks_test
