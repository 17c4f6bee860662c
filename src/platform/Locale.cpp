// Preferred languages of a Linux process, read from its locale settings.
#include <cstdlib>

#include "providers/PreferredLanguages.h"

namespace qorsdk {

namespace {

// These helpers know ASCII only and, unlike std::isalpha, do not depend on the C locale of the
// process.
bool isAlpha(char c) noexcept { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) noexcept { return c >= '0' && c <= '9'; }
char lower(char c) noexcept { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char upper(char c) noexcept { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// True for an empty text, so languageTagOf checks the length as well.
template <class Pred>
bool all(std::string_view s, Pred pred) {
    for (const char c : s) {
        if (!pred(c)) return false;
    }
    return true;
}

// Keeps the order of the list and skips entries without a tag: de_DE:C:en gives de-DE and en.
std::vector<std::string> tagsOf(std::string_view list) {
    std::vector<std::string> tags;
    while (!list.empty()) {
        const auto colon = list.find(':');
        if (auto tag = languageTagOf(list.substr(0, colon))) tags.push_back(std::move(*tag));
        if (colon == std::string_view::npos) break;
        list.remove_prefix(colon + 1);
    }
    return tags;
}

}  // namespace

// Turns pt_BR.UTF-8 into pt-BR, es_419 into es-419 and sr@latin into sr. C and POSIX name no
// language and give no value.
std::optional<std::string> languageTagOf(std::string_view locale) {
    // Must come before the search for a separator, or the hyphen in C.UTF-8 would be taken for
    // one.
    locale = locale.substr(0, locale.find_first_of(".@"));  // drop the codeset and the modifier
    const auto separator = locale.find_first_of("_-");
    const std::string_view language = locale.substr(0, separator);
    const std::string_view region =
        separator == std::string_view::npos ? std::string_view() : locale.substr(separator + 1);

    if (language == "C" || language == "POSIX") return std::nullopt;
    if (language.size() < 2 || language.size() > 8 || !all(language, isAlpha)) return std::nullopt;
    std::string tag;
    for (const char c : language) tag += lower(c);
    if (separator == std::string_view::npos) return tag;
    const bool alphaRegion = region.size() == 2 && all(region, isAlpha);
    const bool numericRegion = region.size() == 3 && all(region, isDigit);
    // A separator demands a valid region: en passes, but en_ and zh_Hant_TW give no value.
    if (!alphaRegion && !numericRegion) return std::nullopt;
    tag += '-';
    for (const char c : region) tag += upper(c);
    return tag;
}

// LANGUAGE decides if it yields at least one tag.
std::vector<std::string> preferredLanguagesFromLocale(const EnvironmentLookup& lookup) {
    if (const char* languages = lookup("LANGUAGE"); languages && *languages) {
        auto tags = tagsOf(languages);
        if (!tags.empty()) return tags;
    }
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = lookup(name);
        if (!value || !*value) continue;
        if (auto tag = languageTagOf(value)) return {std::move(*tag)};
        // The first variable that is set and not empty decides, even without a tag: LC_ALL=C hides
        // LANG=de_DE.UTF-8 and the list is empty.
        return {};
    }
    return {};
}

std::vector<std::string> preferredLanguagesFromLocale() {
    return preferredLanguagesFromLocale([](const char* name) { return std::getenv(name); });
}

}  // namespace qorsdk
