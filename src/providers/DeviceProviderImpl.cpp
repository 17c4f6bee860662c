/*
 * Answers the library's questions about the host device, its client credential and its languages.
 * The constructor moves the host's values into members; afterwards only the credential changes,
 * held as an atomic shared pointer to an immutable string that authorization() loads and
 * updateAuthorizationToken() replaces. languageCode() chooses a language list and passes it to
 * acceptLanguageOf(), which adds the weights.
 */
#include "providers/DeviceProviderImpl.h"

#include <boost/uuid/random_generator.hpp>
#include <boost/uuid/uuid_io.hpp>

#include <algorithm>
#include <cctype>

#include "providers/PreferredLanguages.h"
#include "qorsdk/core/ValueTraits.h"

namespace qorsdk {

DeviceProviderImpl::DeviceProviderImpl(std::string appVersion, std::string deviceDescription, std::string deviceTitle,
                                       std::string deviceModel, std::string osTitle, std::string osRelease,
                                       std::string currentLanguage, std::string country,
                                       std::map<std::string, std::string> localizeFormatHeaders,
                                       SessionConfigurationHook sessionConfiguration, std::string authorizationToken,
                                       DevicePlatformValues platform)
    : appVersion_(std::move(appVersion)),
      deviceDescription_(std::move(deviceDescription)),
      deviceTitle_(std::move(deviceTitle)),
      deviceModel_(std::move(deviceModel)),
      osTitle_(std::move(osTitle)),
      osRelease_(std::move(osRelease)),
      currentLanguage_(std::move(currentLanguage)),
      country_(std::move(country)),
      localizeFormatHeaders_(std::move(localizeFormatHeaders)),
      sessionConfiguration_(std::move(sessionConfiguration)),
      credential_(std::make_shared<const std::string>(std::move(authorizationToken))),
      platform_(std::move(platform)) {}

// The loaded pointer keeps its string alive during the concatenation, even if another thread
// stores a new token meanwhile.
std::string DeviceProviderImpl::authorization() const { return "Basic " + *credential_.load(); }

std::string DeviceProviderImpl::languageCode() const {
    // A supplied list wins even when it is empty: the result is then "en", without a look at the
    // locale.
    if (platform_.preferredLanguages) return acceptLanguageOf(*platform_.preferredLanguages);
    return acceptLanguageOf(preferredLanguagesFromLocale());
}

std::string DeviceProviderImpl::uniqueId() const {
    // A generator per thread lets concurrent calls run without a lock or shared state.
    thread_local boost::uuids::random_generator generator;
    std::string text = boost::uuids::to_string(generator());
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

namespace {
Task<void> completed() { co_return; }
}  // namespace

Task<void> DeviceProviderImpl::updateAuthorizationToken(std::string token) {
    // The swap stands in this plain function, not in a coroutine body, so it does not depend on
    // when the task starts.
    credential_.store(std::make_shared<const std::string>(std::move(token)));
    return completed();
}

std::string acceptLanguageOf(const std::vector<std::string>& languages) {
    if (languages.empty()) return "en";
    const std::size_t count = std::min<std::size_t>(languages.size(), 5);
    std::string value = languages.front();
    for (std::size_t i = 1; i < count; ++i) {
        // Position 1 gives 1 - 0.1 = 0.9 and position 4, the last one possible, 0.6, so a weight
        // never reaches zero.
        const float weight = 1.0f + static_cast<float>(i) * -0.1f;
        value += ',' + languages[i] + ";q=" + floatText(weight);
    }
    return value;
}

}  // namespace qorsdk
