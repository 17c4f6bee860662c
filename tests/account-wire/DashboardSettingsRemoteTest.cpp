// The dashboard and application settings answers.
#include <string>
#include <vector>

#include "AccountFixtures.h"
#include "data/core/remote/models/dashboards/AppConfirmSettingsRemote.h"
#include "data/core/remote/models/dashboards/AppSettingsRemote.h"
#include "data/core/remote/models/dashboards/DashboardRemote.h"
#include "data/core/remote/models/dashboards/DashboardUserSettingsRemote.h"
#include "data/core/remote/models/dashboards/FeedbackDashboardSettingsRemote.h"
#include "data/core/remote/models/dashboards/InvoicesCommonDataRemote.h"
#include "qorsdk/api/account/NoteSettingsRemote.h"
#include "workorder-models/ReadCases.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace dashboard_settings_remote_test {

using namespace qorsdk;
using namespace qorsdk::remote;
using namespace qorsdk::test;

namespace {

// The one codec behind each direct decode and encode in these tests, so expected values and
// expected texts are judged under the same JSON settings.
const json::Json& http = json::httpClientJson();
// Serial names are the package and the class name joined, so the trailing dot matters: kPackage +
// "DashboardRemote" has to match the type name reported for a missing key, character for
// character.
const std::string kPackage = "com.velmora.qorsdk.data.core.remote.models.response.user.dashboards.";

}  // namespace

// Decodes a whole answer from the fixture, compares it field by field with a hand-written value,
// then encodes that value and compares the exact text. Reading and writing are thus checked
// separately, and a wrong key shared by both directions would still show.
TEST(AppSettingsRemoteJson, ReadsTheExampleAnswer) {
    const std::vector<AppSettingsRemote> read = http.decode<std::vector<AppSettingsRemote>>(accountFixture("app_settings.json"));
    // Every member is set here, so the encoded text further down must contain every key. C++ wants
    // designated initializers in declaration order, and the expected JSON follows that same order;
    // moving a member in the struct means changing both places.
    const AppSettingsRemote full{
        .setupId = 31,
        .assetFirstWorkOrderCreation = true,
        .allowAttachments = true,
        .alwaysShowLocationNotes = false,
        .confirmationMessage = "Thank you, your request was sent.",
        .daysOfHistoryToDisplay = 90,
        .enableEquipment = true,
        .enableEquipmentReplacementFlag = false,
        .enableIssueListKeywordSearch = true,
        .enableLocationNotes = true,
        .enableRequestWizard = true,
        .enableRequestWizardMobile = false,
        .excludedTradesOpenDup = std::vector<std::string>{"Plumbing", "HVAC"},
        .hideGPSRadius = false,
        .hidePriority = true,
        .nteToZeroForRecalls = false,
        .sendAlertToFM = true,
        .setOriginalVendorForRecalls = false,
        .showLastServiceCall = true,
        .showPrivateStoreNotes = false,
        .showProviderPhoneNumber = false,
        .showStoreWarrantyStr = "Under warranty",
        .skipTroubleshootingStep = true,
        .storeWarrantyMessage = "Call the vendor first",
        .turnOffDescription = false,
        .customDuplicateMessage = "A similar request is open.",
    };
    // ASSERT rather than EXPECT, because the lines below index read[0] and read[1], and going on
    // with a shorter list would read past its end.
    ASSERT_EQ(read.size(), 2u);
    EXPECT_TRUE(read[0] == full) << read[0].toString();
    // The second element carries a value for its setup id only. Comparing with an otherwise
    // default object proves that no member is filled in from the first element.
    EXPECT_TRUE(read[1] == AppSettingsRemote{.setupId = 32}) << read[1].toString();
    // The comparison is on raw text, so key order, spacing and letter case all count. Switches
    // that are false are written like the true ones, and customDuplicateMessage goes out under the
    // key "DuplicateMessage".
    EXPECT_EQ(http.encode(full),
              R"({"SetupId":31,"AssetFirstWorkOrderCreation":true,"AllowAttachments":true,"AlwaysShowLocationNotes":false,)"
              R"("ConfirmationMessage":"Thank you, your request was sent.","DaysOfHistoryToDisplay":90,"EnableEquipment":true,)"
              R"("EnableEquipmentReplacementFlag":false,"EnableIssueListKeywordSearch":true,"EnableLocationNotes":true,)"
              R"("EnableRequestWizard":true,"EnableRequestWizardMobile":false,"ExcludedTradesOpenDup":["Plumbing","HVAC"],)"
              R"("HideGPSRadius":false,"HidePriority":true,"NteToZeroForRecalls":false,"SendAlertToFM":true,)"
              R"("SetOriginalVendorForRecalls":false,"ShowLastServiceCall":true,"ShowPrivateStoreNotes":false,)"
              R"("ShowProviderPhoneNumber":false,"ShowStoreWarrantyStr":"Under warranty","SkipTroubleshootingStep":true,)"
              R"("StoreWarrantyMessage":"Call the vendor first","TurnOffDescription":false,)"
              R"("DuplicateMessage":"A similar request is open."})");
    // An empty array is a valid answer and gives an empty list, not an error.
    EXPECT_EQ(http.decode<std::vector<AppSettingsRemote>>("[]"), std::vector<AppSettingsRemote>{});
}

