// The token request bodies, the SSO lookup and registration bodies and the SAML logout answer.
#include <string>
#include <vector>

#include "data/core/remote/models/auth/JwtTokenRemoteParams.h"
#include "data/core/remote/models/auth/RetrieveChildSubscriberJwtTokenRemoteParams.h"
#include "data/core/remote/models/auth/RetrieveJwtAccessTokenRemoteParams.h"
#include "data/core/remote/models/auth/SsoClientRegisterRemoteParams.h"
#include "data/core/remote/models/auth/SsoRemote.h"
#include "data/core/remote/models/user/SamlLogoutRemote.h"
#include "workorder-models/ReadCases.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace token_and_sso_records_test {

using namespace qorsdk;
using namespace qorsdk::remote;
using namespace qorsdk::test;

namespace {

const json::Json& http = json::httpClientJson();

/// A request body as the sender builds it, the exact text sent, and its text form.
template <class T>
struct BodyCase {
    // The label goes into the trace, so a failure names its case.
    const char* label;
    T body;
    // This is compared as plain text, so the order of the keys and the escaping count as well as
    // the values.
    std::string sent;
    // Members that hide their value appear here as ***, so this text differs from the body on
    // purpose.
    std::string text;
};

// The record type must be named at the call, because it cannot be deduced from a braced list of
// cases.
template <class T>
void checkBodies(const std::vector<BodyCase<T>>& cases) {
    for (const BodyCase<T>& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(http.encode(c.body), c.sent);
        EXPECT_EQ(c.body.toString(), c.text);
        // What was sent reads back as the same record, keys in any order included.
        const T back = http.decode<T>(c.sent);
        // Comparing inside EXPECT_TRUE lets the message use the record's own text form, in which
        // hidden members stay masked.
        EXPECT_TRUE(back == c.body) << back.toString();
        // Records that compare equal must also have equal hash codes, and back is a separately
        // built object.
        EXPECT_EQ(back.hashCode(), c.body.hashCode());
    }
}

}  // namespace

TEST(TokenRequestBodies, EveryKeyIsWrittenInTableOrderEmptyTextIncluded) {
    // In the raw string the backslashes belong to the JSON: a quote inside the password is sent as
    // \". The text form prints the same *** for the empty password as for the full one, so it does
    // not even show whether a password was set.
    checkBodies<RetrieveJwtAccessTokenRemoteParams>({
        {"user id and password",
         {.userId = "jane.doe", .password = "p@ss \"word\"", .userType = "Subscriber"},
         R"({"username":"jane.doe","password":"p@ss \"word\"","user_type":"Subscriber"})",
         "RetrieveJwtAccessTokenRemoteParams(userId=jane.doe, password=***, userType=Subscriber)"},
        {"empty texts are still sent", {}, R"({"username":"","password":"","user_type":""})",
         "RetrieveJwtAccessTokenRemoteParams(userId=, password=***, userType=)"},
    });
    // The access code is masked in the text form just as the password is, while the body carries
    // it in full.
    checkBodies<JwtTokenRemoteParams>({
        {"access code", {.accessCode = "0F3A-device", .userType = "Subscriber"},
         R"({"access_code":"0F3A-device","user_type":"Subscriber"})",
         "JwtTokenRemoteParams(accessCode=***, userType=Subscriber)"},
        {"empty access code", {.accessCode = "", .userType = "Subscriber"},
         R"({"access_code":"","user_type":"Subscriber"})", "JwtTokenRemoteParams(accessCode=***, userType=Subscriber)"},
    });
    // The id is held as text, so it is sent in quotes: 57 goes out as "57" and -1 as "-1".
    checkBodies<RetrieveChildSubscriberJwtTokenRemoteParams>({
        {"subscriber 57", {.subsidiaryId = std::to_string(57)}, R"({"subsidiary_id":"57"})",
         "RetrieveChildSubscriberJwtTokenRemoteParams(subsidiaryId=57)"},
        {"negative id", {.subsidiaryId = std::to_string(-1)}, R"({"subsidiary_id":"-1"})",
         "RetrieveChildSubscriberJwtTokenRemoteParams(subsidiaryId=-1)"},
    });
}

