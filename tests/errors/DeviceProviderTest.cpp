#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "LoopHelpers.h"
#include "ScopedEnv.h"
#include "providers/DeviceProviderImpl.h"
#include "providers/PreferredLanguages.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace device_provider_test {

using namespace qorsdk;

namespace {

DeviceProviderImpl makeProvider(std::string credential = "Y2xpZW50OnNlY3JldA==", DevicePlatformValues platform = {}) {
    return DeviceProviderImpl("4.2.0", "iPhone of Kim", "Kim's phone", "iPhone15,2", "iOS", "17.1", "en", "US",
                              {{"X-Date-Format", "dd/MM/yyyy"}}, nullptr, std::move(credential), std::move(platform));
}

DeviceProviderImpl withLanguages(std::vector<std::string> languages) {
    return makeProvider("c", DevicePlatformValues{std::nullopt, std::move(languages)});
}

}  // namespace

TEST(DeviceProviderImpl, HostValuesAndValuesBuiltFromThem) {
    auto provider = makeProvider();
    EXPECT_EQ(provider.appRelease(), "4.2.0");
    EXPECT_EQ(provider.deviceDescription(), "iPhone of Kim");
    EXPECT_EQ(provider.deviceTitle(), "Kim's phone");
    EXPECT_EQ(provider.deviceModel(), "iPhone15,2");
    EXPECT_EQ(provider.osTitle(), "iOS");
    EXPECT_EQ(provider.osRelease(), "17.1");
    EXPECT_EQ(provider.currentLanguage(), "en");
    EXPECT_EQ(provider.country(), "US");
    EXPECT_EQ(provider.localizeFormatHeaders(), (std::map<std::string, std::string>{{"X-Date-Format", "dd/MM/yyyy"}}));
    EXPECT_EQ(provider.userAgent(), "ios/4.2.0");
    EXPECT_FALSE(static_cast<bool>(provider.sessionConfiguration()));
}

TEST(DeviceProviderImpl, AuthorizationFollowsTheCurrentCredential) {
    auto provider = makeProvider("Y2xpZW50OnNlY3JldA==");
    EXPECT_EQ(provider.authorization(), "Basic Y2xpZW50OnNlY3JldA==");
    test::runTask(provider.updateAuthorizationToken("bmV3OmNyZWQ="));
    EXPECT_EQ(provider.authorization(), "Basic bmV3OmNyZWQ=");
    EXPECT_EQ(makeProvider("").authorization(), "Basic ");
}

TEST(DeviceProviderImpl, IdentifiersOfTheDevice) {
    auto provider = makeProvider();
    EXPECT_EQ(provider.deviceId(), "") << "no vendor identifier from the host";
    const auto withVendor = makeProvider("c", DevicePlatformValues{std::string("6F9619FF-8B86-D011-B42D-00C04FC964FF"), {}});
    EXPECT_EQ(withVendor.deviceId(), "6F9619FF-8B86-D011-B42D-00C04FC964FF");

    // A version-4 UUID in upper case: 8-4-4-4-12 hexadecimal digits, "4" opening the third
    // group and one of 8, 9, A, B opening the fourth.
    const auto uuid = [](const std::string& text) {
        if (text.size() != 36) return false;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char c = text[i];
            if (i == 8 || i == 13 || i == 18 || i == 23) {
                if (c != '-') return false;
            } else if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) {
                return false;
            }
        }
        return text[14] == '4' && std::string_view("89AB").find(text[19]) != std::string_view::npos;
    };
    const auto first = provider.uniqueId();
    const auto second = provider.uniqueId();
    EXPECT_TRUE(uuid(first)) << first;
    EXPECT_TRUE(uuid(second)) << second;
    EXPECT_NE(first, second);
}

TEST(DeviceProviderImpl, LanguageCodeWeighsUpToFiveLanguages) {
    EXPECT_EQ(withLanguages({"en-US"}).languageCode(), "en-US");
    EXPECT_EQ(withLanguages({"en-US", "de-DE", "fr"}).languageCode(), "en-US,de-DE;q=0.9,fr;q=0.8");
    EXPECT_EQ(withLanguages({"en-US", "de-DE", "fr", "it", "es", "nl", "pl"}).languageCode(),
              "en-US,de-DE;q=0.9,fr;q=0.8,it;q=0.7,es;q=0.6");
    EXPECT_EQ(withLanguages({"a", "b", "c", "d", "e", "f"}).languageCode(), "a,b;q=0.9,c;q=0.8,d;q=0.7,e;q=0.6");
    // An empty list would leave requests without a language: "en" stands in.
    EXPECT_EQ(withLanguages({}).languageCode(), "en");
}

TEST(PreferredLanguages, LocaleNamesBecomeLanguageTags) {
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
        {"en_US.UTF-8", "en-US"}, {"de_DE@euro", "de-DE"}, {"fr", "fr"}, {"pt_br", "pt-BR"},
        {"es_419.UTF-8", "es-419"}, {"en-GB", "en-GB"}, {"sr_RS.UTF-8@latin", "sr-RS"},
        {"C", std::nullopt}, {"C.UTF-8", std::nullopt}, {"POSIX", std::nullopt}, {"", std::nullopt},
        {"e", std::nullopt}, {"en_USA", std::nullopt}, {"en\r\nX-Evil: 1", std::nullopt},
    };
    for (const auto& [locale, tag] : cases) {
        SCOPED_TRACE(locale);
        EXPECT_EQ(languageTagOf(locale), tag);
    }
}

TEST(PreferredLanguages, VariablesInOrderOfPrecedence) {
    using Env = std::map<std::string, std::string>;
    const std::vector<std::pair<Env, std::vector<std::string>>> cases = {
        {{{"LANGUAGE", "de_DE:fr:en_GB"}, {"LC_ALL", "it_IT.UTF-8"}}, {"de-DE", "fr", "en-GB"}},
        {{{"LANGUAGE", ""}, {"LC_ALL", "it_IT.UTF-8"}, {"LANG", "en_US.UTF-8"}}, {"it-IT"}},
        {{{"LANGUAGE", "C"}, {"LC_MESSAGES", "nl_NL.UTF-8"}, {"LANG", "en_US.UTF-8"}}, {"nl-NL"}},
        {{{"LC_ALL", ""}, {"LANG", "pl_PL.UTF-8"}}, {"pl-PL"}},
        {{{"LC_ALL", "C"}, {"LANG", "pl_PL.UTF-8"}}, {}},
        {{}, {}},
    };
    for (const auto& [env, expected] : cases) {
        const auto lookup = [&env](const char* name) -> const char* {
            const auto it = env.find(name);
            return it == env.end() ? nullptr : it->second.c_str();
        };
        EXPECT_EQ(preferredLanguagesFromLocale(lookup), expected);
    }
}

TEST(DeviceProviderImpl, LanguageCodeFromTheProcessLocale) {
    test::ScopedEnv all("LC_ALL"), messages("LC_MESSAGES"), language("LANGUAGE"), lang("LANG");
    all.unset();
    messages.unset();
    language.set("de_DE:fr");
    lang.set("en_US.UTF-8");
    const auto provider = makeProvider();
    EXPECT_EQ(provider.languageCode(), "de-DE,fr;q=0.9");
    language.unset();
    EXPECT_EQ(provider.languageCode(), "en-US") << "read anew at each call";
    lang.set("C");
    EXPECT_EQ(provider.languageCode(), "en");
}

}  // namespace device_provider_test
