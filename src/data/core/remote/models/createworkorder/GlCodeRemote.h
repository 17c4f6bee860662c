#pragma once
// The answer of the GL-code lookup of a subscriber, location, trade and category.
#include <optional>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

/// "GlCode" may be absent or null: the service has no GL code for the request.
struct GlCodeRemote {
    std::optional<std::string> glCode{};
    QORSDK_RECORD(GlCodeRemote)
};

}  // namespace qorsdk::remote
