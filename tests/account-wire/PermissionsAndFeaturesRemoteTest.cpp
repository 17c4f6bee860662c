// The permissions and features answers, the server feature keys and the public permission and
// feature names.
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "AccountFixtures.h"
#include "data/core/remote/models/user/FeaturesRemote.h"
#include "data/core/remote/models/user/FeaturesType.h"
#include "data/core/remote/models/user/UserPermissionsRemote.h"
#include "qorsdk/api/account/FeatureParams.h"
#include "qorsdk/api/account/UserPermissionParams.h"
#include "workorder-models/ReadCases.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace permissions_and_features_remote_test {

using namespace qorsdk;
using namespace qorsdk::remote;
using namespace qorsdk::test;

// A read case gives a JSON text, then either the record it must become or the failure it must
// raise, with the path where reading stops. A third text, where given, is what the record must be
// written back as.
TEST(UserPermissionsRemoteJson, ReadCases) {
    // badgeReviewer is not set here, so it stays null. The written text of the first case
    // therefore has 19 keys, although the record has 20 members. Designated initialisers must
    // follow the order in which the members are declared, so a reordered struct breaks this block.
    const UserPermissionsRemote example{
        .enableCreateWorkOrder = true,
        .enableSiteAudit = false,
        .siteAudit = true,
        .createWorkOrder = true,
        .viewWorkOrder = true,
        .editWorkOrder = false,
        .workOrderStatusChange = true,
        .changeableNte = false,
        .maskMoney = true,
        .isProposalProcess = true,
        .isProposalRead = true,
        .isProposalEnabled = false,
        .isReportsReadEdit = false,
        .isReportsRead = true,
        .isInvoiceRead = true,
        .isInvoiceCreate = false,
        .isInvoicesReadAll = true,
        .isInvoicesProcess = false,
        .isInvoicesFullControl = true,
    };
    // Member names and keys do not follow one rule: enableCreateWorkOrder is read from
    // "EnableWorkOrderCreation" and isProposalEnabled from "ProposalsEnable", without a final d.
    // An unknown key is ignored, so a misspelt key shows up as a null member and not as an error.
    // Booleans are lenient about quotes and letter case ("True", FALSE), but 1 and "yes" fail at
    // the path of their key.
    checkReads<UserPermissionsRemote>({
        {accountFixture("permissions.json"), example,
         R"({"EnableWorkOrderCreation":true,"EnableSiteAudit":false,"SiteAudit":true,"CreateWorkOrder":true,)"
         R"("ViewWorkOrder":true,"EditWorkOrder":false,"WorkOrderStatusChange":true,"ChangeableNte":false,)"
         R"("MaskMoney":true,"ProposalsProcess":true,"ProposalsRead":true,"ProposalsEnable":false,)"
         R"("ReportsReadEdit":false,"ReportsRead":true,"InvoiceRead":true,"InvoiceCreate":false,)"
         R"("InvoicesReadAll":true,"InvoicesProcess":false,"InvoicesFullControl":true})"},
        {R"({})", UserPermissionsRemote{}, "{}"},
        {R"({"EnableWorkOrderCreation":null})", UserPermissionsRemote{}, "{}"},
        // Keys named after the members are not the server's keys.
        {R"({"enableCreateWorkOrder":true,"ProposalsEnabled":true,"isProposalEnabled":true})", UserPermissionsRemote{}, "{}"},
        {R"({"ProposalsEnable":"True","SiteAudit":FALSE})",
         UserPermissionsRemote{.siteAudit = false, .isProposalEnabled = true}},
        {R"({"MaskMoney":1})", BadValue{"$.MaskMoney"}},
        {R"({"MaskMoney":"yes"})", BadValue{"$.MaskMoney"}},
        {R"([])", BadValue{"$"}},
    });
    // Unlike the JSON, the text form shows unset members too, as null. This is also where
    // badgeReviewer appears, between maskMoney and isProposalProcess.
    EXPECT_EQ(UserPermissionsRemote{.enableCreateWorkOrder = true}.toString(),
              "UserPermissionsRemote(enableCreateWorkOrder=true, enableSiteAudit=null, siteAudit=null, "
              "createWorkOrder=null, viewWorkOrder=null, editWorkOrder=null, workOrderStatusChange=null, "
              "changeableNte=null, maskMoney=null, badgeReviewer=null, isProposalProcess=null, isProposalRead=null, "
              "isProposalEnabled=null, isReportsReadEdit=null, isReportsRead=null, isInvoiceRead=null, "
              "isInvoiceCreate=null, isInvoicesReadAll=null, isInvoicesProcess=null, isInvoicesFullControl=null)");
}

