#pragma once
// One subsidiary of a universal account: an element of the bare array that answers
// "/subscribers/current/subsidiaries".
#include <cstdint>
#include <optional>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

/// "Id" is required and may not be null. "ShortName" is declared without a default but may be
/// null, so an absent "ShortName" reads as null; "Description" is optional.
struct SubscriberRemote {
    std::int32_t id = 0;
    std::optional<std::string> name{};
    std::optional<std::string> description{};
    QORSDK_RECORD(SubscriberRemote)
};

}  // namespace qorsdk::remote
