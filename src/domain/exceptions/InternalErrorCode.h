#pragma once
// The service's internal error codes that the library tests. Looked up by entry, never by
// position.
#include <cstdint>

namespace qorsdk {

enum class InternalErrorCode {
    DATA_NOT_FOUND,
    BAD_REQUEST,
    UNAUTHORIZED,
    ACCOUNT_LOCKED,
    INVALID_CREDENTIALS,
    NOT_SUPPORT_PROVIDER_LOGIN,
};

/// The code the service sends for `entry`.
constexpr std::int32_t code(InternalErrorCode entry) noexcept {
    switch (entry) {
        case InternalErrorCode::DATA_NOT_FOUND: return 502;
        case InternalErrorCode::BAD_REQUEST: return 503;
        case InternalErrorCode::UNAUTHORIZED: return 504;
        case InternalErrorCode::ACCOUNT_LOCKED: return 40303;
        case InternalErrorCode::INVALID_CREDENTIALS: return 40002;
        case InternalErrorCode::NOT_SUPPORT_PROVIDER_LOGIN: return 403;
    }
    return 0;
}

}  // namespace qorsdk
