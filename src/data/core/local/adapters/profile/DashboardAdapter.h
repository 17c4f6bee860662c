#pragma once
// The user's dashboards, stored as a JSON array of their records.
#include <vector>

#include "data/core/local/models/user/DashboardDataLocal.h"
#include "data/core/local/adapters/ColumnAdapter.h"

namespace qorsdk {

class DashboardAdapter final : public ColumnAdapter<std::vector<DashboardDataLocal>> {
public:
    std::string encode(const std::vector<DashboardDataLocal>& value) const override;
    std::vector<DashboardDataLocal> decode(std::string_view databaseValue) const override;
};

}  // namespace qorsdk
