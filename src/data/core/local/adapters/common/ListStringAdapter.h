#pragma once
// A list of texts stored as a JSON array of strings.
#include <string>
#include <vector>

#include "data/core/local/adapters/ColumnAdapter.h"

namespace qorsdk {

class ListStringAdapter final : public ColumnAdapter<std::vector<std::string>> {
public:
    std::string encode(const std::vector<std::string>& value) const override;
    std::vector<std::string> decode(std::string_view databaseValue) const override;
};

}  // namespace qorsdk
