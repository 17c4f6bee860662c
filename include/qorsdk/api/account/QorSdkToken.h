#pragma once
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk {

/// The current token pair: the refresh token, and the stored token type, a blank and the
/// access token. Neither appears in the text form.
struct QorSdkToken {
    std::string token{};
    std::string authorization{};
    QORSDK_RECORD(QorSdkToken)
};

}  // namespace qorsdk