TEST(TokenRequestBodies, ReadingNeedsEveryKey) {
    // These names are compared literally in the failures. The first two lie under params.token,
    // but the child subscriber record lies under response.auth, so one prefix cannot serve all
    // three.
    const std::string kPassword = "com.velmora.qorsdk.data.core.remote.models.params.token.RetrieveJwtAccessTokenRemoteParams";
    const std::string kJwt = "com.velmora.qorsdk.data.core.remote.models.params.token.JwtTokenRemoteParams";
    const std::string kChild =
        "com.velmora.qorsdk.data.core.remote.models.response.auth.RetrieveChildSubscriberJwtTokenRemoteParams";
    // Keys may come in any order and the unknown "grant_type" is skipped. Missing keys are
    // reported together, here both "password" and "user_type". A null password is not a missing
    // key but a bad value, so it fails at $.password.
    checkReads<RetrieveJwtAccessTokenRemoteParams>({
        {R"({"user_type":"Subscriber","password":"p","username":"u","grant_type":"x"})",
         RetrieveJwtAccessTokenRemoteParams{.userId = "u", .password = "p", .userType = "Subscriber"}},
        {R"({"username":"u"})", MissingKeys{{"password", "user_type"}, kPassword}},
        {R"({"username":"u","password":null,"user_type":"Subscriber"})", BadValue{"$.password"}},
    });
    // Keys are case-sensitive: "Access_Code" does not count as "access_code".
    checkReads<JwtTokenRemoteParams>({
        {R"({"Access_Code":"a","user_type":"Subscriber"})", MissingKeys{{"access_code"}, kJwt}},
    });
    checkReads<RetrieveChildSubscriberJwtTokenRemoteParams>({
        // A bare number is taken as its text.
        {R"({"subsidiary_id":57})", RetrieveChildSubscriberJwtTokenRemoteParams{.subsidiaryId = "57"},
         R"({"subsidiary_id":"57"})"},
        {R"({"subsidiaryId":"57"})", MissingKeys{{"subsidiary_id"}, kChild}},
    });
}

TEST(SsoBodies, RegistrationBodyHoldsExactlyItsThreeKeys) {
    // The raw string uses the delimiter x because the description ends in a bracket followed by a
    // quote, which would close a plain raw string in the middle of the JSON. The characters & and
    // = are sent as they are. The client identifier is masked in the text form, but the invitation
    // key is printed in full.
    checkBodies<SsoClientRegisterRemoteParams>({
        {"SSO id, device id and description",
         {.invitationKey = "acme&co=1 x", .clientIdentifier = "D-42", .clientDescription = "iPad (Lobby)"},
         R"x({"InvitationKey":"acme&co=1 x","ClientIdentifier":"D-42","ClientDescription":"iPad (Lobby)"})x",
         "SsoClientRegisterRemoteParams(invitationKey=acme&co=1 x, clientIdentifier=***, clientDescription=iPad (Lobby))"},
        {"empty description is still sent", {.invitationKey = "S", .clientIdentifier = "D", .clientDescription = ""},
         R"({"InvitationKey":"S","ClientIdentifier":"D","ClientDescription":""})",
         "SsoClientRegisterRemoteParams(invitationKey=S, clientIdentifier=***, clientDescription=)"},
    });
}

TEST(SsoBodies, LookupAndLogoutAnswers) {
    const std::string kSso = "com.velmora.qorsdk.data.core.remote.models.response.auth.SsoRemote";
    // "SSO" is required, so an absent key and a null value both fail, the first as a missing key
    // and the second at $.SSO. "Issuer" is not part of the record and is gone when it is written
    // back. An object in place of the text fails too.
    checkReads<SsoRemote>({
        {R"({"Issuer":"idp","SSO":"https://idp.example.com/login?x=1"})",
         SsoRemote{.sso = "https://idp.example.com/login?x=1"}, R"({"SSO":"https://idp.example.com/login?x=1"})"},
        {R"({SSO:idp-page})", SsoRemote{.sso = "idp-page"}},  // lenient: unquoted key and value
        {R"({})", MissingKeys{{"SSO"}, kSso}},
        {R"({"sso":"lower case is another key"})", MissingKeys{{"SSO"}, kSso}},
        {R"({"SSO":null})", BadValue{"$.SSO"}},
        {R"({"SSO":{"url":"x"}})", BadValue{"$.SSO"}},
    });
    EXPECT_EQ(SsoRemote{.sso = "u"}.toString(), "SsoRemote(sso=u)");

    // Here the key is optional, unlike "SSO" above: {} and an explicit null both give a null
    // redirectUrl, and callers must expect that. Anything but white space after the closing brace,
    // such as the x in the last case, fails the read at the root.
    checkReads<SamlLogoutRemote>({
        {R"({"RedirectUrl":"https://idp.example.com/slo","Extra":[1,{"a":null}]})",
         SamlLogoutRemote{.redirectUrl = "https://idp.example.com/slo"}, R"({"RedirectUrl":"https://idp.example.com/slo"})"},
        {R"({})", SamlLogoutRemote{}, "{}"},
        {R"({"RedirectUrl":null})", SamlLogoutRemote{}, "{}"},
        {R"({"RedirectUrl":"a"} x)", BadValue{"$"}},
    });
    EXPECT_EQ(SamlLogoutRemote{}.toString(), "SamlLogoutRemote(redirectUrl=null)");
}

}  // namespace token_and_sso_records_test
