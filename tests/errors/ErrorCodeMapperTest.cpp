#include <optional>
#include <string>
#include <vector>

#include "data/core/remote/errors/ErrorCodeMapper.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace error_code_mapper_test {

using namespace qorsdk;

namespace {

using Response = CoreException::Network::Response;

struct MapCase {
    const char* name;
    std::string body;
    http::Headers headers;
    std::optional<Response> expected;
};

}  // namespace

TEST(ErrorCodeMapper, IntegerParsing) {
    const std::vector<std::pair<std::string, std::optional<std::int32_t>>> cases = {
        {"502", 502},
        {"-7", -7},
        {"+40304", 40304},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"E12", std::nullopt},
        {"1.0", std::nullopt},
        {"0x10", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(parseInt32(text), expected);
    }
}

TEST(ErrorCodeMapper, HeaderCode) {
    const ErrorCodeMapper mapper;
    EXPECT_EQ(mapper.mapErrorHeaderCode({{"Error-Code", "40304"}}), 40304);
    EXPECT_EQ(mapper.mapErrorHeaderCode({{"error-code", "12"}, {"ERROR-CODE", "13"}}), 12) << "the first value";
    EXPECT_EQ(mapper.mapErrorHeaderCode({{"error-code", "x"}}), std::nullopt);
    EXPECT_EQ(mapper.mapErrorHeaderCode({{"error-code", ""}}), std::nullopt);
    EXPECT_EQ(mapper.mapErrorHeaderCode({{"X-Error-Code", "1"}}), std::nullopt);
    EXPECT_EQ(mapper.mapErrorHeaderCode({}), std::nullopt);
}

TEST(ErrorCodeMapper, ReadsErrorBodiesAndTheErrorCodeHeader) {
    const std::vector<MapCase> cases = {
        {"code and message", R"({"errorCode":"502","errorMessage":"Not found"})", {},
         Response(404, 502, {502}, "Not found")},
        {"header code appended", R"({"errorCode":"502","errorMessage":"Not found"})", {{"error-code", "40304"}},
         Response(404, 502, {502, 40304}, "Not found")},
        {"alternative keys, non-integer codes left out",
         R"({"code":"401","title":"Expired","ErrorCodes":["504","x","40002"]})", {},
         Response(404, 401, {504, 40002}, "Expired")},
        {"capitalised keys", R"({"ErrorCode":"7","ErrorMessage":"Seven"})", {}, Response(404, 7, {7}, "Seven")},
        {"numeric code", R"({"errorCode":502,"errorMessage":"Not found","ErrorCodes":[503,"504"]})", {},
         Response(404, 502, {503, 504}, "Not found")},
        {"lenient: unquoted keys and values", "{errorCode: 410, errorMessage: Gone}", {}, Response(404, 410, {410}, "Gone")},
        {"empty code list stays empty", R"({"errorCode":"1","errorMessage":"m","ErrorCodes":[]})", {},
         Response(404, 1, {}, "m")},
        {"null code list counts as absent", R"({"errorCode":"1","errorMessage":"m","ErrorCodes":null})", {},
         Response(404, 1, {1}, "m")},
        {"unknown keys skipped at any depth",
         R"({"traceId":"abc","details":{"errorCode":"9","x":[1,{"y":2}]},"errorCode":"3","errorMessage":"m"})", {},
         Response(404, 3, {3}, "m")},
        {"a later name of the same field wins", R"({"code":"1","errorCode":"2","errorMessage":"a","title":"b"})", {},
         Response(404, 2, {2}, "b")},
        {"body spread over several lines", "{\n  \"errorCode\": \"502\",\n  \"errorMessage\": \"Not found\"\n}\n", {},
         Response(404, 502, {502}, "Not found")},
        {"error body on the first line, more text after it",
         "{\"errorCode\":\"502\",\"errorMessage\":\"Not found\"}\n<trace>at Service.find</trace>", {},
         Response(404, 502, {502}, "Not found")},
        {"error body on the first line, CRLF and more text", "{\"errorCode\":\"504\",\"errorMessage\":\"expired\"}\r\n<trace/>",
         {}, Response(404, 504, {504}, "expired")},
        {"a first line that is no JSON, an error body after it",
         "Service down\n{\"errorCode\":\"502\",\"errorMessage\":\"Not found\"}", {}, std::nullopt},
        {"code that is no integer", R"({"errorCode":"E12","errorMessage":"m"})", {}, std::nullopt},
        {"code out of range", R"({"errorCode":"2147483648","errorMessage":"m"})", {}, std::nullopt},
        {"message missing", R"({"errorCode":"1"})", {}, std::nullopt},
        {"code missing", R"({"errorMessage":"m"})", {}, std::nullopt},
        {"code null", R"({"errorCode":null,"errorMessage":"m"})", {}, std::nullopt},
        {"code list of the wrong kind", R"({"errorCode":"1","errorMessage":"m","ErrorCodes":"504"})", {},
         std::nullopt},
        {"an array is no error body", R"([{"errorCode":"1","errorMessage":"m"}])", {}, std::nullopt},
        {"not JSON", "<html>Bad gateway</html>", {}, std::nullopt},
        {"only an opening brace", "{", {}, std::nullopt},
        {"empty body", "", {}, std::nullopt},
        {"empty header value adds nothing", "", {{"error-code", ""}}, std::nullopt},
        {"not JSON with a header that is no integer", "Service down\nretry later", {{"error-code", "abc"}},
         Response(404, 0, {}, "Service down")},
        {"undecodable body with an integer header", R"({"errorCode":"E12","errorMessage":"m"})",
         {{"Error-Code", "40304"}}, Response(404, 40304, {}, R"({"errorCode":"E12","errorMessage":"m"})")},
    };
    const ErrorCodeMapper mapper;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = mapper.map(c.body, 404, c.headers);
        ASSERT_EQ(result.has_value(), c.expected.has_value()) << (result ? result->toString() : "none");
        if (result) {
            EXPECT_EQ(*result, *c.expected) << result->toString();
            EXPECT_FALSE(result->extraInfo().has_value());
        }
    }
}

TEST(ErrorCodeMapper, ErrorResponseModelReadsTheWholeAnswer) {
    const ErrorCodeMapper mapper;
    const HttpResponseSnapshot answer(400, {{"error-code", "504"}},
                                      "{\"errorCode\":\"40002\",\n\"errorMessage\":\"Bad credentials\"}");
    EXPECT_EQ(getErrorResponseModel(answer, mapper), Response(400, 40002, {40002, 504}, "Bad credentials"));
    EXPECT_EQ(getErrorResponseModel(HttpResponseSnapshot(401, {}, ""), mapper), std::nullopt);
}

}  // namespace error_code_mapper_test