// The names stay plain text at this stage, so an unknown one such as "SomeFutureFeature" and the
// second "Proposals" are kept, in the order of the answer.
TEST(FeaturesRemoteJson, ReadCases) {
    // A missing or null "Features" gives a null list that is not written back, while [] gives an
    // empty list that is written as []. A null element fails the whole read, at its own index: the
    // second entry is $.Features[1].
    checkReads<FeaturesRemote>({
        {accountFixture("features.json"),
         FeaturesRemote{.features = std::vector<std::string>{"Proposals", "PushNotifications", "InventoryManagement",
                                                             "QO_Inventory", "QORHideSitePlanning", "InvoiceMobile",
                                                             "SomeFutureFeature", "Proposals"}}},
        {R"({})", FeaturesRemote{}, "{}"},
        {R"({"Features":null})", FeaturesRemote{}, "{}"},
        {R"({"Features":[]})", FeaturesRemote{.features = std::vector<std::string>{}}, R"({"Features":[]})"},
        {R"({"features":["Proposals"]})", FeaturesRemote{}, "{}"},
        {R"({"Features":["Proposals",null]})", BadValue{"$.Features[1]"}},
        {R"({"Features":"Proposals"})", BadValue{"$.Features"}},
        {R"({"Features":{"Proposals":true}})", BadValue{"$.Features"}},
    });
    // The extra parentheses are needed because the preprocessor does not treat braces as grouping.
    // Without them the comma between "A" and "B" would split the macro's arguments. The next check
    // has no comma inside its braces and does without.
    EXPECT_EQ((FeaturesRemote{.features = std::vector<std::string>{"A", "B"}}).toString(), "FeaturesRemote(features=[A, B])");
    EXPECT_EQ(FeaturesRemote{}.toString(), "FeaturesRemote(features=null)");
}

// The keys are the strings the features answer carries, so changing one cuts that feature off from
// the server even though the code still compiles.
TEST(FeaturesType, EntriesCarryTheirServerKeysInOrder) {
    // Spot checks where the entry name and its key part ways; the full list is checked
    // through the mapper, key by key.
    const std::pair<FeaturesType, std::string_view> cases[] = {
        {FeaturesType::PROPOSALS_ALLOW, "Proposals"},
        {FeaturesType::ALERTS_ALLOW, "PushNotifications"},
        {FeaturesType::PROVIDER_FEEDBACK, "DashboardStarFeedbackProviderRateable"},
        {FeaturesType::QO_INVENTORY, "QO_Inventory"},
        {FeaturesType::SHOW_ASSIGNED_TECHNICIANS, "ShowTechOnWO"},
        {FeaturesType::INVOICE_MULTILINE_GL_CODE, "InvoiceMultiLineGLcode"},
        {FeaturesType::QO_MOBILE_VALIDATE_MULTIPLE_ASSET_PM_ONLY, "DIZizevaValidateMultipleAssetPMOnly"},
        {FeaturesType::MOBILE_HIDE_SITE_PLANNING, "QORHideSitePlanning"},
        {FeaturesType::LOCATION_NAME_TO_LOCATION_ID, "QORLocNameID"},
        {FeaturesType::SITE_AUDIT_V2, "SiteAudit2_0"},
    };
    // The entry name is added to the message because the keys alone would not tell which row
    // failed.
    for (const auto& [type, key] : cases) EXPECT_EQ(serverKey(type), key) << enumName(type);

    // The argument is just the value 0 of the enum. It serves to pick the enum whose table is
    // returned, not a single entry.
    const auto& names = enumNames(FeaturesType{});
    // A plain expectation is enough here, since the loop below walks whatever the table holds and
    // never indexes it by a fixed number.
    EXPECT_EQ(std::size(names), 61u);
    std::set<std::string_view> keys;
    int ordinal = 0;
    for (const auto& entry : names) {
        // The values must run 0, 1, 2 and so on in table order without gaps. With 61 entries the
        // last one is 60.
        EXPECT_EQ(static_cast<int>(entry.value), ordinal++) << entry.name;
        // insert reports in second whether the key was new, so a key shared by two entries fails
        // at the later one.
        EXPECT_TRUE(keys.insert(entry.serial()).second) << "key twice: " << entry.serial();
    }
    // The order holds the places where the feature-mapping table of the switches differs.
    EXPECT_EQ(static_cast<int>(FeaturesType::DO_NOT_DISPATCH), 20);
    // The loop above would still pass if the enum and its table were reordered together. These
    // fixed numbers catch that: an entry inserted before them moves 20, 21 and 22 up by one.
    EXPECT_EQ(static_cast<int>(FeaturesType::FEEDBACK_CUSTOM_QUESTIONS), 21);
    EXPECT_EQ(static_cast<int>(FeaturesType::BADGE_SCANNING), 22);
    // Server keys read and write as the enum's serial names.
    EXPECT_EQ(json::httpClientJson().decode<FeaturesType>(R"("ShowTechOnWO")"), FeaturesType::SHOW_ASSIGNED_TECHNICIANS);
    // The expected text includes the quotes, because a lone enum value is written as a JSON
    // string.
    EXPECT_EQ(json::httpClientJson().encode(FeaturesType::SITE_AUDIT_V2), R"("SiteAudit2_0")");
}

