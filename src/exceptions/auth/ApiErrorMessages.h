#pragma once
// Server texts and statuses that the sign-in failure mappers recognise.
#include <cstdint>
#include <string_view>

namespace qorsdk {

/// Whole messages of a refused SSO client registration, compared for equality.
namespace ApiSsoRegistrationErrorMessage {
inline constexpr std::string_view AccessCodeNotFound = "Access Code not found or expired";
inline constexpr std::string_view InvalidClientIdentifier = "Invalid client identifier: '/' is not allowed";
inline constexpr std::string_view ClientRegistered = "Client already registered to another user";
}  // namespace ApiSsoRegistrationErrorMessage

/// Markers looked for anywhere inside the message of a refused user-id sign-in.
namespace ApiUserIdErrorMessage {
inline constexpr std::string_view UserRole = "user_roles";
inline constexpr std::string_view UserNotSupport = "universal_user";
}  // namespace ApiUserIdErrorMessage

/// HTTP statuses the library tests.
enum class HttpErrorCode : std::int32_t { FORBIDDEN = 403 };

}  // namespace qorsdk
