/*
 * Tests the settings classes that sit on a shared store: session tokens, profile, base addresses
 * and the device id. Most tests use a fixture whose views share one recording store, so they can
 * check the values read back and also which keys were written, in what order. Taking the recorded
 * calls empties the log, so tests drain it after their setup where the setup would blur the
 * result. Refused input must leave the store as it was. The last test uses stores on disk to show
 * that a session outlives the objects that wrote it.
 */
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "LoopHelpers.h"
#include "MemorySettingsStore.h"
#include "TemporaryDirectory.h"
#include "data/core/local/token/DeviceLocalDataSource.h"
#include "data/core/settings/AuthSettingsImpl.h"
#include "data/core/settings/NotSignedInException.h"
#include "data/core/settings/SettingsValidationException.h"
#include "data/core/settings/UrlSettingsImpl.h"
#include "qorsdk/settings/FileSettingsStore.h"
#include "qorsdk/settings/ProfileSettings.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace settings_views_test {

using namespace qorsdk;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// The fields have distinct, non-empty values, so two swapped keys would show in a comparison. The
// parent's token type differs from Bearer, which lets a test tell the parent's own type from the
// fallback.
AccessTokenLocal sampleToken() {
    AccessTokenLocal t;
    t.currentUserToken = "access-1";
    t.currentUserTokenType = "Bearer";
    t.currentUserRefreshToken = "refresh-1";
    t.localTokenType = AccessTokenType::JWT_CHILD_SUBSCRIBER;
    t.parentUserToken = "parent-access";
    t.parentUserRefreshToken = "parent-refresh";
    t.parentUserTokenType = "ParentType";
    return t;
}

// googletest builds a fresh fixture for each test, so nothing stored by one test reaches the next.
// The store is declared first because members are initialised in declaration order and the views
// take it.
class SettingsViews : public ::testing::Test {
protected:
    std::shared_ptr<test::MemorySettingsStore> store = std::make_shared<test::MemorySettingsStore>();
    AuthSettingsImpl auth{store};
    ProfileSettingsImpl profile{store};
    UrlSettingsImpl urls{store};
};

}  // namespace

TEST_F(SettingsViews, FreshStoreReadsTheDefaults) {
    EXPECT_FALSE(auth.isAuthorized());
    EXPECT_EQ(auth.token(), "");
    EXPECT_EQ(auth.refreshToken(), "");
    EXPECT_EQ(auth.currentSubscriberId(), "");
    // Type and token are joined by a space, so two empty parts leave just the space.
    EXPECT_EQ(auth.authorization(), " ");
    EXPECT_EQ(auth.parentAuthorization(), " ");
    // The parentheses around the braced value keep the preprocessor from splitting the macro
    // arguments at its commas.
    EXPECT_EQ(profile.profileSettings(), (ProfileSettingsLocal{"", "", ""}));
    EXPECT_EQ(urls.jwtAuthorizationUrl(), "");
    EXPECT_EQ(urls.qoAuthorizationUrl(), "");
    EXPECT_EQ(urls.qoAuthorizedUrl(), "");
    EXPECT_EQ(urls.qoUnAuthorizedUrl(), "");
    // Reading a default must not write it into the store.
    EXPECT_TRUE(store->values().empty());
}

TEST_F(SettingsViews, AccessTokenWithoutSessionFailsAsNotSignedIn) {
    try {
        (void)auth.accessToken();
        FAIL() << "accessToken succeeded on an empty store";
    } catch (const NotSignedInException& e) {
        EXPECT_THAT(e.toString(), HasSubstr("Not signed in"));
        EXPECT_THAT(e.toString(), Not(HasSubstr("not implemented")));
    }
    // A stored kind that is no kind at all is no session either.
    store->putString("localTokenType", "opaque");
    EXPECT_THROW((void)auth.accessToken(), NotSignedInException);
    // takeWrites leaves out the getString calls, so just the test's own put remains: the failed
    // reads changed nothing.
    EXPECT_THAT(store->takeWrites(), ElementsAre("putString localTokenType"));
}

