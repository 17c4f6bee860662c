#pragma once
// A text and a 32-bit integer stored as {"first":...,"second":...}.
#include <cstdint>
#include <string>
#include <utility>

#include "data/core/local/adapters/ColumnAdapter.h"

namespace qorsdk {

class PairStringIntAdapter final : public ColumnAdapter<std::pair<std::string, std::int32_t>> {
public:
    std::string encode(const std::pair<std::string, std::int32_t>& value) const override;
    std::pair<std::string, std::int32_t> decode(std::string_view databaseValue) const override;
};

}  // namespace qorsdk
