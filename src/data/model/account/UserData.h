#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "data/model/account/DashboardData.h"
#include "qorsdk/json/Record.h"

namespace qorsdk {

/// The profile of the signed-in user (or of the child subscriber's user).
struct UserData {
    std::int32_t id = 0;
    std::string name{};
    std::string fullName{};
    std::string email{};
    std::vector<std::int32_t> roles{};  // role ids, see UserRoles
    std::vector<DashboardData> dashboards{};
    bool isDashboard = false;
    bool isUniversalUser = false;
    bool isMliUser = false;
    bool isInvoicesTaxValidation = false;
    float proposalLimit = 0;
    std::int32_t proposalCurrencyId = 0;
    bool isAccountPayableManager = false;
    bool isMlpUser = false;
    bool isEulaSigned = false;
    std::int32_t subscriberId = 0;
    /// The setup whose application, confirmation and note settings apply by default.
    std::int32_t defaultQoUserSetupId = 0;
    QORSDK_RECORD(UserData)
};

}  // namespace qorsdk
