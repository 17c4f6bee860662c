/*
 * Picks six values out of the stored profile and passes them on unchanged, with no defaults and no
 * checks of its own.
 */
#include "data/mapper/account/UserSettingsMapper.h"

namespace qorsdk {

UserSettings UserSettingsMapper::map(const UserData& data) const {
    return UserSettings{
        .isDashboard = data.isDashboard,
        .isMlpUser = data.isMlpUser,
        .isMliUser = data.isMliUser,
        .isEulaSigned = data.isEulaSigned,
        .defaultQoUserSetupId = data.defaultQoUserSetupId,
        .isAccountPayableManager = data.isAccountPayableManager,
    };
}

}  // namespace qorsdk