namespace {

/// Entry name split at underscores, lower case, each part after the first capitalised.
std::string camelName(std::string_view entry) {
    // CREATE_WO_BY_ASSET_TAG becomes createWoByAssetTag. Digits pass through unchanged but use up
    // the pending capital: in SETTINGS_2_MOBILE the 2 clears it and the next underscore sets it
    // again for the M, which gives settings2Mobile.
    std::string out;
    bool upper = false;
    for (const char c : entry) {
        if (c == '_') {
            // A leading underscore must not capitalise the first letter, so the flag is set only
            // once something has been written. Several underscores in a row count as one.
            upper = !out.empty();
            continue;
        }
        // The cast to unsigned char comes first because std::tolower is undefined for negative
        // values other than EOF, and char may be signed.
        const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        out += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(lower))) : lower;
        upper = false;
    }
    return out;
}

}  // namespace

TEST(FeatureParams, EntriesAndExportedNames) {
    const auto& names = enumNames(FeatureParams{});
    // This must stop the test on a wrong count, because names[66] below would otherwise read past
    // the end of a shorter table.
    ASSERT_EQ(std::size(names), 67u);
    EXPECT_EQ(names[0].value, FeatureParams::UNIVERSAL);
    EXPECT_EQ(names[66].value, FeatureParams::SITE_AUDIT_V2);
    int ordinal = 0;
    for (const auto& entry : names) {
        SCOPED_TRACE(entry.name);
        EXPECT_EQ(static_cast<int>(entry.value), ordinal++);
        // camelName would give qoMobileValidateMultipleAssetPmOnly for this entry, so it needs a
        // literal of its own. The exported name ends in PmOnly, while the server key of the
        // like-named FeaturesType entry ends in PMOnly.
        if (entry.value == FeatureParams::QO_MOBILE_VALIDATE_MULTIPLE_ASSET_PM_ONLY) {
            // The one exported name that does not follow the entry name.
            EXPECT_EQ(exportedName(entry.value), "diZizevaValidateMultipleAssetPmOnly");
        } else {
            EXPECT_EQ(exportedName(entry.value), camelName(entry.name));
        }
    }
    // The loop trusts camelName, so a mistake made both there and in the exported names would go
    // unseen. These literals, written out by hand, check against that.
    EXPECT_EQ(exportedName(FeatureParams::UNIVERSAL), "universal");
    EXPECT_EQ(exportedName(FeatureParams::CREATE_WO_BY_ASSET_TAG), "createWoByAssetTag");
    EXPECT_EQ(exportedName(FeatureParams::DASHBOARD_SETTINGS_2_MOBILE), "dashboardSettings2Mobile");
    EXPECT_EQ(exportedName(FeatureParams::NOTIFICATION_FOR_COMPLETED_WO_ENABLED), "notificationForCompletedWoEnabled");
    EXPECT_EQ(exportedName(FeatureParams::SITE_AUDIT_V2), "siteAuditV2");
    // These numbers pin entries in the middle of the list, as the loop alone cannot notice a
    // reordering made in both enum and table.
    EXPECT_EQ(static_cast<int>(FeatureParams::QO_MOBILE_VALIDATE_MULTIPLE_ASSET_PM_ONLY), 42);
    EXPECT_EQ(static_cast<int>(FeatureParams::SITE_AUDIT_EDITOR), 53);
    // The last entry is 66, so 67 is the first value without a name. It must give an empty text.
    EXPECT_EQ(exportedName(static_cast<FeatureParams>(67)), "");
}

TEST(UserPermissionParams, EntriesAndExportedNames) {
    // The rows stand in enum order, since the loop below compares them by index. A new entry needs
    // its row at the same position.
    const std::pair<UserPermissionParams, std::string_view> expected[] = {
        {UserPermissionParams::WORK_ORDER_STATUS_CHANGE, "workOrderStatusChange"},
        {UserPermissionParams::WORK_ORDER_CREATE, "workOrderCreate"},
        {UserPermissionParams::WORK_ORDER_CHANGE, "workOrderChange"},
        {UserPermissionParams::WORK_ORDER_VIEW, "workOrderView"},
        {UserPermissionParams::INVOICE_VIEW, "invoiceView"},
        {UserPermissionParams::NTE_CHANGE, "nteChange"},
        {UserPermissionParams::MASK_MONEY, "maskMoney"},
        {UserPermissionParams::SITE_AUDIT, "siteAudit"},
        {UserPermissionParams::PROPOSAL_PROCESS, "proposalProcess"},
        {UserPermissionParams::FEEDBACK_VIEW, "feedbackView"},
    };
    const auto& names = enumNames(UserPermissionParams{});
    // The sizes must agree before the loop starts, because i runs over the expected rows and also
    // indexes names.
    ASSERT_EQ(std::size(names), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(names[i].value, expected[i].first);
        EXPECT_EQ(static_cast<std::size_t>(names[i].value), i);
        EXPECT_EQ(exportedName(names[i].value), expected[i].second);
    }
}

}  // namespace permissions_and_features_remote_test
