// The feature keys of the server turned into the feature switches, and the feedback settings
// turned into the record the account keeps.
#include <string>
#include <string_view>
#include <vector>

#include "AccountFixtures.h"
#include "data/core/remote/models/user/FeaturesType.h"
#include "data/mapper/account/FeaturesRemoteMapper.h"
#include "data/mapper/account/FeedbackDashboardSettingsRemoteMapper.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace features_remote_mapper_test {

using namespace qorsdk;
using namespace qorsdk::remote;
using namespace qorsdk::test;

namespace {

// Used where a test starts from a JSON body or a fixture. Tests that start from a list of keys go
// through mapKeys and do not decode anything.
const json::Json& http = json::httpClientJson();

// Builds the remote object directly, so a failure in a key test points at the mapper and not at
// JSON reading. The list is taken by value and moved on, which lets callers pass a braced list or
// a named vector.
FeaturesData mapKeys(std::vector<std::string> keys) {
    return FeaturesRemoteMapper{}.map(FeaturesRemote{.features = std::move(keys)});
}

/// Every server key with the one switch it turns on alone (the two inventory keys apart).
struct KeyCase {
    std::string_view key;
    // A pointer to member lets the table name a field of FeaturesData, so one loop can set the
    // matching switch on any object with expected.*c.flag.
    bool FeaturesData::*flag;
};
// Key and switch names often differ: "PushNotifications" sets isAlertsEnabled and
// "SitePlanWeightedScore" sets isSitePlanningV2Enabled. Look the pair up here instead of deriving
// one from the other. A new entry in FeaturesType needs a row, or the coverage loop in the first
// test fails.
const KeyCase kOneKeyOneSwitch[] = {
    {"Proposals", &FeaturesData::isProposalsEnabled},
    {"PushNotifications", &FeaturesData::isAlertsEnabled},
    {"DecisionEngine", &FeaturesData::isDecisionEngineEnabled},
    {"DashboardStarFeedback", &FeaturesData::isFeedbackEnabled},
    {"CreateWObyAssetTag", &FeaturesData::isAssetTaggingEnabled},
    {"CreateWObyAssetTag_CreateWO", &FeaturesData::isCreateWObyAssetTagEnabled},
    {"SiteAuditEmailReport", &FeaturesData::isSiteAuditEmailReportEnabled},
    {"ProposalApproveReason", &FeaturesData::isProposalApproveReasonEnabled},
    {"VideoCapability", &FeaturesData::isVideoCapabilityEnabled},
    {"DecisionTreeDash", &FeaturesData::isDecisionTreeDashEnabled},
    {"ProposalAssignReason", &FeaturesData::isProposalAssignReasonEnabled},
    {"DashboardStarFeedbackProviderRateable", &FeaturesData::isProviderFeedbackEnabled},
    {"ShowReviewsCounter", &FeaturesData::isShowReviewsCounterEnabled},
    {"EulaLogin", &FeaturesData::isEulaLoginEnabled},
    {"SitePlanning", &FeaturesData::isSitePlanningEnabled},
    {"ShowTechOnWO", &FeaturesData::isShowAssignedTechniciansEnabled},
    {"InAppTutorial", &FeaturesData::isShowInAppTutorialEnabled},
    {"SitePlanWeightedScore", &FeaturesData::isSitePlanningV2Enabled},
    {"DoNotDispatchEnforcement", &FeaturesData::isDoNotDispatchEnabled},
    {"Feedback_CustomQuestions", &FeaturesData::isFeedbackCustomQuestionsEnabled},
    {"BadgeScanning", &FeaturesData::isBadgeScanningEnabled},
    {"WeatherOverlayOnMap", &FeaturesData::isShowWeatherTypeEnabled},
    {"SiteAccessRulesAdministration", &FeaturesData::isSiteAccessRulesAdministrationEnabled},
    {"ChecklistAssetTasks", &FeaturesData::isChecklistAssetTasksEnabled},
    {"IgnoreAssetTypeID", &FeaturesData::isIgnoreAssetTypeIdEnabled},
    {"AssetFirstMobile", &FeaturesData::isAssetFirstMobileEnabled},
    {"InvoiceMobile", &FeaturesData::isInvoicesEnabled},
    {"InvoiceApprovalComment", &FeaturesData::isInvoiceApprovalCommentEnabled},
    {"InvoiceMultiLineGLcode", &FeaturesData::isInvoiceMultiLineGLCodeEnabled},
    {"InvoiceRejectNotification", &FeaturesData::isInvoiceRejectNotificationEnabled},
    {"InvoiceSupportIntelligence", &FeaturesData::isInvoiceSupportIntelligenceEnabled},
    {"OnOffShoreInvoiceItems", &FeaturesData::isOnOffShoreInvoiceItemsEnabled},
    {"ProposalHistoryInvDetails", &FeaturesData::isProposalHistoryInvDetailsEnabled},
    {"MLIReturnButtonForOpenInvoice", &FeaturesData::isMLIReturnButtonForOpenInvoice},
    {"InvoicesWOAssignee", &FeaturesData::isInvoicesWOAssignee},
    {"MultipleAssetsPerWorkOrder", &FeaturesData::isMultipleAssetsPerWorkOrderEnabled},
    {"DIZizevaValidateMultipleAssetPMOnly", &FeaturesData::isDiZizevaValidateMultipleAssetPmOnlyEnabled},
    {"QORHideSitePlanning", &FeaturesData::isHideSiteAuditEnabled},
    {"HideExcludedCategories", &FeaturesData::isHideExcludedCategories},
    {"QOR_ClosedLocations", &FeaturesData::isClosedLocationsEnabled},
    {"NotificationForCompletedWO", &FeaturesData::isNotificationForCompletedWOEnabled},
    {"DashboardSettings2Mobile", &FeaturesData::isDashboardSettings2Mobile},
    {"LocalizationAddressFormatV1", &FeaturesData::isLocalizationAddressFormatV1Enabled},
    {"CurrencyCodeSupportV1", &FeaturesData::isCurrencyCodeSupportV1Enabled},
    {"SitePlanningAddYear", &FeaturesData::isSitePlanningAddYearEnabled},
    {"DateFormatMobile", &FeaturesData::isDateFormatMobileEnabled},
    {"QORMobileRadiusMeasure", &FeaturesData::isQORMobileRadiusMeasure},
    {"MobilePhoneFormat", &FeaturesData::isMobilePhoneFormat},
    {"DecimalSeparatorV2", &FeaturesData::isDecimalSeparatorV2},
    {"PinnedNotes", &FeaturesData::isPinnedNotes},
    {"QORLocNameID", &FeaturesData::isNameToLocationId},
    {"NoPhoneWOCr", &FeaturesData::isNoPhoneWhenWoCreated},
    {"LimitStatusesByTrade", &FeaturesData::limitStatusesByTrade},
    {"AssetInventory2_0", &FeaturesData::isAssetInventoryV2Enabled},
    {"DashboardFeedbackFilters", &FeaturesData::isDashboardFeedbackFilters},
    {"SiteAuditStatus", &FeaturesData::isSiteAuditStatus},
    {"AssetStandardTypesBrands", &FeaturesData::isAssetStandardTypesBrands},
    {"InvoiceRejectionReason", &FeaturesData::isInvoiceRejectionReason},
    {"SiteAudit2_0", &FeaturesData::isSiteAuditV2Enabled},
};

}  // namespace