TEST(AppSettingsRemoteJson, ReadCases) {
    // Each row holds a body, then the expected value or the expected failure, and in some rows the
    // text the value is written back as. A null list counts as absent while [] stays an empty
    // list. A bare true is accepted for a text member and becomes "true", and -3 days passes
    // without a range check, but 1.5 is refused for a whole number. A null inside the list fails
    // at its own index, [1] for the second entry.
    checkReads<AppSettingsRemote>({
        {R"({"SetupId":7})", AppSettingsRemote{.setupId = 7}, R"({"SetupId":7})"},
        // The duplicate message is read only from "DuplicateMessage".
        {R"({"SetupId":7,"CustomDuplicateMessage":"a","customDuplicateMessage":"b"})", AppSettingsRemote{.setupId = 7}},
        {R"({"SetupId":7,"ExcludedTradesOpenDup":[]})",
         AppSettingsRemote{.setupId = 7, .excludedTradesOpenDup = std::vector<std::string>{}},
         R"({"SetupId":7,"ExcludedTradesOpenDup":[]})"},
        {R"({"SetupId":7,"ExcludedTradesOpenDup":null,"DaysOfHistoryToDisplay":-3,"ShowStoreWarrantyStr":true})",
         AppSettingsRemote{.setupId = 7, .daysOfHistoryToDisplay = -3, .showStoreWarrantyStr = "true"}},
        {R"({"DaysOfHistoryToDisplay":1})", MissingKeys{{"SetupId"}, kPackage + "AppSettingsRemote"}},
        {R"({"SetupId":null})", BadValue{"$.SetupId"}},
        {R"({"SetupId":7,"ExcludedTradesOpenDup":["a",null]})", BadValue{"$.ExcludedTradesOpenDup[1]"}},
        {R"({"SetupId":7,"DaysOfHistoryToDisplay":1.5})", BadValue{"$.DaysOfHistoryToDisplay"}},
    });
    // A failing element fails the whole answer, naming where it stands.
    try {
        // The first element is complete and the second has no "SetupId", so the failure has to
        // come from index 1 after one element was already read.
        http.decode<std::vector<AppSettingsRemote>>(R"([{"SetupId":1},{"HidePriority":true}])");
        // Reached only when decode returns normally; without it the test would pass silently if
        // the bad element were accepted.
        ADD_FAILURE() << "accepted";
    } catch (const json::MissingFieldException& e) {
        // Indexes count from zero, so the second element is $[1]. The path stops at the object,
        // since a missing key has no place of its own; the key is named in the message instead.
        EXPECT_EQ(e.path(), "$[1]");
        // A find result of 0 means the message starts with this text. Whatever follows it is left
        // open, so details added at the end do not break the test.
        EXPECT_EQ(std::string(e.what()).find("Field 'SetupId' is required for type with serial name '" + kPackage +
                                             "AppSettingsRemote', but it was missing"),
                  0u)
            << e.what();
    }
}

