#pragma once
// The answer of the features request ("/users/features"): the server keys of the features
// that are on for the subscriber.
#include <optional>
#include <string>
#include <vector>

#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

/// "Features" is optional: absent and null both read as null. Its elements may not be null.
struct FeaturesRemote {
    std::optional<std::vector<std::string>> features{};
    QORSDK_RECORD(FeaturesRemote)
};

}  // namespace qorsdk::remote