TEST_F(SettingsViews, UpdateAccessTokenWritesSevenKeysInOrderAndReadsBack) {
    auth.setIsAuthorized(true);
    auth.setCurrentSubscriberId("sub-9");
    store->takeCalls();

    const auto token = sampleToken();
    auth.updateAccessToken(token);
    EXPECT_THAT(store->takeWrites(),
                ElementsAre("putString accessToken", "putString refreshToken", "putString tokenType",
                            "putString localTokenType", "putString parentAccessToken", "putString parentRefreshToken",
                            "putString parentTokenType"));
    EXPECT_EQ(std::get<std::string>(store->values().at("localTokenType")), "jwt-child-subscriber");

    EXPECT_EQ(auth.accessToken(), token);
    // The takeWrites above emptied the log, reads included, so these are the seven reads of one
    // accessToken call, each key once and in the order of writing.
    EXPECT_THAT(store->takeCalls(),
                ElementsAre("getString accessToken", "getString refreshToken", "getString tokenType",
                            "getString localTokenType", "getString parentAccessToken", "getString parentRefreshToken",
                            "getString parentTokenType"));
    EXPECT_EQ(auth.token(), "access-1");
    EXPECT_EQ(auth.refreshToken(), "refresh-1");
    EXPECT_EQ(auth.authorization(), "Bearer access-1");
    // Untouched by the update.
    EXPECT_TRUE(auth.isAuthorized());
    EXPECT_EQ(auth.currentSubscriberId(), "sub-9");
}

TEST_F(SettingsViews, StoredKindIsMatchedIgnoringCase) {
    auth.updateAccessToken(sampleToken());
    // The exact lookup does not know JWT in capitals, as the AccessTokenTypes test shows, so this
    // passes only if the view ignores case.
    store->putString("localTokenType", "JWT");
    EXPECT_EQ(auth.accessToken().localTokenType, AccessTokenType::JWT);
}

TEST_F(SettingsViews, ParentAuthorizationUsesTheParentTokenTypeWhenStored) {
    auto token = sampleToken();
    auth.updateAccessToken(token);
    EXPECT_EQ(auth.parentAuthorization(), "ParentType parent-access");

    // An empty parent type counts as not stored. The result then starts with Bearer, which is the
    // user's own token type in the sample.
    token.parentUserTokenType = "";
    auth.updateAccessToken(token);
    EXPECT_EQ(auth.parentAuthorization(), "Bearer parent-access");
}

TEST_F(SettingsViews, ClearRemovesTheEightSessionKeysInOrderAndKeepsTheRest) {
    auth.setIsAuthorized(true);
    auth.updateAccessToken(sampleToken());
    auth.setCurrentSubscriberId("sub-9");
    test::runTask(profile.updateProfileSettings({"jdoe", "Jane Doe", "jane@example.com"}));
    urls.setQoUnAuthorizedUrl("https://sso.example.com");
    urls.setQoAuthorizationUrl("https://auth.example.com");
    urls.setQoAuthorizedUrl("https://api.example.com");
    urls.setJwtAuthorizationUrl("https://jwt.example.com");
    // Written directly to the store, as an entry that clear must leave alone.
    store->putString("uniqueId", "device-1");
    store->takeCalls();

    auth.clear();
    // The eight removals come first and a put of accountGeneration last. That key is therefore
    // present after clear, even though this test did not set it.
    EXPECT_THAT(store->takeWrites(),
                ElementsAre("remove isAuthorized", "remove accessToken", "remove tokenType", "remove refreshToken",
                            "remove parentAccessToken", "remove parentRefreshToken", "remove parentTokenType",
                            "remove localTokenType", "putString accountGeneration"));

    std::vector<std::string> survivors;
    // The map iterates in key order, so the expected names are alphabetical and not in the order
    // they were stored.
    for (const auto& [key, value] : store->values()) survivors.push_back(key);
    EXPECT_THAT(survivors, ElementsAre("accountGeneration", "currentSubscriberId", "email", "fullName", "jwtAuthorizationUrl", "name",
                                       "qoAuthorizationUrl", "qoAuthorizedUrl", "qoUnAuthorizedUrl", "uniqueId"));
    EXPECT_FALSE(auth.isAuthorized());
    EXPECT_THROW((void)auth.accessToken(), NotSignedInException);
    EXPECT_EQ(auth.currentSubscriberId(), "sub-9");
}

