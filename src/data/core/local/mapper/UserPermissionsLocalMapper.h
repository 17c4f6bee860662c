#pragma once
// The permissions and their row. Columns and record flags pair by name, and several pairs
// have different names (`isInvoiceProcess` stores `isInvoicesProcess`); the record and the
// table order them differently.
#include "data/model/account/UserPermissionsData.h"
#include "db/user/ProfilePermissionsLocal.h"

namespace qorsdk {

class UserPermissionsLocalMapper {
public:
    ProfilePermissionsLocal mapDataToLocal(const UserPermissionsData& data) const;
    UserPermissionsData mapLocalToData(const ProfilePermissionsLocal& row) const;
};

}  // namespace qorsdk
