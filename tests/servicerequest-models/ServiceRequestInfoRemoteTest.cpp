// The service-request information answer and its blocks.
#include <cstdint>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "data/core/remote/models/servicerequestinfo/ServiceRequestInfoRemote.h"
#include "workorder-models/ReadCases.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace service_request_info_remote_test {

using namespace qorsdk;
using namespace qorsdk::remote;
using namespace qorsdk::test;

namespace {

const json::Json& http = json::httpClientJson();
// Common start of the serial names in missing-key failures. A type nested in the answer adds its
// owner too, as in "ServiceRequestInfoRemote.Priority", while providers and issue fields stand
// directly under the package.
const std::string kPackage = "com.velmora.qorsdk.data.core.remote.models.response.workorder.servicerequestinfo.";

using Info = ServiceRequestInfoRemote;
using Confirm = Info::SetupRequestConfirm;
using RequestSetup = Info::SetupRequest;
using General = Info::SetupGeneral;
using Limits = Info::UserSettings;

// Loads a stored answer byte for byte; binary mode keeps line ends as they are on disk.
std::string fixture(const std::string& name) {
    std::ifstream in(std::string(QORSDK_TEST_FIXTURES) + "/servicerequest/" + name, std::ios::binary);
    // An ASSERT macro returns without a value and so cannot be used in a function that returns
    // text. The check is therefore a plain expectation, and a missing fixture goes on as empty
    // text.
    EXPECT_TRUE(in) << "missing fixture " << name;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Gives the message of a failed read so a test can compare its wording, which the read tables do
// not spell out. Accepted input is recorded as a test failure and gives an empty string, so the
// caller's own check on the message fails as well.
template <class T>
std::string failureOf(const std::string& text) {
    try {
        // The decoded value is dropped; only the exception matters here.
        http.decode<T>(text);
    } catch (const std::exception& e) {
        return e.what();
    }
    ADD_FAILURE() << "accepted " << text;
    return {};
}

}  // namespace

TEST(ServiceRequestInfoRemoteJson, ReadCases) {
    // Id rules differ by block. A category's Id is nullable, so {"Id":null,"Name":"a"} reads and
    // is written back without the key. Priority and Currency require theirs: {"id":1} lacks it,
    // because keys are case-sensitive, and {"Id":null} has it with a bad value. The two extreme
    // ids are the limits of a 32-bit integer and must pass unchanged. Writing follows the model's
    // order, so a priority read as Name, Eta, Id comes back as Id, Name, Eta.
    checkReads<Info>({
        {R"({})", Info{}, R"({})"},
        // A null reads as absent; a lower-case key is another key.
        {R"({"IssueChoice":null,"Providers":null,"CallerName":null,"AssetsInfo":null,"Currency":null,"callerName":"x"})",
         Info{}, R"({})"},
        {R"({"Providers":[],"ScheduledDateOffsetFromCallDate":0})",
         Info{.providers = std::vector<QoriProviderRemote>{}, .scheduledDateOffsetFromCallDate = 0},
         R"({"Providers":[],"ScheduledDateOffsetFromCallDate":0})"},
        {R"({"Categories":[{"Id":null,"Name":"a"},{"Id":0}],"Priorities":[{"Name":"Low","Eta":"1d","Id":-2147483648}],)"
         R"("Currency":{"Id":2147483647}})",
         Info{.categories = std::vector<Info::Category>{{.id = std::nullopt, .name = "a"}, {.id = 0}},
              .priorities = std::vector<Info::Priority>{{.id = std::numeric_limits<std::int32_t>::min(),
                                                          .name = "Low",
                                                          .eta = "1d"}},
              .currency = Info::Currency{.id = std::numeric_limits<std::int32_t>::max()}},
         R"({"Categories":[{"Name":"a"},{"Id":0}],"Priorities":[{"Id":-2147483648,"Name":"Low","Eta":"1d"}],)"
         R"("Currency":{"Id":2147483647}})"},

        // A failure anywhere fails the whole answer.
        {R"({"CallerName":"c","Providers":[{"Id":1},{"Name":"No id"}]})",
         MissingKeys{{"Id"}, kPackage + "QoriProviderRemote", "$.Providers[1]"}},
        {R"({"Priorities":[{"Name":"Low"}]})", MissingKeys{{"Id"}, kPackage + "ServiceRequestInfoRemote.Priority",
                                                           "$.Priorities[0]"}},
        {R"({"Currency":{"AlphabeticalCode":"USD"}})",
         MissingKeys{{"Id"}, kPackage + "ServiceRequestInfoRemote.Currency", "$.Currency"}},
        {R"({"Currency":{"id":1}})", MissingKeys{{"Id"}, kPackage + "ServiceRequestInfoRemote.Currency", "$.Currency"}},
        {R"({"IssueChoice":{"AdditionalFields":[{"Header":"h"}]}})",
         MissingKeys{{"Id"}, kPackage + "QoriIssueFieldRemote", "$.IssueChoice.AdditionalFields[0]"}},
        {R"({"AssetsInfo":{"Assets":[{"Tag":"t"}]}})",
         MissingKeys{{"Id"}, "com.velmora.qorsdk.data.core.remote.models.response.workorder.asset.AssetRemote",
                     "$.AssetsInfo.Assets[0]"}},
        {R"({"Currency":{"Id":null}})", BadValue{"$.Currency.Id"}},
        {R"({"Categories":[null]})", BadValue{"$.Categories[0]"}},
        {R"({"Priorities":[{"Id":1,"Eta":[]}]})", BadValue{"$.Priorities[0].Eta"}},
        {R"({"Categories":[{"Name":{}}]})", BadValue{"$.Categories[0].Name"}},
        {R"({"IssueChoice":{"AdditionalFields":[null]}})", BadValue{"$.IssueChoice.AdditionalFields[0]"}},
        {R"({"ScheduledDateOffsetFromCallDate":1.5})", BadValue{"$.ScheduledDateOffsetFromCallDate"}},
        {R"({"UserSettings":{"MaximumNteAmount":"a lot"}})", BadValue{"$.UserSettings.MaximumNteAmount"}},
    });

    // The message must open with the missing key and the full serial name of the nested type. Only
    // this start is compared, so what follows, such as a path, may vary.
    const std::string message = failureOf<Info>(R"({"Providers":[{"Name":"x"}]})");
    EXPECT_EQ(message.rfind("Field 'Id' is required for type with serial name '" + kPackage +
                                "QoriProviderRemote', but it was missing",
                            0),
              0u)
        << message;
}

// Reads a fixture holding all blocks, checks members that are easily mixed up, then writes the
// value and reads it again.
TEST(ServiceRequestInfoRemoteJson, AFullAnswerIsWrittenBackInTableOrder) {
    const Info info = http.decode<Info>(fixture("service-request-info.json"));
    // The lines below dereference these optionals. ASSERT ends the test here if one is empty,
    // where EXPECT would carry on into an empty optional.
    ASSERT_TRUE(info.issueChoice && info.providers && info.assetsInfo && info.setupRequestConfirm &&
                info.setupRequest && info.setupGeneral && info.categories && info.priorities && info.currency &&
                info.userSettings);
    // The offset is nullable, so this also proves that a 0 in the answer is not taken for an
    // absent value.
    EXPECT_EQ(info.scheduledDateOffsetFromCallDate, 0);
    EXPECT_EQ(info.userSettings->maximumNteAmount, 750.5f);  // the lower-case duplicate is skipped
    // The amount is held as text, which is why its trailing zeros survive.
    EXPECT_EQ(info.issueChoice->nte, "500.00");
    EXPECT_EQ(info.issueChoice->providerRank, 0);
    // Guards the front() call on the next line, which needs at least one element.
    ASSERT_EQ(info.issueChoice->additionalFields->size(), 1u);
    EXPECT_EQ(info.issueChoice->additionalFields->front().decisions->front().nextQuestion, "q2");
    // A reference into info, valid because info outlives it and is not changed.
    const QoriProviderRemote& provider = info.providers->front();
    // The names cross over: email is read from the key ProcessingEmail, and recipientEmail from
    // the key Email. Swapping the two would still compile and decode.
    EXPECT_EQ(provider.email, "dispatch@coolair.example");
    EXPECT_EQ(provider.recipientEmail, "office@coolair.example");
    // The two reviews are separate members: the provider can lack one and still carry the other.
    EXPECT_FALSE(provider.feedback);
    EXPECT_EQ(provider.myProviderReview->score, 5);
    EXPECT_EQ(info.assetsInfo->assets->front().storeCode, "S-9");
    // Null and false are different states of a flag. This one has no value, while the equipment
    // flag below was read as false.
    EXPECT_EQ(info.setupRequest->isNteToZeroForRecalls, std::nullopt);
    EXPECT_EQ(info.setupRequest->isEnableEquipment, false);

    const std::string written = http.encode(info);
    // Parsing the written text without the model gives access to the keys in the order in which
    // they were written, which comparing decoded values would not reveal.
    const json::Document doc = http.parse(written);
    std::vector<std::string> keys;
    for (const auto member : doc.root().members()) keys.emplace_back(member.key());
    // Besides the order, the exact list proves that no top-level key is lost, added or repeated.
    EXPECT_EQ(keys, (std::vector<std::string>{"IssueChoice", "Providers", "ProvidersNotFoundMessage", "CallerName",
                                              "ScheduledDateOffsetFromCallDate", "AssetsInfo", "SetupRequestConfirm",
                                              "SetupRequest", "SetupGeneral", "Categories", "Priorities", "Currency",
                                              "UserSettings"}));
    // Reading drops keys that have no member, so they must not turn up again when the value is
    // written.
    EXPECT_EQ(written.find("SurveyUrl"), std::string::npos);
    // The fragment has no opening quote, so it matches any key that ends in Rating and has a value
    // starting with 9.
    EXPECT_EQ(written.find("Rating\":9"), std::string::npos);
    // Flags that are null leave no key behind, but RequirePO is written although it is false.
    EXPECT_NE(written.find(R"("SetupRequestConfirm":{"ChangeableProvider":true,"EnablePO":true,"RequirePO":false})"),
              std::string::npos)
        << written;
    // The second priority carries nothing but its Id; its null members add no keys.
    EXPECT_NE(written.find(R"("Priorities":[{"Id":3,"Name":"Emergency","ScheduledDate":"2024-05-02T10:00:00",)"
                           R"("Eta":"4h"},{"Id":4}])"),
              std::string::npos)
        << written;
    // Whatever the first read dropped is not part of the value, so a second read of the written
    // text must give an equal one.
    EXPECT_EQ(http.decode<Info>(written), info);
    EXPECT_EQ(http.decode<Info>(written).hashCode(), info.hashCode());
}

TEST(ServiceRequestInfoRemoteJson, TextForms) {
    // The text uses the C++ member names in declaration order, not the JSON keys.
    EXPECT_EQ(Info{}.toString(),
              "ServiceRequestInfoRemote(issueChoice=null, providers=null, providersNotFoundMessage=null, "
              "callerName=null, scheduledDateOffsetFromCallDate=null, assetsInfo=null, setupRequestConfirm=null, "
              "setupRequest=null, setupGeneral=null, categories=null, priorities=null, currency=null, "
              "userSettings=null)");
    // Thirteen null members add 0 each, and the running hash starts at 0.
    EXPECT_EQ(Info{}.hashCode(), 0);
    // An answer with an empty provider list is not the same as an answer without a list.
    EXPECT_NE(Info{}, (Info{.providers = std::vector<QoriProviderRemote>{}}));
    // Several names here differ from their keys: mediaUrl is read from LinkToMedia and
    // isRequireAttachment from RequireAttachment.
    EXPECT_EQ(Info::IssueChoice{}.toString(),
              "IssueChoice(type=null, equipmentType=null, problem=null, trade=null, priority=null, "
              "equipmentEntry=null, category=null, comments=null, troubleshootingMessage=null, currency=null, "
              "approvalCode=null, isRequireAttachment=null, isRequireEquipment=null, providerRank=null, "
              "additionalFields=null, nte=null, mediaUrl=null)");
    EXPECT_EQ((Info::Category{.id = 3}).toString(), "Category(id=3, name=null)");
    // Texts are printed without quotes, so a null member and one holding the text "null" look the
    // same in this form.
    EXPECT_EQ((Info::Priority{.id = 1, .eta = "2h"}).toString(), "Priority(id=1, name=null, scheduledDate=null, eta=2h)");
    EXPECT_EQ((Info::Currency{.id = 1, .alphabeticalCode = "EUR"}).toString(), "Currency(id=1, alphabeticalCode=EUR)");
    // A nested block prints through its own text form inside the outer one. Only the tail is
    // searched, so the members before priorities do not matter here.
    EXPECT_NE((Info{.currency = Info::Currency{.id = 1}}).toString().find(
                  ", priorities=null, currency=Currency(id=1, alphabeticalCode=null), userSettings=null)"),
              std::string::npos);
    // A category with a null id and one with id 0 hash alike but differ.
    EXPECT_EQ((Info::Category{.name = "a"}).hashCode(), (Info::Category{.id = 0, .name = "a"}).hashCode());
    EXPECT_NE((Info::Category{.name = "a"}), (Info::Category{.id = 0, .name = "a"}));
}

TEST(IssueChoiceJson, ReadCases) {
    using Choice = Info::IssueChoice;
    // Scalars are read leniently across quotes: "false" in quotes fills a flag, and the bare
    // number 500 becomes the text "500", which is then written with quotes. Nte is not checked to
    // be a number, so "about fifty" passes. An object is still refused where a text is expected,
    // and so is a text where a field record is expected.
    checkReads<Choice>({
        {R"({})", Choice{}, R"({})"},
        {R"({"AdditionalFields":[],"ProviderRank":0,"RequireAttachment":false,"Nte":"about fifty"})",
         Choice{.isRequireAttachment = false,
                .providerRank = 0,
                .additionalFields = std::vector<QoriIssueFieldRemote>{},
                .nte = "about fifty"},
         R"({"RequireAttachment":false,"ProviderRank":0,"AdditionalFields":[],"Nte":"about fifty"})"},
        // Member names are not keys.
        {R"({"mediaUrl":"m","isRequireAttachment":true,"isRequireEquipment":true})", Choice{}, R"({})"},
        {R"({"LinkToMedia":"m","RequireEquipment":"false","Nte":500})",
         Choice{.isRequireEquipment = false, .nte = "500", .mediaUrl = "m"},
         R"({"RequireEquipment":false,"Nte":"500","LinkToMedia":"m"})"},
        {R"({"Trade":{}})", BadValue{"$.Trade"}},
        {R"({"AdditionalFields":["q1"]})", BadValue{"$.AdditionalFields[0]"}},
    });
    // Rank 0 and no rank are different choices that share a hash, since null also adds 0.
    EXPECT_NE((Choice{.providerRank = 0}), Choice{});
    EXPECT_EQ((Choice{.providerRank = 0}).hashCode(), Choice{}.hashCode());
}

TEST(SetupFlagsJson, ReadCasesAndHashes) {
    // The keys end in a capital PO; EnablePo and RequirePo are unknown and skipped, even when they
    // contradict the real ones. A repeated key is no error and the last one wins: true followed by
    // false gives false. The text "yes" is not a boolean and fails.
    checkReads<Confirm>({
        {R"({})", Confirm{}, R"({})"},
        {R"({"EnablePO":true,"RequirePO":false})", Confirm{.isEnablePo = true, .isPoRequired = false},
         R"({"EnablePO":true,"RequirePO":false})"},
        {R"({"RequirePO":false,"EnablePO":true,"ChangeableNte":null,"RequirePo":true,"EnablePo":false})",
         Confirm{.isEnablePo = true, .isPoRequired = false}, R"({"EnablePO":true,"RequirePO":false})"},
        {R"({"ChangeableCategory":true,"ChangeableCategory":false})", Confirm{.isChangeableCategory = false},
         R"({"ChangeableCategory":false})"},
        {R"({"ChangeableProvider":"yes"})", BadValue{"$.ChangeableProvider"}},
    });
    // Each flag is independent: a null one is left out when written, and a false one stays.
    checkReads<RequestSetup>({
        {R"({})", RequestSetup{}, R"({})"},
        {R"({"SetOriginalVendorForRecalls":true})", RequestSetup{.isOriginalVendorForRecalls = true},
         R"({"SetOriginalVendorForRecalls":true})"},
        {R"({"NteToZeroForRecalls":null,"EnableEquipment":false})", RequestSetup{.isEnableEquipment = false},
         R"({"EnableEquipment":false})"},
    });
    // The last value of a repeated key wins here too.
    checkReads<General>({
        {R"({})", General{}, R"({})"},
        {R"({"RequireAttachments":true,"RequireAttachments":false})", General{.isRequireAttachments = false},
         R"({"RequireAttachments":false})"},
    });

    // True adds 1, false and null add 0, and each later member multiplies the running hash by 31.
    // The last flag therefore weighs 1, the one before it 31, and the third from the end 31 * 31 =
    // 961. These numbers pin the member order, so moving a flag changes them.
    EXPECT_EQ((Confirm{.isPoRequired = true}).hashCode(), 1);
    EXPECT_EQ((Confirm{.isEnablePo = true}).hashCode(), 31);
    EXPECT_EQ((Confirm{.isChangeableProvider = true}).hashCode(), 961);
    EXPECT_EQ((Confirm{.isChangeableCategory = true}).hashCode(), 887503681);  // 31^6
    // Filled by position, so the list must match the number of flags in the block. All false gives
    // the same hash as all null, yet the two blocks are not equal.
    const Confirm allFalse{false, false, false, false, false, false, false};
    EXPECT_EQ(allFalse.hashCode(), 0);
    EXPECT_EQ(Confirm{}.hashCode(), 0);
    EXPECT_NE(allFalse, Confirm{});
    // 961 + 31 + 1 = 993 with all three set. In the next line null and false add nothing, which
    // leaves 961.
    EXPECT_EQ((RequestSetup{true, true, true}).hashCode(), 993);
    EXPECT_EQ((RequestSetup{true, std::nullopt, false}).hashCode(), 961);
    // Two flags: 31 + 1 = 32, and the second one alone gives 1.
    EXPECT_EQ((General{true, true}).hashCode(), 32);
    EXPECT_EQ((General{std::nullopt, true}).hashCode(), 1);

    EXPECT_EQ((Confirm{.isEnablePo = true}).toString(),
              "SetupRequestConfirm(isChangeableCategory=null, isChangeablePriority=null, isChangeableNte=null, "
              "isChangeableScheduledDate=null, isChangeableProvider=null, isEnablePo=true, isPoRequired=null)");
    EXPECT_EQ((RequestSetup{true, std::nullopt, false}).toString(),
              "SetupRequest(isNteToZeroForRecalls=true, isOriginalVendorForRecalls=null, isEnableEquipment=false)");
    EXPECT_EQ((General{}).toString(), "SetupGeneral(isAllowAddingAttachments=null, isRequireAttachments=null)");
}

// The limit is a nullable float. These cases fix how it is rounded, which values are refused, and
// that equality and hash go by its bits rather than by the float operators.
TEST(UserSettingsJson, AmountsByBitPattern) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A float holds 24 significant bits, so 16777217, which is 2^24 + 1, falls between two floats
    // and reads as 16777216. It is written in exponent form, whereas 250 becomes 250.0. 1e39 is a
    // valid JSON number but exceeds the float range of about 3.4e38 and is refused instead of
    // turning into infinity.
    checkReads<Limits>({
        {R"({})", Limits{}, R"({})"},
        {R"({"MaximumNteAmount":null})", Limits{}, R"({})"},
        {R"({"MaximumNteAmount":0})", Limits{0.0f}, R"({"MaximumNteAmount":0.0})"},
        {R"({"MaximumNteAmount":250})", Limits{250.0f}, R"({"MaximumNteAmount":250.0})"},
        {R"({"MaximumNteAmount":"16777217"})", Limits{16777216.0f}, R"({"MaximumNteAmount":1.6777216E7})"},
        {R"({"MaximumNteAmount":1e39})", BadValue{"$.MaximumNteAmount"}},
        {R"({"MaximumNteAmount":-1e39})", BadValue{"$.MaximumNteAmount"}},
        {R"({"MaximumNteAmount":NaN})", BadValue{"$.MaximumNteAmount"}},
    });
    // A number that overflows and a quoted Infinity end in the same kind of failure, recognised by
    // the start of its message.
    for (const std::string text : {R"({"MaximumNteAmount":1e39})", R"({"MaximumNteAmount":"Infinity"})"}) {
        const std::string message = failureOf<Limits>(text);
        EXPECT_EQ(message.rfind("Unexpected special floating-point value ", 0), 0u) << message;
    }

