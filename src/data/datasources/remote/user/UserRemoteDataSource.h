#pragma once
// The profile endpoints: everything the account layer keeps about the signed-in user, one
// exchange per operation. Nothing is stored here; the repositories decide what is saved.
#include <cstdint>
#include <string>
#include <vector>

#include "data/model/account/AppConfirmSettingsData.h"
#include "data/model/account/AppSettingsData.h"
#include "data/model/account/FeaturesData.h"
#include "data/model/account/FeedbackDashboardSettingsData.h"
#include "data/model/account/InvoicesSettingsData.h"
#include "data/model/account/UserData.h"
#include "data/model/account/UserPermissionsData.h"
#include "qorsdk/api/account/NoteSettingsData.h"
#include "qorsdk/core/Task.h"

namespace qorsdk {

/// Every failure (address, transfer, a refused status, reading the answer) is raised as the
/// HTTP failure mapping turns it.
class UserRemoteDataSource {
public:
    virtual ~UserRemoteDataSource() = default;

    virtual Task<UserData> getProfile() = 0;
    virtual Task<UserPermissionsData> getUserPermissions() = 0;
    virtual Task<FeaturesData> getFeatures() = 0;
    virtual Task<FeedbackDashboardSettingsData> getFeedbackDashboardSettings(std::int32_t setupId) = 0;
    /// The dashboard setup of `first` (a subscriber) under `second` (a default setup); 0 when
    /// the answer names none.
    virtual Task<std::int32_t> getDashboardId(std::int32_t first, std::int32_t second) = 0;
    /// One request for the whole list (an empty list too); one record per answer element.
    virtual Task<std::vector<AppSettingsData>> getAppSettings(std::vector<std::int32_t> setupIds) = 0;
    /// One request for the whole list (an empty list too); one record per answer element.
    virtual Task<std::vector<AppConfirmSettingsData>> getAppConfirmSettings(std::vector<std::int32_t> setupIds) = 0;
    virtual Task<NoteSettingsData> getNoteSettings(std::int32_t setupId) = 0;
    virtual Task<InvoicesSettingsData> getInvoicesSettings() = 0;
    /// The empty text when the service names no address.
    virtual Task<std::string> getUrlForSamlLogout() = 0;
};

}  // namespace qorsdk
