#pragma once
// The signed-in user's profile row (table ProfileLocal): at most one row.
#include <cstdint>
#include <memory>
#include <tuple>
#include <vector>

#include "data/core/local/adapters/ColumnAdapter.h"
#include "data/core/local/models/user/DashboardDataLocal.h"
#include "db/RowRecord.h"

namespace qorsdk {

struct ProfileLocal {
    std::int32_t id = 0;
    std::vector<std::int32_t> roles{};
    std::vector<DashboardDataLocal> dashboards{};
    bool isDashboard = false;
    bool isUniversalUser = false;
    float proposalLimit = 0;
    std::int32_t proposalCurrencyId = 0;
    bool isAccountPayableManager = false;
    bool isMlpUser = false;
    bool eulaSigned = false;
    std::int32_t subscriberId = 0;
    std::int32_t defaultQoUserSetupId = 0;
    bool isMliUser = false;
    bool isInvoicesTaxValidation = false;
    QORSDK_ROW_RECORD(ProfileLocal)

    /// The column values in column order.
    auto columns() const {
        return std::tie(id, roles, dashboards, isDashboard, isUniversalUser, proposalLimit, proposalCurrencyId,
                        isAccountPayableManager, isMlpUser, eulaSigned, subscriberId, defaultQoUserSetupId, isMliUser,
                        isInvoicesTaxValidation);
    }

    /// The column adapters of the two TEXT columns, `roles` and `dashboards`.
    struct Adapter {
        std::shared_ptr<const ColumnAdapter<std::vector<std::int32_t>>> rolesAdapter;
        std::shared_ptr<const ColumnAdapter<std::vector<DashboardDataLocal>>> dashboardsAdapter;

        /// The library's own adapters: UserRoleAdapter and DashboardAdapter.
        static Adapter standard();
    };
};

}  // namespace qorsdk
