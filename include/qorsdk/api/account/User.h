#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "qorsdk/api/account/Dashboard.h"
#include "qorsdk/json/Record.h"

namespace qorsdk {

/// The signed-in user.
struct User {
    std::int32_t id = 0;
    std::string name{};  // the log-in name
    std::string fullName{};
    std::string email{};
    std::vector<Dashboard> dashboards{};
    bool isAccountPayableManager = false;
    float proposalLimit = 0;
    std::int32_t proposalCurrencyId = 0;
    std::int32_t subscriberId = 0;
    std::int32_t defaultQoUserSetupId = 0;  // the user's default dashboard setup
    QORSDK_RECORD(User)
};

}  // namespace qorsdk
