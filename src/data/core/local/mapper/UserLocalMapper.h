#pragma once
// The profile row and the user's data record. The user's names are not stored in the row:
// they live in the settings store, read anew on every conversion from a row.
#include <memory>

#include "data/model/account/UserData.h"
#include "db/user/ProfileLocal.h"
#include "qorsdk/settings/ProfileSettings.h"

namespace qorsdk {

class UserLocalMapper {
public:
    explicit UserLocalMapper(std::shared_ptr<ProfileSettings> profileSettings);

    /// The row's fields, with `name`, `fullName` and `email` as the settings store holds them now.
    UserData mapLocalToData(const ProfileLocal& row) const;
    /// Every field but the names; `isEulaSigned` goes to `eulaSigned`.
    ProfileLocal mapDataToLocal(const UserData& data) const;

private:
    std::shared_ptr<ProfileSettings> profileSettings_;
};

}  // namespace qorsdk