    // Equal as floats, but their sign bits differ, so the blocks differ.
    EXPECT_NE(Limits{0.0f}, Limits{-0.0f});
    EXPECT_EQ(Limits{0.0f}.hashCode(), 0);
    // The hash is the bit pattern read as a signed integer. Negative zero has just the sign bit
    // set, 0x80000000, which is the smallest 32-bit value.
    EXPECT_EQ(Limits{-0.0f}.hashCode(), std::numeric_limits<std::int32_t>::min());
    // 250 is 1.953125 * 2^7: the exponent field is 127 + 7 = 134 and the fraction bits are
    // 0x7A0000, together 0x437A0000.
    EXPECT_EQ(Limits{250.0f}.hashCode(), 0x437a0000);
    // NaN is the exception to comparing bits: its sign is ignored, and the hash uses the one
    // pattern 0x7FC00000 so that equal values hash alike.
    EXPECT_EQ(Limits{nan}, Limits{-nan});
    EXPECT_EQ(Limits{nan}.hashCode(), 0x7FC00000);
    // No limit is not a limit of zero, even though both hash to 0.
    EXPECT_NE(Limits{}, Limits{0.0f});
    EXPECT_EQ(Limits{}.hashCode(), 0);
    EXPECT_EQ(Limits{250.0f}.toString(), "UserSettings(maximumNteAmount=250.0)");
    EXPECT_EQ(Limits{}.toString(), "UserSettings(maximumNteAmount=null)");
    // A try block rather than EXPECT_THROW, because the start of the message is checked as well as
    // the type.
    try {
        http.encode(Limits{nan});
        ADD_FAILURE() << "written";
    } catch (const json::JsonEncodingException& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Unexpected special floating-point value ", 0), 0u) << e.what();
    }
}

}  // namespace service_request_info_remote_test
