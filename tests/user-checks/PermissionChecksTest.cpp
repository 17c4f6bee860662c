// The permission and role checks over a real database file filled by the repository's own
// loads: each stored permission alone, the three composite entries with what they read and
// where they stop, and the role lookup.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "UserChecksStack.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace permission_checks_test {

using namespace qorsdk;
using test::ProfileFixture;
using test::UserChecksStack;
using P = UserPermissionParams;
using Reads = std::vector<std::string>;

namespace {

// Drives the check's task to its end and hands back the answer. The check reads through the
// recording repository, so a question asked here also leaves its reads in recording->calls.
bool granted(UserChecksStack& stack, UserPermissionParams entry) {
    return test::runTask(stack.permissions->invoke(entry));
}

// Asks about all entries in the order of the enum's name table and joins the names of the granted
// ones. A space follows each name, the last one too, so expected strings end in a space
// ("WORK_ORDER_CREATE WORK_ORDER_VIEW "), and an empty string means that nothing is granted.
std::string granted(UserChecksStack& stack) {
    std::string out;
    for (const auto& entry : enumNames(UserPermissionParams{}))
        if (granted(stack, entry.value)) out += std::string(enumName(entry.value)) + " ";
    return out;
}

/// The reads of one check, the recording cleared first.
Reads readsOf(UserChecksStack& stack, UserPermissionParams entry, bool expected) {
    // The store steps load through the inner repository and leave no trace here, but an earlier
    // check does: its reads would stand in front of this one's.
    stack.recording->calls.clear();
    // EXPECT reports a wrong answer and goes on, so the caller still gets the reads to compare.
    // ASSERT would not compile here, since it needs a function that returns void.
    EXPECT_EQ(granted(stack, entry), expected) << enumName(entry);
    return stack.recording->reads();
}

TEST(PermissionChecks, NothingStoredGrantsNothingAndADashboardUserMayViewWorkOrders) {
    UserChecksStack stack;
    EXPECT_EQ(granted(stack), "");

    // Still no permissions are stored, so the one entry granted next can only come from the
    // dashboard flag of the profile.
    stack.storeProfile(ProfileFixture{.isDashboard = true});
    EXPECT_EQ(granted(stack), "WORK_ORDER_VIEW ");
}

TEST(PermissionChecks, EachStoredPermissionAloneGrantsItsOwnEntries) {
    // Neither features nor a profile are stored: the invoice and feedback entries stay closed.
    const std::map<std::string, std::string> grantedBy{
        {"WorkOrderStatusChange", "WORK_ORDER_STATUS_CHANGE "},
        {"EnableWorkOrderCreation", "WORK_ORDER_CREATE WORK_ORDER_VIEW "},
        {"EditWorkOrder", "WORK_ORDER_CHANGE "},
        {"ReportsReadEdit", "WORK_ORDER_VIEW "},
        {"ReportsRead", "WORK_ORDER_VIEW "},
        {"ChangeableNte", "NTE_CHANGE "},
        {"MaskMoney", "MASK_MONEY "},
        {"SiteAudit", "SITE_AUDIT "},
        {"EnableSiteAudit", ""},  // the site-audit entry follows "SiteAudit"
        {"ProposalsProcess", "PROPOSAL_PROCESS "},
        {"ProposalsRead", ""},
        {"ProposalsEnable", ""},
        {"InvoiceRead", ""},
        {"InvoicesFullControl", ""},
        {"CreateWorkOrder", ""},
        {"ViewWorkOrder", ""},
    };
    UserChecksStack stack;
    // One stack serves all the cases, so a load has to replace the permissions of the one before
    // it. The map runs in key order: "ChangeableNte" grants NTE_CHANGE and is followed by
    // "CreateWorkOrder", which expects an empty string and would fail if the earlier permission
    // were still stored.
    for (const auto& [key, entries] : grantedBy) {
        stack.storePermissions("{\"" + key + "\":true}");
        EXPECT_EQ(granted(stack), entries) << key;
    }
}

TEST(PermissionChecks, WorkOrderViewStopsAtTheFirstGrantingPermission) {
    UserChecksStack stack;
    stack.storeProfile(ProfileFixture{.isDashboard = false});
    stack.storePermissions(R"({"ReportsRead":true})");
    EXPECT_EQ(readsOf(stack, P::WORK_ORDER_VIEW, true), (Reads{"getPermissions"})) << "the settings are not read";

    stack.storePermissions("{}");
    // With no granting permission the check goes on to the settings, and the dashboard flag stored
    // above is false. The next case changes that flag alone: same two reads, opposite answer.
    EXPECT_EQ(readsOf(stack, P::WORK_ORDER_VIEW, false), (Reads{"getPermissions", "getUserSettings"}));
    stack.storeProfile(ProfileFixture{.isDashboard = true});
    EXPECT_EQ(readsOf(stack, P::WORK_ORDER_VIEW, true), (Reads{"getPermissions", "getUserSettings"}));
}

TEST(PermissionChecks, InvoiceViewNeedsTheInvoicesSwitchAndAnyInvoicePermission) {
    UserChecksStack stack;
    stack.storePermissions(
        R"({"InvoiceRead":true,"InvoiceCreate":true,"InvoicesReadAll":true,"InvoicesFullControl":true,"InvoicesProcess":true})");
    // All five invoice permissions are held here, so the refusal is due to the features alone.
    EXPECT_EQ(readsOf(stack, P::INVOICE_VIEW, false), (Reads{"getPermissions", "getFeatures"})) << "no features stored";
    stack.storeFeatures({"PinnedNotes"});
    EXPECT_FALSE(granted(stack, P::INVOICE_VIEW)) << "the switch is off";

    stack.storeFeatures({"InvoiceMobile"});
    // Each permission is stored alone with the switch on, which shows that any one of the five is
    // enough.
    for (const char* key : {"InvoiceRead", "InvoiceCreate", "InvoicesReadAll", "InvoicesFullControl", "InvoicesProcess"}) {
        stack.storePermissions(std::string("{\"") + key + "\":true}");
        EXPECT_TRUE(granted(stack, P::INVOICE_VIEW)) << key;
    }
    // The switch is still on, so this refusal comes from the missing invoice permission.
    stack.storePermissions(R"({"EditWorkOrder":true})");
    EXPECT_FALSE(granted(stack, P::INVOICE_VIEW));
}

TEST(PermissionChecks, FeedbackViewFollowsTwoSwitchesAndTheFeedbackSettingsNotThePermissions) {
    UserChecksStack stack;
    // An empty permissions object is enough for the entry to be granted below, although the
    // permissions are still read first.
    stack.storePermissions("{}");
    stack.storeFeedbackSettings(10, R"({"EnableFeedback":true})");

    stack.storeFeatures({"DashboardSettings2Mobile", "DashboardStarFeedback"});
    EXPECT_EQ(readsOf(stack, P::FEEDBACK_VIEW, true),
              (Reads{"getPermissions", "getFeatures", "getFeatures", "getFeedbackDashboardSettings"}))
        << "the switches are read one after the other";

    // One features read and then a stop: "DashboardSettings2Mobile" is the switch asked first.
    // With only that one on, the case below reads the features twice and stops at the second
    // switch.
    stack.storeFeatures({"DashboardStarFeedback"});
    EXPECT_EQ(readsOf(stack, P::FEEDBACK_VIEW, false), (Reads{"getPermissions", "getFeatures"}));
    stack.storeFeatures({"DashboardSettings2Mobile"});
    EXPECT_EQ(readsOf(stack, P::FEEDBACK_VIEW, false), (Reads{"getPermissions", "getFeatures", "getFeatures"}));

    // Both switches are on again, so the changed feedback setting is the only reason left for a
    // refusal.
    stack.storeFeatures({"DashboardSettings2Mobile", "DashboardStarFeedback"});
    stack.storeFeedbackSettings(10, R"({"EnableFeedback":false})");
    EXPECT_FALSE(granted(stack, P::FEEDBACK_VIEW));
}

TEST(RoleChecks, ARoleIsHeldWhenTheStoredProfileListsItsId) {
    // Role ids as the profile lists them, beside the roles they must yield. The third case holds
    // the same two roles as the second: order, a repeated 9 and the id 1000, which adds no role,
    // make no difference.
    const std::vector<std::pair<std::vector<int>, std::set<UserRoles>>> cases{
        {{}, {}},
        {{9, 23}, {UserRoles::SUPER_ADMIN, UserRoles::BADGE}},
        {{23, 9, 9, 1000}, {UserRoles::SUPER_ADMIN, UserRoles::BADGE}},
        {{29, 37, 53, 55}, {UserRoles::POWER_USER_LIGHT, UserRoles::EULA_LOGIN, UserRoles::ASSET_INVENTORY,
                            UserRoles::SITE_AUDIT_EDITOR}},
    };
    UserChecksStack stack;
    for (const auto& entry : enumNames(UserRoles{}))
        EXPECT_FALSE(test::runTask(stack.userRole->invoke(entry.value))) << "no profile stored: " << entry.serial();
    for (const auto& [roles, held] : cases) {
        stack.storeProfile(ProfileFixture{.roles = roles});
        // Asks for all roles and not just the held ones, so a role granted by mistake fails the
        // case too.
        for (const auto& entry : enumNames(UserRoles{}))
            EXPECT_EQ(test::runTask(stack.userRole->invoke(entry.value)), held.count(entry.value) > 0)
                << entry.serial() << " with " << ::testing::PrintToString(roles);
    }
}

}  // namespace

}  // namespace permission_checks_test