TEST_F(SettingsViews, TokenTextsWithControlCharactersAreRefusedBeforeAnythingIsStored) {
    auth.updateAccessToken(sampleToken());
    store->takeCalls();
    struct Case {
        const char* name;
        std::string AccessTokenLocal::*field;
        std::string value;
    };
    // The cases hit each of the six string fields once. The NUL case passes a length of 5, because
    // a string built from the bare literal would end at ab and hold no control character. DEL,
    // byte 7F, counts as a control character although it lies above the printable ASCII range.
    const std::vector<Case> cases = {
        {"CRLF in access token", &AccessTokenLocal::currentUserToken, "abc\r\nX-Injected: 1"},
        {"LF in token type", &AccessTokenLocal::currentUserTokenType, "Bearer\n"},
        {"NUL in refresh token", &AccessTokenLocal::currentUserRefreshToken, std::string("ab\0cd", 5)},
        {"tab in parent token", &AccessTokenLocal::parentUserToken, "a\tb"},
        {"DEL in parent refresh token", &AccessTokenLocal::parentUserRefreshToken, "a\x7f"},
        {"CR in parent token type", &AccessTokenLocal::parentUserTokenType, "Bearer\r"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto token = sampleToken();
        token.currentUserToken = "access-2";  // would change the store if anything were written
        // Has to follow the line above: in the first case the field is currentUserToken itself,
        // and the other order would replace the bad value with access-2.
        token.*(c.field) = c.value;
        try {
            auth.updateAccessToken(token);
            ADD_FAILURE() << "not refused";
        } catch (const SettingsValidationException& e) {
            EXPECT_THAT(e.toString(), HasSubstr("control character"));
            // The message must not repeat the refused text; in the first case that text contains
            // this word.
            EXPECT_THAT(e.toString(), Not(HasSubstr("Injected")));
        }
        // The fields have to be checked before the first write. In the last case the bad field is
        // the parent token type, which is written seventh, so a check made while writing would
        // already have stored six keys.
        EXPECT_TRUE(store->takeWrites().empty());
        EXPECT_EQ(auth.accessToken(), sampleToken());
    }
}

TEST_F(SettingsViews, ProfileSettingsWriteReadAndClearInOrder) {
    test::runTask(profile.updateProfileSettings({"jdoe", "Jane Doe", "jane@example.com"}));
    EXPECT_THAT(store->takeWrites(), ElementsAre("putString name", "putString fullName", "putString email"));
    EXPECT_EQ(profile.profileSettings(), (ProfileSettingsLocal{"jdoe", "Jane Doe", "jane@example.com"}));
    EXPECT_EQ(profile.profileSettings().toString(),
              "ProfileSettingsLocal(name=jdoe, fullName=Jane Doe, email=jane@example.com)");

    auth.setIsAuthorized(true);
    auth.updateAccessToken(sampleToken());
    store->takeCalls();
    profile.clear();
    EXPECT_THAT(store->takeWrites(), ElementsAre("remove name", "remove fullName", "remove email"));
    EXPECT_EQ(profile.profileSettings(), (ProfileSettingsLocal{"", "", ""}));
    EXPECT_TRUE(auth.isAuthorized());
    EXPECT_EQ(auth.accessToken(), sampleToken());
}

TEST_F(SettingsViews, BaseAddressesMustBeHttpsOrLoopbackHttp) {
    // Scheme and host name match in any letter case. Plain http passes for localhost, ::1 and the
    // addresses starting with 127, not only for 127.0.0.1.
    const std::vector<std::string> accepted = {
        "https://api.example.com",
        "HTTPS://API.EXAMPLE.COM/Api/",
        "https://api.example.com:8443/base/v1",
        "https://[2001:db8::1]/api",
        "https://10.1.2.3",
        "http://127.0.0.1:8080",
        "http://127.200.3.4/api",
        "http://[::1]:9000/x",
        "http://localhost",
        "http://LocalHost:3000/api/",
    };
    for (const auto& value : accepted) {
        SCOPED_TRACE(value);
        EXPECT_NO_THROW(urls.setQoAuthorizedUrl(value));
        // The text is kept character for character: capitals and a trailing slash come back as
        // given.
        EXPECT_EQ(urls.qoAuthorizedUrl(), value);
    }

    urls.setQoAuthorizedUrl("https://kept.example.com");
    const std::vector<std::string> refused = {
        "http://api.example.com",          // plain http to a remote host
        "http://10.0.0.1",                 // private, not loopback
        "http://[::2]/",                   //
        "http://[::ffff:8.8.8.8]/",        //
        "http://localhost.example.com",    // only the exact name
        "http://127.0.0.1.example.com",    //
        "http://127.0.0.1x/",              //
        "http://[::1].evil.example/",      //
        "ftp://files.example.com",         // other schemes
        "javascript:alert(1)",             //
        "",                                // not an address
        "api.example.com",                 //
        "/relative/path",                  //
        "https://",                        // no host
        "https:///path",                   //
        "https://api.example.com/a b",     // not a valid address
        "https://api.example.com/\r\nX: y",  //
        "https://api.example.com/?q=1",    // a query or a fragment cannot take a path after it
        "https://api.example.com/#frag",   //
    };
    for (const auto& value : refused) {
        SCOPED_TRACE(value);
        // Without this, the first round would still find the puts made by the accepted addresses
        // and the kept one.
        store->takeCalls();
        try {
            urls.setQoAuthorizedUrl(value);
            ADD_FAILURE() << "accepted";
        } catch (const SettingsValidationException& e) {
            EXPECT_THAT(e.toString(), HasSubstr("qoAuthorizedUrl"));
        }
        EXPECT_TRUE(store->takeWrites().empty());
        EXPECT_EQ(urls.qoAuthorizedUrl(), "https://kept.example.com");
    }
}

TEST_F(SettingsViews, EachBaseAddressSetterValidatesAndWritesItsOwnKey) {
    urls.setJwtAuthorizationUrl("https://jwt.example.com");
    urls.setQoAuthorizationUrl("https://auth.example.com");
    urls.setQoAuthorizedUrl("https://api.example.com");
    urls.setQoUnAuthorizedUrl("https://sso.example.com");
    EXPECT_THAT(store->takeWrites(), ElementsAre("putString jwtAuthorizationUrl", "putString qoAuthorizationUrl",
                                                 "putString qoAuthorizedUrl", "putString qoUnAuthorizedUrl"));
    EXPECT_EQ(urls.jwtAuthorizationUrl(), "https://jwt.example.com");
    EXPECT_EQ(urls.qoAuthorizationUrl(), "https://auth.example.com");
    EXPECT_EQ(urls.qoUnAuthorizedUrl(), "https://sso.example.com");

    EXPECT_THROW(urls.setJwtAuthorizationUrl("http://jwt.example.com"), SettingsValidationException);
    EXPECT_THROW(urls.setQoAuthorizationUrl("http://auth.example.com"), SettingsValidationException);
    EXPECT_THROW(urls.setQoUnAuthorizedUrl("http://sso.example.com"), SettingsValidationException);
    EXPECT_TRUE(store->takeWrites().empty());
}

TEST_F(SettingsViews, ViewsCacheNothing) {
    // A second pair of views on the same store plays another part of the program that changes a
    // setting.
    AuthSettingsImpl otherAuth{store};
    UrlSettingsImpl otherUrls{store};
    auth.updateAccessToken(sampleToken());
    EXPECT_EQ(otherAuth.token(), "access-1");
    store->putString("accessToken", "changed-underneath");
    EXPECT_EQ(auth.token(), "changed-underneath");
    otherUrls.setQoAuthorizedUrl("https://a.example.com");
    EXPECT_EQ(urls.qoAuthorizedUrl(), "https://a.example.com");
}

TEST_F(SettingsViews, DeviceIdentityLivesInTheStoreAndSurvivesSignOut) {
    DeviceLocalDataSourceImpl device{store};
    // An absent id reads as empty text, the same as a saved empty one.
    EXPECT_EQ(test::runTask(device.getUniqueId()), "");
    test::runTask(device.saveUniqueId(""));
    EXPECT_EQ(test::runTask(device.getUniqueId()), "");
    test::runTask(device.saveUniqueId("first"));
    test::runTask(device.saveUniqueId("second"));
    EXPECT_EQ(test::runTask(device.getUniqueId()), "second");
    auth.clear();
    profile.clear();
    EXPECT_EQ(std::get<std::string>(store->values().at("uniqueId")), "second");
}

TEST(AccessTokenTypes, TextsAndLookup) {
    EXPECT_EQ(accessTokenTypeText(AccessTokenType::BEARER), "bearer");
    EXPECT_EQ(accessTokenTypeText(AccessTokenType::JWT), "jwt");
    EXPECT_EQ(accessTokenTypeText(AccessTokenType::JWT_CHILD_SUBSCRIBER), "jwt-child-subscriber");
    EXPECT_EQ(accessTokenTypeFromText("jwt-child-subscriber"), AccessTokenType::JWT_CHILD_SUBSCRIBER);
    EXPECT_EQ(accessTokenTypeFromText("jwt"), AccessTokenType::JWT);
    // Text without an exact match gives nullopt and no exception, so the caller decides what an
    // unknown kind means.
    EXPECT_EQ(accessTokenTypeFromText("JWT"), std::nullopt);
    EXPECT_EQ(accessTokenTypeFromText("jwt_child_subscriber"), std::nullopt);
    EXPECT_EQ(accessTokenTypeFromTextIgnoringCase("Jwt-Child-Subscriber"), AccessTokenType::JWT_CHILD_SUBSCRIBER);
    EXPECT_EQ(accessTokenTypeFromTextIgnoringCase(""), std::nullopt);
}

TEST(AccessTokenTypes, RecordEqualityCoversEveryField) {
    const auto a = sampleToken();
    auto b = a;
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.hashCode(), b.hashCode());
    b.parentUserTokenType = "Other";
    EXPECT_NE(a, b);
    // Different records may share a hash in general, so this holds for the values chosen here and
    // is no rule for other records.
    EXPECT_NE(a.hashCode(), b.hashCode());
    b = a;
    b.localTokenType = AccessTokenType::JWT;
    EXPECT_NE(a, b);
}

