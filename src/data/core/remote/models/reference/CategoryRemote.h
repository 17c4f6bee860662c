#pragma once
// One work-order category of a subscriber's category list (a bare array of these).
#include <cstdint>
#include <optional>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

/// "Id" and "Name" are required; the other three keys read as null when absent.
struct CategoryRemote {
    std::int32_t id = 0;
    std::optional<std::int32_t> subscriberId{};
    std::string name{};
    std::optional<std::string> primaryCategoryName{};
    std::optional<std::int32_t> primaryCategoryId{};
    QORSDK_RECORD(CategoryRemote)
};

}  // namespace qorsdk::remote