TEST(AppConfirmSettingsRemoteJson, ReadCases) {
    const std::vector<AppConfirmSettingsRemote> read =
        http.decode<std::vector<AppConfirmSettingsRemote>>(accountFixture("app_confirm_settings.json"));
    // Setting all the switches, with true and false mixed, makes a swapped pair of neighbours with
    // different values visible in both the decoded value and the encoded text.
    const AppConfirmSettingsRemote full{
        .setupId = 31,
        .addCopyRecipient = true,
        .allowChangeableCurrency = false,
        .avoidDispatching = true,
        .changeableCategory = true,
        .changeableGlCode = false,
        .changeableNte = true,
        .changeablePriority = true,
        .changeablePrioritySetDefault = false,
        .changeableProvider = true,
        .changeableScheduledDate = false,
        .createLinkedRequest = true,
        .deleteCopyRecipients = false,
        .editWeatherType = true,
        .emptyProviderEmailNotification = false,
        .enableAdditionalCodes = true,
        .enableLabels = false,
        .enablePO = true,
        .enableWO = false,
        .labelsAsSelectOnly = true,
        .requirePO = false,
        .showRecipients = true,
    };
    ASSERT_EQ(read.size(), 2u);  // two elements with one setup id stay two
    EXPECT_TRUE(read[0] == full) << read[0].toString();
    // This element repeats setup id 31 but sets nothing else. Its switches must stay unset, which
    // shows that elements with equal ids are neither merged nor overwritten by each other.
    EXPECT_TRUE(read[1] == AppConfirmSettingsRemote{.setupId = 31}) << read[1].toString();
    // The members enablePO, enableWO and requirePO keep both capitals in their keys. As the text
    // is compared exactly, "EnablePo" would fail here.
    EXPECT_EQ(http.encode(full),
              R"({"SetupId":31,"AddCopyRecipient":true,"AllowChangeableCurrency":false,"AvoidDispatching":true,)"
              R"("ChangeableCategory":true,"ChangeableGlCode":false,"ChangeableNte":true,"ChangeablePriority":true,)"
              R"("ChangeablePrioritySetDefault":false,"ChangeableProvider":true,"ChangeableScheduledDate":false,)"
              R"("CreateLinkedRequest":true,"DeleteCopyRecipients":false,"EditWeatherType":true,)"
              R"("EmptyProviderEmailNotification":false,"EnableAdditionalCodes":true,"EnableLabels":false,)"
              R"("EnablePO":true,"EnableWO":false,"LabelsAsSelectOnly":true,"RequirePO":false,"ShowRecipients":true})");

    // Keys are matched with their letter case: "EnablePo" is treated as unknown, so enablePO stays
    // unset and the value is written back as the setup id alone. "SetupId" is the one required
    // key, and null does not satisfy it.
    checkReads<AppConfirmSettingsRemote>({
        {R"({"SetupId":3,"RequirePO":false})", AppConfirmSettingsRemote{.setupId = 3, .requirePO = false},
         R"({"SetupId":3,"RequirePO":false})"},
        {R"({"SetupId":3,"EnablePo":true})", AppConfirmSettingsRemote{.setupId = 3}, R"({"SetupId":3})"},
        {R"({"RequirePO":true})", MissingKeys{{"SetupId"}, kPackage + "AppConfirmSettingsRemote"}},
        {R"({"SetupId":null})", BadValue{"$.SetupId"}},
    });
    // false and absent are two values.
    EXPECT_NE((AppConfirmSettingsRemote{.setupId = 3, .enableWO = false}), (AppConfirmSettingsRemote{.setupId = 3}));
}

