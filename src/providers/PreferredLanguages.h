#pragma once
// The user's preferred languages from the process's locale settings.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qorsdk {

/// Reads one environment variable; null when it is not set.
using EnvironmentLookup = std::function<const char*(const char*)>;

/// Language tags from the locale settings, most preferred first: the colon-separated list of
/// LANGUAGE when it names any language, otherwise the first of LC_ALL, LC_MESSAGES and LANG
/// that is set and not empty. "C" and "POSIX" name no language.
std::vector<std::string> preferredLanguagesFromLocale(const EnvironmentLookup& lookup);
/// The same over the process's own environment.
std::vector<std::string> preferredLanguagesFromLocale();

/// "de_DE.UTF-8@euro" as "de-DE", "en" as "en"; none for "C", "POSIX" and malformed names.
std::optional<std::string> languageTagOf(std::string_view locale);

}  // namespace qorsdk
