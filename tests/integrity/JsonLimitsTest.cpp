// The memory of a JSON answer: the JSON answers' own body limit in the engine, the size of
// the reader's tree, and the nesting limit a caller may set.
#include <chrono>
#include <limits>
#include <string>

#include "LoopHelpers.h"
#include "LoopbackServer.h"
#include "qorsdk/http/HttpEngine.h"
#include "qorsdk/json/JsonException.h"
#include "qorsdk/json/Tree.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace json_limits_test {

using namespace qorsdk;
using namespace qorsdk::http;
using namespace std::chrono_literals;
using qorsdk::test::LoopbackServer;
using qorsdk::test::ScriptedReply;

namespace {

// A JSON list of `bytes` bytes or a little more: records with every kind of value.
std::string jsonList(std::size_t bytes) {
    std::string text = "[";
    for (int i = 0; text.size() < bytes; ++i) {
        if (i) text += ',';
        const std::string n = std::to_string(i);
        text += R"({"Id":)" + n + R"(,"WorkOrderNumber":"WO)" + n + R"(","Status":{"Primary":"OPEN","Id":4},)" +
                R"("Nte":250.00,"IsInvoiced":false,"Problem":"Water leak under the \"sink\"","Caller":null})";
    }
    return text + "]";
}

struct Outcome {
    std::optional<std::size_t> bodySize;  // none: the exchange failed
    std::optional<EngineFailureKind> failure;
};

Outcome fetch(std::int64_t jsonLimit, const std::string& contentType, const std::string& body) {
    LoopbackServer server;
    server.route("GET", "/list", [&](const auto&) {
        ScriptedReply reply = ScriptedReply::text(body);
        reply.headers = {{"Content-Type", contentType}};
        return reply;
    });
    auto engine = curlEngineFactory()({[jsonLimit](EngineConfiguration& c) {
        if (jsonLimit >= 0) c.maxJsonResponseBodyBytes = jsonLimit;
    }});
    HttpRequest request;
    request.method = HttpMethod::Get;
    request.url = server.url("/list");
    Outcome outcome;
    // The limits only guard against a hang: in a sanitized build on a loaded machine one answer
    // of 40 MB took over 20 s, and a time-out would be a failure of another kind.
    try {
        const HttpResponseData answer = test::runTask(
            engine->execute(std::make_shared<const HttpRequest>(request), Timeouts{240s, 60s, 60s}), 300s);
        outcome.bodySize = answer.body.size();
    } catch (const HttpEngineException& e) {
        outcome.failure = e.kind();
    }
    return outcome;
}

}  // namespace

TEST(JsonLimits, AJsonAnswerOverItsLimitIsRefusedBeforeDecodingAndAConfiguredLimitTakesIt) {
    EXPECT_EQ(EngineConfiguration{}.maxJsonResponseBodyBytes, 32 * 1024 * 1024);
    const std::string body = jsonList(40'000'000);

    const Outcome refused = fetch(-1, "application/json; charset=utf-8", body);
    EXPECT_FALSE(refused.bodySize);
    EXPECT_EQ(refused.failure, EngineFailureKind::Transport) << "the failure of the general body limit";

    const Outcome taken = fetch(64 * 1024 * 1024, "application/json; charset=utf-8", body);
    ASSERT_EQ(taken.bodySize, body.size());
    EXPECT_NO_THROW(json::Document::parse(body));

    // Another JSON type is held to the same limit; a byte download keeps the general one.
    EXPECT_FALSE(fetch(-1, "application/problem+json", body).bodySize);
    EXPECT_EQ(fetch(-1, "application/octet-stream", body).bodySize, body.size());
}

TEST(JsonLimits, TheTreeOfAListTakesAtMostThreeBytesPerByteOfTheText) {
    for (const std::size_t size : {std::size_t{2'000}, std::size_t{1'000'000}}) {
        const std::string text = jsonList(size);
        const json::Document document = json::Document::parse(text);
        const double perByte = static_cast<double>(document.memoryUsage()) / static_cast<double>(text.size());
        EXPECT_LE(perByte, 3.0) << size;
        // Texts without escapes stay in the text; escaped ones are read right.
        const auto first = *document.root().elements().begin();
        ASSERT_TRUE(first.find("WorkOrderNumber"));
        EXPECT_GE(first.find("WorkOrderNumber")->text().data(), text.data());
        EXPECT_LT(first.find("WorkOrderNumber")->text().data(), text.data() + text.size());
        EXPECT_EQ(first.find("Problem")->text(), "Water leak under the \"sink\"");
        EXPECT_EQ(first.find("Nte")->text(), "250.00");
        EXPECT_EQ(first.find("Status")->offset(), text.find(R"({"Primary")"));
    }
}

TEST(JsonLimits, ANestingLimitBeyondWhatTheStackTakesIsClampedAndTheReadingFailsClearly) {
    const std::string deep = std::string(200'000, '[') + std::string(200'000, ']');
    for (const std::uint32_t limit : {json::ParseOptions::kMaxNestingLimit + 1, std::numeric_limits<std::uint32_t>::max()}) {
        try {
            json::Document::parse(deep, json::ParseOptions{false, limit});
            ADD_FAILURE() << "read " << limit;
        } catch (const json::JsonDecodingException& e) {
            EXPECT_NE(std::string(e.what()).find("nesting is too deep"), std::string::npos) << e.what();
        }
    }
    const std::string atTheLimit = std::string(json::ParseOptions::kMaxNestingLimit, '[') +
                                   std::string(json::ParseOptions::kMaxNestingLimit, ']');
    EXPECT_NO_THROW(json::Document::parse(atTheLimit, json::ParseOptions{false, std::numeric_limits<std::uint32_t>::max()}));
}

}  // namespace json_limits_test
