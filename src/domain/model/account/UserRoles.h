#pragma once
#include <cstdint>

#include "qorsdk/core/ValueTraits.h"

namespace qorsdk {

/// The roles the logic tests against the role ids of the stored profile.
enum class UserRoles { SUPER_ADMIN, BADGE, POWER_USER_LIGHT, EULA_LOGIN, ASSET_INVENTORY, SITE_AUDIT_EDITOR };

inline const auto& enumNames(UserRoles) {
    static constexpr EnumName<UserRoles> names[] = {
        {UserRoles::SUPER_ADMIN, "SUPER_ADMIN"},
        {UserRoles::BADGE, "BADGE"},
        {UserRoles::POWER_USER_LIGHT, "POWER_USER_LIGHT"},
        {UserRoles::EULA_LOGIN, "EULA_LOGIN"},
        {UserRoles::ASSET_INVENTORY, "ASSET_INVENTORY"},
        {UserRoles::SITE_AUDIT_EDITOR, "SITE_AUDIT_EDITOR"},
    };
    return names;
}

/// The id under which the server lists the role in a profile's roles.
constexpr std::int32_t roleId(UserRoles role) noexcept {
    switch (role) {
        case UserRoles::SUPER_ADMIN: return 9;
        case UserRoles::BADGE: return 23;
        case UserRoles::POWER_USER_LIGHT: return 29;
        case UserRoles::EULA_LOGIN: return 37;
        case UserRoles::ASSET_INVENTORY: return 53;
        case UserRoles::SITE_AUDIT_EDITOR: return 55;
    }
    return 0;
}

}  // namespace qorsdk
