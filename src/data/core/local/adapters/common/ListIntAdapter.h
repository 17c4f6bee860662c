#pragma once
// A list of 32-bit integers stored as a JSON array of numbers.
#include <cstdint>
#include <vector>

#include "data/core/local/adapters/ColumnAdapter.h"

namespace qorsdk {

class ListIntAdapter final : public ColumnAdapter<std::vector<std::int32_t>> {
public:
    std::string encode(const std::vector<std::int32_t>& value) const override;
    std::vector<std::int32_t> decode(std::string_view databaseValue) const override;
};

}  // namespace qorsdk
