// The service-request information answer mapped to its data record: defaults, blocks, the
// issue's "Nte" text, the categories map, the questions and a whole answer.
#include <cstdint>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Support.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace service_request_info_data_mapper_test {

using namespace qorsdk;
using namespace qorsdk::test;

namespace {

using Info = ServiceRequestInfoData;
using servicerequestinfo::ProviderData;

// Opened in binary mode so that the text arrives byte for byte, without newline translation on
// platforms that do it. QORSDK_TEST_FIXTURES has to be defined as a string by the build.
std::string fixture(const std::string& name) {
    std::ifstream in(std::string(QORSDK_TEST_FIXTURES) + "/servicerequest/" + name, std::ios::binary);
    // EXPECT instead of ASSERT, because ASSERT returns from the function without a value and so
    // cannot be used in one that returns a string. After a missing file the function goes on and
    // returns an empty text, so a later failure in the same test may just follow from this one.
    EXPECT_TRUE(in) << "missing fixture " << name;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Copies the map into a list of pairs so that order counts in a comparison. LinkedMap's own
// equality looks at the entries whatever their order, so the tests that care about places compare
// these lists instead.
std::vector<std::pair<std::int32_t, std::string>> entries(const LinkedMap<std::int32_t, std::string>& map) {
    return {map.begin(), map.end()};
}

}  // namespace

// Two answers, one without keys and one with its keys set to null, must give the same record.
// Optional blocks stay unset, while lists and the map become empty collections.
TEST(ServiceRequestInfoDataMapper, AnEmptyAnswerGivesNoBlocksAndEveryDefault) {
    // Keys that are null read as absent and give the same record.
    for (const char* text : {R"({})",
                             R"({"IssueChoice":null,"Providers":null,"ProvidersNotFoundMessage":null,"CallerName":null,)"
                             R"("ScheduledDateOffsetFromCallDate":null,"AssetsInfo":null,"SetupRequestConfirm":null,)"
                             R"("SetupRequest":null,"SetupGeneral":null,"Categories":null,"Priorities":null,)"
                             R"("Currency":null,"UserSettings":null})"}) {
        // Names the answer being checked in the failure output, as both run through the same
        // expectations.
        SCOPED_TRACE(text);
        const Info data = mapAnswer(text);
        EXPECT_FALSE(data.issueChoice);
        EXPECT_TRUE(data.providerList.empty());
        EXPECT_EQ(data.providersNotFoundMessage, "");
        EXPECT_EQ(data.callerName, "");
        EXPECT_EQ(data.scheduledDateOffsetFromCallDate, 0);
        EXPECT_FALSE(data.assetsInfo);
        EXPECT_FALSE(data.setupRequestConfirm);
        EXPECT_FALSE(data.setupRequest);
        EXPECT_FALSE(data.setupGeneral);
        EXPECT_TRUE(data.categories.empty());
        EXPECT_TRUE(data.priorities.empty());
        EXPECT_FALSE(data.currency);
        EXPECT_FALSE(data.userSettings);
        // The expectations above pin single members to literal values. This one adds the members
        // they do not name, and ties the mapped record to a default-constructed one.
        EXPECT_EQ(data, Info{});
    }
}

// The counterpart of the test above: a block sent as {} is present, so its optional is set and
// holds a record of defaults. Code that asks whether a block exists can therefore tell {} from
// null. For "Categories" there is no such difference, since an empty list and an absent one both
// give an empty map.
TEST(ServiceRequestInfoDataMapper, PresentEmptyBlocksGiveRecordsOfDefaults) {
    const Info data = mapAnswer(R"({"IssueChoice":{},"AssetsInfo":{},"SetupRequestConfirm":{},"SetupRequest":{},)"
                                R"("SetupGeneral":{},"Currency":{"Id":7},"UserSettings":{},"Categories":[],)"
                                R"("Priorities":[{"Id":2}]})");
    // The category map and the provider list are left out here, which expects them empty. The
    // priority and the currency were sent with an id only, so their texts must be empty rather
    // than missing.
    EXPECT_EQ(data, (Info{.issueChoice = Info::IssueChoice{},
                          .assetsInfo = AssetsInfoData{},
                          .setupRequestConfirm = Info::SetupRequestConfirm{},
                          .setupRequest = Info::SetupRequest{},
                          .setupGeneral = Info::SetupGeneral{},
                          .priorities = {{.id = 2, .name = "", .scheduledDate = "", .eta = ""}},
                          .currency = Info::Currency{.id = 7, .alphabeticalCode = ""},
                          .userSettings = Info::UserSettings{.maximumNteAmount = 0.0f}}));
    // Nested records print under their own short names, in declaration order.
    EXPECT_EQ(data.toString(),
              "ServiceRequestInfoData(issueChoice=IssueChoice(type=, equipmentType=, problem=, trade=, priority=, "
              "equipmentEntry=, category=, comments=, troubleshootingMessage=, currency=, approvalCode=, "
              "isRequireAttachment=false, isRequireEquipment=false, providerRank=0, additionalFields=[], nte=0.0, "
              "mediaUrl=), providerList=[], providersNotFoundMessage=, callerName=, scheduledDateOffsetFromCallDate=0, "
              "assetsInfo=AssetsInfoData(assets=[], assetRequired=false, assetEntry=), "
              "setupRequestConfirm=SetupRequestConfirm(isChangeableCategory=false, isChangeablePriority=false, "
              "isChangeableNte=false, isChangeableScheduledDate=false, isChangeableProvider=false, isEnablePo=false, "
              "isPoRequired=false), setupRequest=SetupRequest(isNteToZeroForRecalls=false, "
              "isOriginalVendorForRecalls=false, isEnableEquipment=false), "
              "setupGeneral=SetupGeneral(isAllowAddingAttachments=false, isRequireAttachments=false), categories={}, "
              "priorities=[Priority(id=2, name=, scheduledDate=, eta=)], currency=Currency(id=7, alphabeticalCode=), "
              "userSettings=UserSettings(maximumNteAmount=0.0))");
}

// True and false mostly alternate between neighbouring flags, so a value that lands in the field
// next to its own is noticed. "ChangeableScheduledDate" is null and has to read as false.
TEST(ServiceRequestInfoDataMapper, SetupFlagsGoToTheirFields) {
    const Info data = mapAnswer(
        R"({"SetupRequestConfirm":{"ChangeableCategory":true,"ChangeablePriority":false,"ChangeableNte":true,)"
        R"("ChangeableScheduledDate":null,"ChangeableProvider":true,"EnablePO":false,"RequirePO":true},)"
        R"("SetupRequest":{"NteToZeroForRecalls":true,"SetOriginalVendorForRecalls":false,"EnableEquipment":true},)"
        R"("SetupGeneral":{"AllowAddingAttachments":false,"RequireAttachments":true}})");
    // Filled by position, in the order the text form above prints: category, priority, NTE,
    // scheduled date, provider, PO enabled, PO required. The fourth value, false, is the one that
    // was sent as null.
    EXPECT_EQ(data.setupRequestConfirm, (Info::SetupRequestConfirm{true, false, true, false, true, false, true}));
    EXPECT_EQ(data.setupRequest, (Info::SetupRequest{true, false, true}));
    EXPECT_EQ(data.setupGeneral, (Info::SetupGeneral{false, true}));
}

// The amount arrives as text, and a text that cannot be used gives 0.0 instead of failing the
// whole answer. Usable means an optional sign, decimal digits with an optional point, an optional
// exponent and nothing else around them, with a value that fits a finite float.
TEST(ServiceRequestInfoDataMapper, NteTextIsReadAsADecimalNumberOrGivesZero) {
    struct Case {
        std::optional<std::string> nte;  // the JSON value as written; none: the key is absent
        float expected;
    };
    // The edges of the range behave differently. "3.4028235e38" is the largest finite float and is
    // kept, while "1e39" lies above it and gives 0.0, not infinity. At the small end "1e-40"
    // survives as a subnormal, and "-1e-50" underflows to a zero that keeps its minus sign.
    // Spaces, a comma, a currency sign, a suffix or a hexadecimal form make the whole text
    // unusable, even if it starts with a number.
    const std::vector<Case> cases = {
        {R"("150.5")", 150.5f},
        {R"("-2.5e1")", -25.0f},
        {R"("+3")", 3.0f},
        {R"(".5")", 0.5f},
        {R"("7.")", 7.0f},
        {R"("0.1")", 0.1f},  // to the nearest float
        {R"("1E2")", 100.0f},
        {R"("500.00")", 500.0f},
        {R"("3.4028235e38")", std::numeric_limits<float>::max()},
        {R"("1e-40")", 1e-40f},            // a subnormal float
        {R"("-1e-50")", -0.0f},            // too small: a zero of its sign
        {"150.5", 150.5f},                 // a bare number reads as its text
        {std::nullopt, 0.0f},
        {"null", 0.0f},
        {R"("")", 0.0f},
        {R"("abc")", 0.0f},
        {R"("NaN")", 0.0f},
        {R"("Infinity")", 0.0f},
        {R"("-Infinity")", 0.0f},
        {R"("1e39")", 0.0f},               // no finite float
        {R"("-3.5e38")", 0.0f},
        {R"("1e99999999999999999999")", 0.0f},
        {R"("1e-99999999999999999999")", 0.0f},
        {R"(" 150.5")", 0.0f},             // not entirely a number
        {R"("150.5 ")", 0.0f},
        {R"("150,5")", 0.0f},
        {R"("1.5f")", 0.0f},
        {R"("0x1p3")", 0.0f},
        {R"("1e")", 0.0f},
        {R"("1e+")", 0.0f},
        {R"(".")", 0.0f},
        {R"("-")", 0.0f},
        {R"("--1")", 0.0f},
        {R"("1.2.3")", 0.0f},
        {R"("e5")", 0.0f},
        {R"("$150")", 0.0f},
    };
    for (const Case& c : cases) {
        // The case holds raw JSON with its own quotes, so it can express a text, a bare number or
        // null. For "150.5" the piece added is ,"Nte":"150.5"; with no value nothing is added,
        // which tests the absent key apart from the null one.
        const std::string nteKey = c.nte ? R"(,"Nte":)" + *c.nte : "";
        // Keys with real values stand before and after the amount and outside the issue, so each
        // case also shows that an unusable amount leaves its neighbours as they were sent.
        const std::string text = R"({"CallerName":"Ann","IssueChoice":{"Type":"Repair","Trade":"HVAC","ProviderRank":4)" +
                                 nteKey + R"(,"LinkToMedia":"m"}})";
        SCOPED_TRACE(text);
        const Info data = mapAnswer(text);
        // Floats compare by bit pattern, so -0.0 and 0.0 differ here.
        EXPECT_EQ(data.issueChoice, (Info::IssueChoice{.type = "Repair",
                                                       .trade = "HVAC",
                                                       .providerRank = 4,
                                                       .nte = c.expected,
                                                       .mediaUrl = "m"}));
        EXPECT_EQ(data.callerName, "Ann");
    }
}

// Categories arrive as a list but are kept in a map by id, so a repeated id needs a rule: the
// entry stays where the id first appeared and takes the name that came last.
TEST(ServiceRequestInfoDataMapper, CategoriesKeepFirstPlaceAndTakeTheLaterName) {
    // Id 1 comes first as "Plumbing" and again as "Roofing" after id 2. The result has two
    // entries, 1 with "Roofing" still in front, then 2 with an empty name because none was sent.
    const Info data = mapAnswer(R"({"Categories":[{"Id":1,"Name":"Plumbing"},{"Id":2},{"Id":1,"Name":"Roofing"}]})");
    EXPECT_EQ(entries(data.categories), (std::vector<std::pair<std::int32_t, std::string>>{{1, "Roofing"}, {2, ""}}));

    // A missing or null id counts as 0, so the second and third items share one key. "Other" is
    // stored under 0 first and then replaced by the empty name of the item after it, which leaves
    // three entries out of four items.
    const Info withoutIds =
        mapAnswer(R"({"Categories":[{"Id":5,"Name":"Doors"},{"Name":"Other"},{"Id":null,"Name":null},{"Id":3}]})");
    EXPECT_EQ(entries(withoutIds.categories),
              (std::vector<std::pair<std::int32_t, std::string>>{{5, "Doors"}, {0, ""}, {3, ""}}));
}

// Three questions cover the range: "q1" with only its id, "q2" with explicit nulls, which must
// equal a question with only an id, and "q3" with its values filled in.
TEST(ServiceRequestInfoDataMapper, QuestionsKeepTheirOrderAndDefaults) {
    const Info data = mapAnswer(
        R"({"IssueChoice":{"AdditionalFields":[)"
        R"({"Id":"q1"},)"
        R"({"Id":"q2","Type":null,"Allow":null,"Options":null,"Decisions":null,"Required":null},)"
        R"({"Id":"q3","AreaName":"Kitchen","ProblemType":"Leak","Problem":"Drip","Item":"Sink","For":"tenant",)"
        R"("Header":"How fast?","ErrorText":"Pick one","Exclude":"x>3","Min":"0.50","Max":"10","Step":"0.5",)"
        R"("Helptip":"Look under","ExpectedValue":"1","Type":2,"Allow":3,"Options":["Slow","Fast",""],)"
        R"("Required":true,"DisableFilter":true,"LinkToMedia":"u",)"
        R"("Decisions":[{"OptionValue":"Fast","NextQuestion":"q4","TradeOverride":"PLB","CategoryOverride":"C",)"
        R"("PriorityOverride":"P1"},{}]}]}})");
    // ASSERT stops the test here if the issue is unset; the next line dereferences the optional,
    // which is undefined when it is empty.
    ASSERT_TRUE(data.issueChoice);
    // Comparing vectors checks the order of the questions, options and decisions as well as their
    // content. The empty third option is kept, not filtered out, and the empty decision {} stays
    // as a second decision of empty texts. Some members differ from their keys: "For" is read into
    // forValue and "LinkToMedia" into mediaUrl.
    EXPECT_EQ(data.issueChoice->additionalFields,
              (std::vector<IssueFieldData>{
                  {.id = "q1"},
                  {.id = "q2"},
                  {.id = "q3",
                   .areaName = "Kitchen",
                   .problemType = "Leak",
                   .problem = "Drip",
                   .item = "Sink",
                   .forValue = "tenant",
                   .header = "How fast?",
                   .errorText = "Pick one",
                   .exclude = "x>3",
                   .min = "0.50",  // bounds stay the texts sent
                   .max = "10",
                   .step = "0.5",
                   .helptip = "Look under",
                   .expectedValue = "1",
                   .type = 2,
                   .allow = 3,
                   .options = {"Slow", "Fast", ""},
                   .isRequired = true,
                   .isDisableFilter = true,
                   .decisions = {{"Fast", "q4", "PLB", "C", "P1"}, {}},
                   .mediaUrl = "u"},
              }));
}

// Runs the blocks together on one answer from a file, where the tests above take them one at a
// time.
TEST(ServiceRequestInfoDataMapper, MapsAWholeAnswer) {
    const Info data = mapAnswer(fixture("service-request-info.json"));
    // A member not named here is expected at its default, so adding a value to the fixture means
    // adding it here too. The category {0, ""} is an entry without a usable id, kept under 0 as in
    // the categories test.
    const Info expected{
        .issueChoice =
            Info::IssueChoice{
                .type = "Repair",
                .trade = "HVAC",
                .isRequireAttachment = false,
                .providerRank = 0,
                .additionalFields = {{.id = "q1",
                                      .header = "Is the unit running?",
                                      .options = {"Yes", "No"},
                                      .decisions = {{.optionValue = "No", .nextQuestion = "q2"}}}},
                .nte = 500.0f,
                .mediaUrl = "https://media.example/q1",
            },
        .providerList = {ProviderData{
            .id = 12,
            .providerId = 3400,
            .name = "Cool Air",
            .rank = 2,
            .recipientEmail = "office@coolair.example",  // from "Email"; "ProcessingEmail" is dropped
            .reviewsInfo = ProviderData::FeedbackReviewsInfo{4.5f, 31, "2024-04-30"},
            .myProviderReview = ProviderData::Feedback{.id = 77, .score = 5, .comment = "Fast"},
            .isReviewedByMe = true,
        }},
        .providersNotFoundMessage = "No provider covers this trade",
        .callerName = "Dana",
        .scheduledDateOffsetFromCallDate = 0,
        .assetsInfo =
            AssetsInfoData{
                .assets = {{.id = 501, .tagId = "RTU-1", .storeId = 17, .storeCode = "S-9", .spend = 1200.25f}},
                .assetRequired = true,
                .assetEntry = "Select the unit",
            },
        .setupRequestConfirm = Info::SetupRequestConfirm{.isChangeableProvider = true, .isEnablePo = true},
        .setupRequest = Info::SetupRequest{.isOriginalVendorForRecalls = true},
        .setupGeneral = Info::SetupGeneral{.isAllowAddingAttachments = true},
        .categories = {{10, "Repair"}, {0, ""}},
        .priorities = {{3, "Emergency", "2024-05-02T10:00:00", "4h"}, {4, "", "", ""}},
        .currency = Info::Currency{1, "USD"},
        .userSettings = Info::UserSettings{750.5f},
    };
    // Record equality covers the content, but the categories take part in it without regard to
    // order, hence the separate comparison that follows.
    EXPECT_EQ(data, expected);
    EXPECT_EQ(entries(data.categories), entries(expected.categories));  // in the answer's order
}

// The ids 3, 1, 2 and 30, 10, 20 are in neither rising nor falling order, and the ranks 1, 0, 9
// are not either. Sorting by id or by rank, in either direction, would change the result.
TEST(ServiceRequestInfoDataMapper, ProvidersAndAssetsKeepTheAnswersOrder) {
    const Info data = mapAnswer(R"({"Providers":[{"Id":3,"Rank":1},{"Id":1},{"Id":2,"Rank":9}],)"
                                R"("AssetsInfo":{"Assets":[{"Id":30},{"Id":10},{"Id":20}]}})");
    // Only id and rank are collected, which keeps a failure message short. The second provider has
    // no "Rank" and must show 0.
    std::vector<std::pair<std::int32_t, std::int32_t>> providers;
    for (const ProviderData& p : data.providerList) providers.emplace_back(p.id, p.rank);
    EXPECT_EQ(providers, (std::vector<std::pair<std::int32_t, std::int32_t>>{{3, 1}, {1, 0}, {2, 9}}));
    // Needed before the loop below, which reads through the optional.
    ASSERT_TRUE(data.assetsInfo);
    std::vector<std::int32_t> assets;
    for (const AssetData& a : data.assetsInfo->assets) assets.push_back(a.id);
    EXPECT_EQ(assets, (std::vector<std::int32_t>{30, 10, 20}));
}

}  // namespace service_request_info_data_mapper_test
