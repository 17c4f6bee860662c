#pragma once
#include "data/model/account/UserPermissionsData.h"
#include "domain/model/account/UserPermissions.h"

namespace qorsdk {

/// Sixteen of the twenty stored permissions; the site-audit permission comes from the
/// "SiteAudit" switch, not from "EnableSiteAudit".
class UserPermissionsMapper {
public:
    UserPermissions map(const UserPermissionsData& data) const;
};

}  // namespace qorsdk