TEST(SettingsViewsOnFile, SessionAndAddressesSurviveReopening) {
    // Declared outside the blocks so that the directory outlives the stores opened on it.
    test::TemporaryDirectory dir;
    {
        auto store = std::make_shared<FileSettingsStore>(dir.path());
        AuthSettingsImpl auth{store};
        UrlSettingsImpl urls{store};
        auth.setIsAuthorized(true);
        auth.updateAccessToken(sampleToken());
        urls.setQoAuthorizedUrl("https://api.example.com/api");
    }
    {
        // The first store and its views are gone by now, so what is read here has to come from the
        // directory.
        auto store = std::make_shared<FileSettingsStore>(dir.path());
        AuthSettingsImpl auth{store};
        UrlSettingsImpl urls{store};
        EXPECT_TRUE(auth.isAuthorized());
        EXPECT_EQ(auth.accessToken(), sampleToken());
        EXPECT_EQ(urls.qoAuthorizedUrl(), "https://api.example.com/api");
        auth.clear();
    }
    // A third store shows that the removals made by clear reached the disk and not just the memory
    // of the second store.
    EXPECT_THROW((void)AuthSettingsImpl(std::make_shared<FileSettingsStore>(dir.path())).accessToken(),
                 NotSignedInException);
}

}  // namespace settings_views_test