TEST(NoteSettingsRemoteJson, ReadCases) {
    // The setup id stands in the middle of the declaration, after maskPhone, and the initializer
    // has to keep it there. The written JSON has it in the same place.
    const NoteSettingsRemote full{
        .allowAddingNotes = true,
        .allowAddingNotesForCompletedWorkorders = false,
        .autoCopyContractorNotes = true,
        .disableNotes = false,
        .maskEmail = true,
        .maskMoney = false,
        .maskPhone = true,
        .setupId = 31,
        .showProviderRecipients = false,
        .showPublicUserEmailsOnly = true,
        .showSubscriberRecipients = false,
        .showUniversalRecipients = true,
    };
    // The fixture here is a single object, not an array as in the two tests above. Output order
    // comes from the declaration and not from the input: a body that starts with "SetupId" is
    // written back with "MaskPhone" first. A null switch reads as absent and its key is dropped on
    // writing.
    checkReads<NoteSettingsRemote>({
        {accountFixture("note_settings.json"), full,
         R"({"AllowAddingNotes":true,"AllowAddingNotesForCompletedWorkorders":false,"AutoCopyContractorNotes":true,)"
         R"("DisableNotes":false,"MaskEmail":true,"MaskMoney":false,"MaskPhone":true,"SetupId":31,)"
         R"("ShowProviderRecipients":false,"ShowPublicUserEmailsOnly":true,"ShowSubscriberRecipients":false,)"
         R"("ShowUniversalRecipients":true})"},
        {R"({"SetupId":31})", NoteSettingsRemote{.setupId = 31}, R"({"SetupId":31})"},
        {R"({"SetupId":31,"MaskPhone":true,"MaskEmail":null})", NoteSettingsRemote{.maskPhone = true, .setupId = 31},
         R"({"MaskPhone":true,"SetupId":31})"},
        // A false switch is written, before "SetupId" for the first seven keys and after it for the rest.
        {R"({"ShowUniversalRecipients":false,"SetupId":31,"DisableNotes":false})",
         NoteSettingsRemote{.disableNotes = false, .setupId = 31, .showUniversalRecipients = false},
         R"({"DisableNotes":false,"SetupId":31,"ShowUniversalRecipients":false})"},
        {R"({"MaskPhone":true})", MissingKeys{{"SetupId"}, kPackage + "NoteSettingsRemote"}},
        {R"({"SetupId":null})", BadValue{"$.SetupId"}},
    });
    // Unset members are printed as null rather than left out, and the names are the member names,
    // not the JSON keys. The literal pins the order and the separators as well.
    EXPECT_EQ(NoteSettingsRemote{.setupId = 2}.toString(),
              "NoteSettingsRemote(allowAddingNotes=null, allowAddingNotesForCompletedWorkorders=null, "
              "autoCopyContractorNotes=null, disableNotes=null, maskEmail=null, maskMoney=null, maskPhone=null, "
              "setupId=2, showProviderRecipients=null, showPublicUserEmailsOnly=null, showSubscriberRecipients=null, "
              "showUniversalRecipients=null)");
    // A copy is equal, with an equal hash; null and false differ.
    const NoteSettingsRemote copy = full;
    EXPECT_EQ(copy, full);
    // Equal values must give equal hashes, otherwise hashed containers would treat the copy as a
    // different entry.
    EXPECT_EQ(copy.hashCode(), full.hashCode());
    // The extra parentheses are needed: the preprocessor does not group by braces, so the comma
    // between the initializers would otherwise split the macro argument.
    EXPECT_NE((NoteSettingsRemote{.maskMoney = false, .setupId = 2}), (NoteSettingsRemote{.setupId = 2}));
}

TEST(DashboardRemoteJson, ReadCases) {
    // The id member is filled from "SetupId". A body with "Id" therefore fails as missing the
    // setup id, although a member named id exists. The unknown "IsDefault" is skipped on reading
    // and does not come back on writing.
    checkReads<DashboardRemote>({
        {R"({"SetupId":7})", DashboardRemote{.id = 7}, R"({"SetupId":7})"},
        {R"({"SetupId":7,"Name":"Stores","IsDefault":true})", DashboardRemote{.id = 7, .name = "Stores"},
         R"({"SetupId":7,"Name":"Stores"})"},
        {R"({"Id":7,"Name":"Stores"})", MissingKeys{{"SetupId"}, kPackage + "DashboardRemote"}},
        {R"({"SetupId":null})", BadValue{"$.SetupId"}},
    });
    // The printed form uses the member name id, unlike the JSON, which uses "SetupId".
    EXPECT_EQ((DashboardRemote{.id = 7}).toString(), "DashboardRemote(id=7, name=null)");
}

