// The troubleshooting question and its decision branches.
#include <string>
#include <vector>

#include "data/core/remote/models/servicerequestinfo/QoriIssueFieldRemote.h"
#include "workorder-models/ReadCases.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace qori_issue_field_remote_test {

using namespace qorsdk;
using namespace qorsdk::remote;
using namespace qorsdk::test;

namespace {

const json::Json& http = json::httpClientJson();
const std::string kField =
    "com.velmora.qorsdk.data.core.remote.models.response.workorder.servicerequestinfo.QoriIssueFieldRemote";

using Decision = QoriIssueFieldRemote::Decision;
using Texts = std::vector<std::string>;

}  // namespace

// Id is the only required key, and matching is case sensitive, so "id" does not satisfy it. Type
// and Allow default to 0 and are left out at 0, while -1 is written. Scalars convert between
// forms: "3" reads as the number 3 and 7 as the text "7", but 1.5 is no integer and an object is
// no text.
TEST(QoriIssueFieldRemoteJson, ReadCases) {
    // A repeated Options key keeps the last list whole: ["a"] then ["b","c"] leaves the latter. An
    // empty list or text is a value and is written, and a decision without keys stays in its list
    // as {}. In the full row the quoted "true" and the bare 0.5 come back as true and "0.5".
    // Failures give the path down to the nested key, such as $.Decisions[0].TradeOverride.
    checkReads<QoriIssueFieldRemote>({
        {R"({"Id":"q1"})", QoriIssueFieldRemote{.id = "q1"}, R"({"Id":"q1"})"},
        {R"({"Id":"q1","Type":0,"Allow":0})", QoriIssueFieldRemote{.id = "q1"}, R"({"Id":"q1"})"},
        {R"({"Id":"q1","Type":"3","Allow":-1})", QoriIssueFieldRemote{.id = "q1", .type = 3, .allow = -1},
         R"({"Id":"q1","Type":3,"Allow":-1})"},
        {R"({"Id":"","Options":[],"Decisions":[]})",
         QoriIssueFieldRemote{.id = "", .options = Texts{}, .decisions = std::vector<Decision>{}},
         R"({"Id":"","Options":[],"Decisions":[]})"},
        {R"({"Id":7,"Options":["a"],"Options":["b","c"]})", QoriIssueFieldRemote{.id = "7", .options = Texts{"b", "c"}},
         R"({"Id":"7","Options":["b","c"]})"},
        // Every key, in another order; written back in the table's order.
        {R"({"LinkToMedia":"https://m/1","Decisions":[{"OptionValue":"Yes","NextQuestion":"q2"},{}],"DisableFilter":false,)"
         R"("Required":"true","Options":["Yes","No"],"Allow":2,"Type":1,"ExpectedValue":"Yes","Helptip":"h","Step":0.5,)"
         R"("Max":"100","Min":"0","Exclude":"x","ErrorText":"e","Header":"Is it on?","For":"f","Item":"i",)"
         R"("Problem":"p","ProblemType":"pt","AreaName":"Kitchen","Id":"q1"})",
         QoriIssueFieldRemote{.id = "q1",
                              .areaName = "Kitchen",
                              .problemType = "pt",
                              .problem = "p",
                              .item = "i",
                              .forr = "f",
                              .header = "Is it on?",
                              .errorText = "e",
                              .exclude = "x",
                              .min = "0",
                              .max = "100",
                              .step = "0.5",
                              .helptip = "h",
                              .expectedValue = "Yes",
                              .type = 1,
                              .allow = 2,
                              .options = Texts{"Yes", "No"},
                              .isRequired = true,
                              .isDisableFilter = false,
                              .decisions = std::vector<Decision>{{.optionValue = "Yes", .nextQuestion = "q2"}, {}},
                              .mediaUrl = "https://m/1"},
         R"({"Id":"q1","AreaName":"Kitchen","ProblemType":"pt","Problem":"p","Item":"i","For":"f","Header":"Is it on?",)"
         R"("ErrorText":"e","Exclude":"x","Min":"0","Max":"100","Step":"0.5","Helptip":"h","ExpectedValue":"Yes",)"
         R"("Type":1,"Allow":2,"Options":["Yes","No"],"Required":true,"DisableFilter":false,)"
         R"("Decisions":[{"OptionValue":"Yes","NextQuestion":"q2"},{}],"LinkToMedia":"https://m/1"})"},

        {R"({})", MissingKeys{{"Id"}, kField}},
        {R"({"id":"q1"})", MissingKeys{{"Id"}, kField}},
        {R"({"Id":null})", BadValue{"$.Id"}},
        {R"({"Id":"q1","Type":1.5})", BadValue{"$.Type"}},
        {R"({"Id":"q1","Header":{}})", BadValue{"$.Header"}},
        {R"({"Id":"q1","Options":["a",null]})", BadValue{"$.Options[1]"}},
        {R"({"Id":"q1","Decisions":[null]})", BadValue{"$.Decisions[0]"}},
        {R"({"Id":"q1","Decisions":[{"TradeOverride":[]}]})", BadValue{"$.Decisions[0].TradeOverride"}},
    });
}

// Type can be a number, null, or absent, which reads as 0. Since null and 0 are both left out when
// writing, a null type turns into 0 after a round trip.
TEST(QoriIssueFieldRemoteJson, NullTypeDoesNotSurviveWriting) {
    // A bare number under a text key keeps its characters; Type null reads null, absent Allow 0.
    const auto read = http.decode<QoriIssueFieldRemote>(R"({"Id":"q1","Min":10,"Type":null})");
    // nullopt must be spelled out, because leaving type unset in the initializer gives 0.
    EXPECT_EQ(read, (QoriIssueFieldRemote{.id = "q1", .min = "10", .type = std::nullopt}));
    EXPECT_EQ(read.allow, 0);
    EXPECT_EQ(http.encode(read), R"({"Id":"q1","Min":"10"})");
    EXPECT_EQ(http.decode<QoriIssueFieldRemote>(R"({"Id":"q1","Allow":null})").allow, std::nullopt);

    const QoriIssueFieldRemote nullType{.id = "q", .type = std::nullopt};
    const std::string text = http.encode(nullType);
    EXPECT_EQ(text, R"({"Id":"q"})");
    // The written text has no Type, so the default 0 takes the place of null and the value read
    // differs from the one written.
    EXPECT_EQ(http.decode<QoriIssueFieldRemote>(text).type, 0);
    EXPECT_NE(http.decode<QoriIssueFieldRemote>(text), nullType);

    const QoriIssueFieldRemote onlyId{.id = "q"};
    EXPECT_EQ(onlyId.toString(),
              "QoriIssueFieldRemote(id=q, areaName=null, problemType=null, problem=null, item=null, forr=null, "
              "header=null, errorText=null, exclude=null, min=null, max=null, step=null, helptip=null, "
              "expectedValue=null, type=0, allow=0, options=null, isRequired=null, isDisableFilter=null, "
              "decisions=null, mediaUrl=null)");
    // The hash starts from the text hash of the id; type and allow weigh 31^6 and 31^5.
    std::int32_t h = hashText("q");
    // Each of the 20 members after id adds one step of 0: the null ones, and type and allow at 0.
    // Skipping a step would change the result, so a new member in the hash would need the count
    // raised.
    for (int i = 0; i < 20; ++i) h = hashStep(h, 0);
    EXPECT_EQ(onlyId.hashCode(), h);
    EXPECT_EQ(nullType.hashCode(), h);  // 0 and null hash alike
}

// Every key is optional, so {} is a valid decision and is written back as {}. Unknown keys such as
// Color are skipped, a null NextQuestion is dropped, an empty OptionValue is kept, and the second
// CategoryOverride wins over the first.
TEST(IssueFieldDecisionJson, ReadCasesAndValueMembers) {
    checkReads<Decision>({
        {R"({})", Decision{}, R"({})"},
        {R"({"PriorityOverride":2})", Decision{.priorityOverride = "2"}, R"({"PriorityOverride":"2"})"},
        {R"({"OptionValue":"","NextQuestion":null,"Color":"red","CategoryOverride":"a","CategoryOverride":"b"})",
         Decision{.optionValue = "", .categoryOverride = "b"}, R"({"OptionValue":"","CategoryOverride":"b"})"},
        {R"({"NextQuestion":{}})", BadValue{"$.NextQuestion"}},
    });
    const Decision none{};
    EXPECT_EQ(none, Decision{});
    // Five null members leave the hash at 0.
    EXPECT_EQ(none.hashCode(), 0);
    EXPECT_EQ(none.toString(),
              "Decision(optionValue=null, nextQuestion=null, tradeOverride=null, categoryOverride=null, "
              "priorityOverride=null)");
    EXPECT_NE((Decision{.categoryOverride = "a"}), (Decision{.categoryOverride = "b"}));
    // The three nulls between optionValue and priorityOverride each still take a step, so the hash
    // of "a" ends up weighing 31^4. Without those steps the hash would not reflect which member
    // holds the text.
    EXPECT_EQ((Decision{.optionValue = "a", .priorityOverride = "b"}).hashCode(),
              hashStep(hashStep(hashStep(hashStep(hashText("a"), 0), 0), 0), hashText("b")));
}

}  // namespace qori_issue_field_remote_test
