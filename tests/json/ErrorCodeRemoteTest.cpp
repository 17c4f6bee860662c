#include <fstream>
#include <sstream>
#include <string>

#include "data/core/remote/models/ErrorCodeRemote.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace error_code_remote_test {

using namespace qorsdk;

namespace {

std::string fixture(const std::string& name) {
    std::ifstream in(std::string(QORSDK_TEST_FIXTURES) + "/json/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The reader bound in the root container.
const json::Json reader(json::JsonConfig::rootContainer());

}  // namespace

TEST(ErrorCodeRemote, ReadsTheServerErrorBodies) {
    struct Case {
        std::string file;
        ErrorCodeRemote expected;
    };
    const std::vector<Case> cases = {
        {"error_body_not_found.json", {"502", std::nullopt, "Not found"}},
        {"error_body_alternative_keys.json", {"401", std::vector<std::string>{"504", "x", "40002"}, "Expired"}},
        // A number read into the code keeps its characters; undeclared keys are skipped.
        {"error_body_unknown_keys.json", {"40304", std::nullopt, "Update the application"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(reader.decode<ErrorCodeRemote>(fixture(c.file)), c.expected);
    }
}

TEST(ErrorCodeRemote, BodiesThatDoNotDecode) {
    EXPECT_THROW(reader.decode<ErrorCodeRemote>(fixture("error_body_open_brace.json")), json::JsonDecodingException);
    try {
        reader.decode<ErrorCodeRemote>(fixture("error_body_no_message.json"));
        ADD_FAILURE() << "accepted";
    } catch (const json::MissingFieldException& e) {
        EXPECT_EQ(e.missingFields(), std::vector<std::string>{"errorMessage"});
        EXPECT_EQ(e.serialName(), "com.velmora.qorsdk.data.core.remote.models.ErrorCodeRemote");
    }
}

TEST(ErrorCodeRemote, TextForm) {
    const ErrorCodeRemote value{"502", std::vector<std::string>{"504"}, "Not found"};
    EXPECT_EQ(value.toString(), "ErrorCodeRemote(errorCode=502, errorCodes=[504], errorMessage=Not found)");
    EXPECT_EQ(ErrorCodeRemote{}.toString(), "ErrorCodeRemote(errorCode=, errorCodes=null, errorMessage=)");
}

}  // namespace error_code_remote_test
