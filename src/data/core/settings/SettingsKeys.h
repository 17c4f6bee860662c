/*
 * Gives the settings code one compile-time spelling for the text of each stored setting. Stores
 * look values up by this text, so changing one leaves a value saved under the old text unread.
 * SessionSettingsStore also compares the keys of passing writes with two of these constants to
 * find where a sign-in starts and ends.
 */
#pragma once
// The keys under which the settings views keep their values. They carry no prefix.
#include <string_view>

namespace qorsdk::settings_keys {

// Read together with kLocalTokenType: without a true flag, a non-empty kind means a sign-in in
// progress, and an empty or absent kind means signed out.
inline constexpr std::string_view kIsAuthorized = "isAuthorized";
inline constexpr std::string_view kAccessToken = "accessToken";
inline constexpr std::string_view kRefreshToken = "refreshToken";
inline constexpr std::string_view kTokenType = "tokenType";
inline constexpr std::string_view kLocalTokenType = "localTokenType";
inline constexpr std::string_view kParentAccessToken = "parentAccessToken";
inline constexpr std::string_view kParentRefreshToken = "parentRefreshToken";
inline constexpr std::string_view kParentTokenType = "parentTokenType";
inline constexpr std::string_view kCurrentSubscriberId = "currentSubscriberId";
/// Raised by every sign-in, sign-out and subscriber switch; see AuthSettings::accountGeneration.
inline constexpr std::string_view kAccountGeneration = "accountGeneration";

inline constexpr std::string_view kName = "name";
inline constexpr std::string_view kFullName = "fullName";
inline constexpr std::string_view kEmail = "email";

inline constexpr std::string_view kDashboardId = "userDashboardId";
inline constexpr std::string_view kQuestionOptional = "userQuestionOptional";
inline constexpr std::string_view kFeedbackSettings = "KEY_USER_FEEDBACK_DASHBOARD_SETTINGS";
inline constexpr std::string_view kChildFeedbackSettings = "KEY_CHILD_USER_FEEDBACK_DASHBOARD_SETTINGS";

// UrlSettingsImpl also passes these four texts to its validation as setting names, so they show up
// in error messages.
inline constexpr std::string_view kQoUnAuthorizedUrl = "qoUnAuthorizedUrl";
inline constexpr std::string_view kQoAuthorizationUrl = "qoAuthorizationUrl";
inline constexpr std::string_view kQoAuthorizedUrl = "qoAuthorizedUrl";
inline constexpr std::string_view kJwtAuthorizationUrl = "jwtAuthorizationUrl";

}  // namespace qorsdk::settings_keys
