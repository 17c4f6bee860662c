// The JSON form of the feedback settings as the settings store keeps it.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "data/model/account/FeedbackDashboardSettingsData.h"
#include "qorsdk/json/JsonException.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace feedback_dashboard_settings_data_test {

using namespace qorsdk;

namespace {

using Settings = FeedbackDashboardSettingsData;
using Value = FeedbackDashboardSettingsData::FeedbackValueData;

const json::Json& store = json::defaultJson();

struct WrittenCase {
    const char* label;
    Settings record;
    std::string text;  // what the store writes; reading it gives the record back
};

const std::vector<WrittenCase> writtenCases = {
    {"all defaults", {}, "{}"},
    {"only the flag", {.enableFeedback = true}, R"({"enableFeedback":true})"},
    {"only the second flag", {.answeringCustomQuestionOptional = true}, R"({"answeringCustomQuestionOptional":true})"},
    {"default element inside a list", {.categoriesToExclude = {Value{}}}, R"({"categoriesToExclude":[{}]})"},
    {"elements with default members",
     {.tradesToExclude = {{.id = 2}, {.name = "Plumbing"}}},
     R"({"tradesToExclude":[{"id":2},{"name":"Plumbing"}]})"},
    {"everything set",
     {.enableFeedback = true,
      .answeringCustomQuestionOptional = true,
      .categoriesToExclude = {{12, "HVAC"}},
      .tradesToExclude = {{-1, "a\"b"}},
      .prioritiesToExclude = {{4, "Low"}, {5, "High"}}},
     R"({"enableFeedback":true,"answeringCustomQuestionOptional":true,"categoriesToExclude":[{"id":12,"name":"HVAC"}],)"
     R"("tradesToExclude":[{"id":-1,"name":"a\"b"}],"prioritiesToExclude":[{"id":4,"name":"Low"},{"id":5,"name":"High"}]})"},
};

}  // namespace

TEST(FeedbackDashboardSettingsDataJson, WritesOnlyMembersThatDifferFromTheirDefaults) {
    for (const WrittenCase& c : writtenCases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(store.encode(c.record), c.text);
        EXPECT_EQ(store.decode<Settings>(c.text), c.record);
    }
}

TEST(FeedbackDashboardSettingsDataJson, ReadsMembersInAnyOrderAndDefaultsTheMissingOnes) {
    const struct {
        std::string text;
        Settings expected;
    } cases[] = {
        {R"({"prioritiesToExclude":[{"name":"Low","id":4}],"enableFeedback":false})",
         {.prioritiesToExclude = {{4, "Low"}}}},
        {R"({"tradesToExclude":[],"answeringCustomQuestionOptional":true})", {.answeringCustomQuestionOptional = true}},
        {R"( { "enableFeedback" : true } )", {.enableFeedback = true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(store.decode<Settings>(c.text), c.expected);
    }
}

TEST(FeedbackDashboardSettingsDataJson, ReadsAStoredFixture) {
    std::ifstream file(std::string(QORSDK_TEST_FIXTURES) + "/account/feedback_dashboard_settings.json");
    ASSERT_TRUE(file) << "fixture missing";
    std::stringstream text;
    text << file.rdbuf();
    const Settings expected{.enableFeedback = true,
                            .categoriesToExclude = {{12, "HVAC"}, {13, "Électricité"}, {}},
                            .prioritiesToExclude = {{4, "Low"}}};
    const Settings read = store.decode<Settings>(text.str());
    EXPECT_EQ(read, expected) << read.toString();
    // Written back compactly, in declaration order, without the default members.
    EXPECT_EQ(store.encode(read),
              R"({"enableFeedback":true,"categoriesToExclude":[{"id":12,"name":"HVAC"},{"id":13,"name":"Électricité"},{}],)"
              R"("prioritiesToExclude":[{"id":4,"name":"Low"}]})");
}

TEST(FeedbackDashboardSettingsDataJson, RefusesTextsOfAnotherForm) {
    const char* const cases[] = {
        R"({"enableFeedback":true,"extra":1})",                 // a member it does not declare
        R"({"tradesToExclude":[{"id":1,"code":"x"}]})",        // ... also inside an element
        R"({"EnableFeedback":true})",                           // keys match with their case
        R"({"enableFeedback":"true"})",                         // wrong JSON types
        R"({"enableFeedback":1})",
        R"({"categoriesToExclude":{}})",
        R"({"categoriesToExclude":[1]})",
        R"({"tradesToExclude":[{"id":"one"}]})",
        R"({"tradesToExclude":[{"id":3000000000}]})",           // out of the 32-bit range
        R"({"enableFeedback":null})",                           // no member is ever null
        R"({"prioritiesToExclude":[{"name":null}]})",
        "[]",
        "\"{}\"",
        "",
        "{enableFeedback:true}",                                // the store's reader is not lenient
        R"({"enableFeedback":true)",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        EXPECT_THROW(store.decode<Settings>(text), json::SerializationException);
    }
}

}  // namespace feedback_dashboard_settings_data_test
