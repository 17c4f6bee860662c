/*
 * Checks how the token records travel through the JSON setup returned by json::httpClientJson().
 * Reading an AuthTokenRemote is driven by a table of accepted and rejected answers, and a separate
 * test looks at the error text when keys are missing. The refresh request body is checked as exact
 * text and by a round trip. The last test also keeps token values out of toString(), so that
 * printing a record does not reveal them.
 */
#include <gtest/gtest.h>

#include "data/core/remote/models/auth/AuthTokenRemote.h"
#include "data/core/remote/models/auth/RefreshJwtTokenRemoteParams.h"
#include "qorsdk/json/JsonException.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace token_records_test {

using namespace qorsdk;

namespace {

struct ReadCase {
    const char* name;
    const char* json;
    std::optional<AuthTokenRemote> expected;  // none: the read fails
};

}  // namespace

TEST(TokenRecords, AuthTokenRemoteReading) {
    const AuthTokenRemote t{.token = "AT", .tokenType = "Bearer", .refreshToken = "RT"};
    const ReadCase cases[] = {
        {"table order", R"({"access_token":"AT","token_type":"Bearer","refresh_token":"RT"})", t},
        {"any order", R"({"token_type":"Bearer","refresh_token":"RT","access_token":"AT"})", t},
        {"extra keys skipped", R"({"access_token":"AT","expires_in":3600,"scope":{"a":[1]},"token_type":"Bearer","refresh_token":"RT"})", t},
        {"type kept as sent", R"({"access_token":"AT","token_type":"BEARER","refresh_token":"RT"})",
         AuthTokenRemote{.token = "AT", .tokenType = "BEARER", .refreshToken = "RT"}},
        {"no refresh token", R"({"access_token":"AT","token_type":"Bearer"})", std::nullopt},
        {"null refresh token", R"({"access_token":"AT","token_type":"Bearer","refresh_token":null})", std::nullopt},
        {"no token type", R"({"access_token":"AT","refresh_token":"RT"})", std::nullopt},
        {"not an object", R"(["AT"])", std::nullopt},
    };
    // Each row takes one of two paths: a row with an expected record must decode to exactly that
    // record, and a row holding nullopt must throw. SCOPED_TRACE adds the row's name to a failure,
    // which the shared assertion lines could not tell apart.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.expected) {
            EXPECT_EQ(json::httpClientJson().decode<AuthTokenRemote>(c.json), *c.expected);
        } else {
            // EXPECT_THROW also accepts classes derived from the named one, so missing keys, a
            // null token and a non-object root can share this check.
            EXPECT_THROW(json::httpClientJson().decode<AuthTokenRemote>(c.json), json::SerializationException);
        }
    }
}

TEST(TokenRecords, MissingKeysAreAllNamed) {
    try {
        json::httpClientJson().decode<AuthTokenRemote>(R"({"token_type":"Bearer"})");
        // FAIL() records the failure and returns from the test without throwing, so the handler
        // below cannot swallow it.
        FAIL() << "read should fail";
    } catch (const json::MissingFieldException& e) {
        // With only token_type sent, two keys are absent, and the message must name both instead
        // of stopping at the first.
        const std::string text = e.what();
        EXPECT_NE(text.find("access_token"), std::string::npos) << text;
        EXPECT_NE(text.find("refresh_token"), std::string::npos) << text;
    }
}

TEST(TokenRecords, RefreshBodyIsAlwaysWrittenAndTokensStayOutOfTheTextForm) {
    EXPECT_EQ(json::httpClientJson().encode(RefreshJwtTokenRemoteParams{.refreshToken = "RT+/=1"}),
              R"({"refresh_token":"RT+/=1"})");
    // An empty token is still written as a key with an empty string; leaving out fields at their
    // default would produce {} and break this check.
    EXPECT_EQ(json::httpClientJson().encode(RefreshJwtTokenRemoteParams{}), R"({"refresh_token":""})");
    const RefreshJwtTokenRemoteParams params{.refreshToken = "R1"};
    EXPECT_EQ(json::httpClientJson().decode<RefreshJwtTokenRemoteParams>(json::httpClientJson().encode(params)), params);

    const AuthTokenRemote t{.token = "secret-access", .tokenType = "Bearer", .refreshToken = "secret-refresh"};
    // Both tokens contain "secret", so this one search covers the access token and the refresh
    // token. The token type may still appear.
    EXPECT_EQ(t.toString().find("secret"), std::string::npos) << t.toString();
    EXPECT_NE(t.toString().find("Bearer"), std::string::npos) << t.toString();
    EXPECT_EQ(params.toString().find("R1"), std::string::npos) << params.toString();
}

}  // namespace token_records_test
