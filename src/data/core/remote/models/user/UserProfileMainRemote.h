#pragma once
// The answer of the current-user profile request ("/users/current/profile").
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/core/remote/models/dashboards/DashboardRemote.h"
#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

/// The envelope: "UserProfile" is required.
struct UserProfileMainRemote {
    /// One limit: both keys required.
    struct UserLimitRemote {
        float amount = 0;
        std::int32_t currencyId = 0;
        QORSDK_RECORD(UserLimitRemote)
    };

    /// The limits object ("Limits"); the proposal limit is optional.
    struct UserLimitOptionsRemote {
        std::optional<UserLimitRemote> proposalLimit{};
        QORSDK_RECORD(UserLimitOptionsRemote)
    };

    /// The profile: "UserId" and "UserName" are required, every other key optional and null
    /// when absent. The elements of the two lists may not be null.
    struct UserProfileRemote {
        std::int32_t userId = 0;
        std::string name{};
        std::optional<std::string> fullName{};
        std::optional<std::string> email{};
        std::optional<std::vector<std::int32_t>> roles{};
        std::optional<std::vector<DashboardRemote>> dashboards{};
        std::optional<bool> isDashboard{};
        std::optional<bool> isUniversalUser{};
        std::optional<UserLimitOptionsRemote> userLimitOptions{};
        std::optional<bool> isAccountPayableManager{};
        std::optional<bool> isMlpUser{};
        std::optional<bool> eulaSigned{};
        std::optional<std::int32_t> subscriberId{};
        std::optional<std::int32_t> providerId{};
        std::optional<std::int32_t> defaultQoUserSetupId{};
        QORSDK_RECORD(UserProfileRemote)
    };

    UserProfileRemote profile{};
    QORSDK_RECORD(UserProfileMainRemote)
};

}  // namespace qorsdk::remote