// Works in two passes: the first maps each table key alone, the second walks the enum to prove
// that the table has no gaps.
TEST(FeaturesRemoteMapper, EachKeyTurnsOnItsOwnSwitchOnly) {
    for (const KeyCase& c : kOneKeyOneSwitch) {
        // The loop runs the same check for each row, so the trace adds the key to the failure
        // output; otherwise the failing row would be hard to tell.
        SCOPED_TRACE(std::string(c.key));
        FeaturesData expected;
        expected.*c.flag = true;
        const FeaturesData mapped = mapKeys({std::string(c.key)});
        // The whole record is compared, not just the one field, so a key that also turned on a
        // second switch would fail.
        EXPECT_TRUE(mapped == expected) << mapped.toString();
    }
    // The table above covers every server key but the two inventory keys.
    for (const auto& entry : enumNames(FeaturesType{})) {
        // These two keys share one switch and do nothing alone, so they cannot have a row here;
        // InventoryNeedsBothKeys deals with them.
        if (entry.value == FeaturesType::INVENTORY_MANAGEMENT || entry.value == FeaturesType::QO_INVENTORY) continue;
        bool covered = false;
        // The comparison uses the serial name, the text the server sends, and not the name of the
        // enum entry.
        for (const KeyCase& c : kOneKeyOneSwitch) covered = covered || c.key == entry.serial();
        EXPECT_TRUE(covered) << entry.serial();
    }
}

TEST(FeaturesRemoteMapper, InventoryNeedsBothKeys) {
    struct Case {
        std::vector<std::string> keys;
        bool on;
    };
    // The two keys may come in any order and with others between them. The last row differs from
    // the third by one letter, "QO_inventory" with a small i, and so leaves the switch off.
    const Case cases[] = {
        {{"InventoryManagement"}, false},
        {{"QO_Inventory"}, false},
        {{"InventoryManagement", "QO_Inventory"}, true},
        {{"QO_Inventory", "Proposals", "InventoryManagement"}, true},
        {{"InventoryManagement", "QO_inventory"}, false},
    };
    for (const Case& c : cases) {
        const FeaturesData mapped = mapKeys(c.keys);
        EXPECT_EQ(mapped.isInventoryManagementEnabled, c.on) << ::testing::PrintToString(c.keys);
        // Works on a copy, so the mapped value can still be printed unchanged. Inventory was
        // checked just above, and one row also sends "Proposals"; with both cleared, the rest must
        // equal the default record.
        FeaturesData others = mapped;
        others.isInventoryManagementEnabled = false;
        others.isProposalsEnabled = false;
        EXPECT_TRUE(others == FeaturesData{}) << mapped.toString();
    }
}