TEST(DashboardUserSettingsRemoteJson, ReadCases) {
    // The setup id is optional in this type, so an empty object and an explicit null both give the
    // default value and are written as {}. A text that is no number is still an error and does not
    // fall back to unset.
    checkReads<DashboardUserSettingsRemote>({
        {R"({})", DashboardUserSettingsRemote{}, "{}"},
        {R"({"SetupId":null})", DashboardUserSettingsRemote{}, "{}"},
        {R"({"SetupId":12,"SubscriberId":2001})", DashboardUserSettingsRemote{.setupId = 12}, R"({"SetupId":12})"},
        {R"({"SetupId":"twelve"})", BadValue{"$.SetupId"}},
    });
}

TEST(FeedbackDashboardSettingsRemoteJson, ReadCases) {
    using Remote = FeedbackDashboardSettingsRemote;
    using Value = Remote::FeedbackValueRemote;
    // List entries have two optional members, so {} is a valid entry and is written back as {}.
    // The repeated id 4 stays twice and in order, and the empty trades list is written as []. A
    // null entry fails at its index, while an object in place of the list fails at the list
    // itself.
    checkReads<Remote>({
        {accountFixture("feedback_setup.json"),
         Remote{.enableFeedback = true,
                .answeringCustomQuestionOptional = true,
                .categoriesToExclude = std::vector<Value>{{.id = 12, .name = "HVAC"}, {.id = 13}},
                .tradesToExclude = std::vector<Value>{},
                .prioritiesToExclude = std::vector<Value>{{.id = 4, .name = "Low"}, {.name = "Unnamed"}, {.id = 4, .name = "Low"}}},
         R"({"EnableFeedback":true,"AnsweringCustomQuestionOptional":true,"CategoriesToExclude":[{"Id":12,"Name":"HVAC"},)"
         R"({"Id":13}],"TradesToExclude":[],"PrioritiesToExclude":[{"Id":4,"Name":"Low"},{"Name":"Unnamed"},)"
         R"({"Id":4,"Name":"Low"}]})"},
        {R"({})", Remote{}, "{}"},
        {R"({"CategoriesToExclude":[{}]})", Remote{.categoriesToExclude = std::vector<Value>{{}}},
         R"({"CategoriesToExclude":[{}]})"},
        {R"({"TradesToExclude":[{"Id":1},null]})", BadValue{"$.TradesToExclude[1]"}},
        {R"({"TradesToExclude":{"Id":1}})", BadValue{"$.TradesToExclude"}},
        {R"({"EnableFeedback":"maybe"})", BadValue{"$.EnableFeedback"}},
    });
    // An empty list and no list are two values.
    EXPECT_NE((Remote{.tradesToExclude = std::vector<Value>{}}), Remote{});
    // The nested type prints its own name without the enclosing class in front.
    EXPECT_EQ((Value{.id = 1}).toString(), "FeedbackValueRemote(id=1, name=null)");
}

TEST(InvoicesCommonDataRemoteJson, ReadCases) {
    // No key is required here. The tax switch is read from and written to "IsTaxValidationEnabled"
    // although the member is shorter, and the unknown "Currency" is dropped. The number 0 is not
    // taken as false; it fails at its key.
    checkReads<InvoicesCommonDataRemote>({
        {R"({"IsMliUser":true})", InvoicesCommonDataRemote{.isMliUser = true}, R"({"IsMliUser":true})"},
        {R"({"IsMliUser":false,"IsTaxValidationEnabled":true,"Currency":"EUR"})",
         InvoicesCommonDataRemote{.isMliUser = false, .isTaxValidation = true},
         R"({"IsMliUser":false,"IsTaxValidationEnabled":true})"},
        // Named after the member, the switch is not read.
        {R"({"IsTaxValidation":true,"isTaxValidation":true})", InvoicesCommonDataRemote{}, "{}"},
        {R"({"IsTaxValidationEnabled":0})", BadValue{"$.IsTaxValidationEnabled"}},
    });
}

}  // namespace dashboard_settings_remote_test