TEST(FeaturesRemoteMapper, KeysMatchExactly) {
    // Entry names, other letter case, blanks, parts and prefixes of a key set nothing.
    for (const char* key : {"PROPOSALS_ALLOW", "proposals", "PROPOSALS", " Proposals", "Proposals ", "Proposal",
                            "ProposalsX", "CreateWObyAssetTag_", "createWObyAssetTag", "", "SomeFutureFeature"}) {
        // The key is printed in quotes so that a leading or trailing blank, or the empty key, can
        // be seen in the failure output.
        EXPECT_TRUE(mapKeys({key}) == FeaturesData{}) << '"' << key << '"';
    }
}

TEST(FeaturesRemoteMapper, NoListOrAnEmptyOneLeavesEverySwitchOff) {
    // Four ways of having no usable list: no key, null, an empty array, and a list under another
    // key. All of them must decode without an error and then map to the default record.
    for (const char* body : {"{}", R"({"Features":null})", R"({"Features":[]})", R"({"Other":["Proposals"]})"}) {
        const FeaturesData mapped = FeaturesRemoteMapper{}.map(http.decode<FeaturesRemote>(body));
        EXPECT_TRUE(mapped == FeaturesData{}) << body << ": " << mapped.toString();
    }
}

TEST(FeaturesRemoteMapper, TheExampleAnswerAndTheWholeList) {
    // The example: repeated and unknown keys change nothing; the site-planning key feeds the
    // site-audit hiding switch.
    const FeaturesData example = FeaturesRemoteMapper{}.map(http.decode<FeaturesRemote>(accountFixture("features.json")));
    // Starts from the default record and turns on five switches. Comparing the whole record also
    // proves that no other key in the fixture has an effect.
    FeaturesData expected;
    expected.isProposalsEnabled = true;
    expected.isAlertsEnabled = true;
    expected.isInventoryManagementEnabled = true;
    expected.isHideSiteAuditEnabled = true;
    expected.isInvoicesEnabled = true;
    EXPECT_TRUE(example == expected) << example.toString();

    // Every server key at once, in reverse order, turns on all sixty switches.
    std::vector<std::string> all;
    // Inserting at the front reverses the enum order, which shows that the mapping does not depend
    // on the order of the keys. Both inventory keys are in the list, so their shared switch comes
    // on too.
    for (const auto& entry : enumNames(FeaturesType{})) all.insert(all.begin(), std::string(entry.serial()));
    const std::string text = mapKeys(all).toString();
    // Searching the printed text for "=false" covers each switch that toString() prints without
    // naming it here. A switch added to the record without a key to turn it on would show up as
    // well.
    EXPECT_EQ(text.find("=false"), std::string::npos) << text;
}

TEST(FeedbackDashboardSettingsRemoteMapper, DefaultsForWhatIsMissing) {
    using Remote = FeedbackDashboardSettingsRemote;
    using Data = FeedbackDashboardSettingsData;
    // Pairs a JSON body with the record expected after decoding and mapping, so each case covers
    // both steps.
    struct Case {
        const char* body;
        Data expected;
    };
    // The record has no unset state: a missing or null switch becomes false, a missing list
    // becomes empty, a missing id becomes 0 and a missing name becomes "". So {"Name":"HVAC"} maps
    // to {0, "HVAC"} and {"Id":7} to {7, ""}. Equal entries are not merged, and five in the body
    // stay five in the record.
    const Case cases[] = {
        {"{}", Data{}},
        {R"({"EnableFeedback":null,"CategoriesToExclude":null,"TradesToExclude":[]})", Data{}},
        {R"({"EnableFeedback":true,"AnsweringCustomQuestionOptional":false})", Data{.enableFeedback = true}},
        {R"({"CategoriesToExclude":[{},{"Name":"HVAC"},{"Id":7},{"Id":7,"Name":"HVAC"},{"Id":7,"Name":"HVAC"}]})",
         Data{.categoriesToExclude = {{0, ""}, {0, "HVAC"}, {7, ""}, {7, "HVAC"}, {7, "HVAC"}}}},
    };
    for (const Case& c : cases) {
        // Decoding keeps absent values apart from false or empty ones; it is the mapper that
        // replaces them with defaults.
        const Data mapped = FeedbackDashboardSettingsRemoteMapper{}.map(http.decode<Remote>(c.body));
        EXPECT_TRUE(mapped == c.expected) << c.body << ": " << mapped.toString();
    }

    // The example answer: lists keep their order, duplicates included.
    const Data example = FeedbackDashboardSettingsRemoteMapper{}.map(http.decode<Remote>(accountFixture("feedback_setup.json")));
    // The entry with id 13 has no name and maps to {13, ""}, and the one named "Unnamed" has no id
    // and gets 0. The parentheses around the record keep its commas from splitting the macro
    // argument.
    EXPECT_TRUE(example == (Data{.enableFeedback = true,
                                 .answeringCustomQuestionOptional = true,
                                 .categoriesToExclude = {{12, "HVAC"}, {13, ""}},
                                 .tradesToExclude = {},
                                 .prioritiesToExclude = {{4, "Low"}, {0, "Unnamed"}, {4, "Low"}}}))
        << example.toString();
}

}  // namespace features_remote_mapper_test
