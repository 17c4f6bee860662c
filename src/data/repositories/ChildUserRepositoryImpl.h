#pragma once
#include <memory>

#include "data/datasources/local/user/UserLocalDataSource.h"
#include "data/datasources/remote/user/UserRemoteDataSource.h"
#include "data/mapper/account/UserSettingsMapper.h"
#include "domain/repository/ChildUserRepository.h"

namespace qorsdk {

/// Each load fetches one piece through the profile endpoints and hands it to the child side of
/// the user local data source; the staging itself lives there. Keeps nothing and takes no lock.
class ChildUserRepositoryImpl final : public ChildUserRepository {
public:
    ChildUserRepositoryImpl(std::shared_ptr<UserLocalDataSource> userLocalDataSource,
                            std::shared_ptr<UserRemoteDataSource> userRemoteDataSource,
                            UserSettingsMapper userSettingsMapper = {});

    Task<void> finishLoadProfile() override;
    Task<UserSettings> getUserSettings() override;
    Task<void> loadAppConfirmSettings(std::int32_t setupId) override;
    Task<void> loadAppSettings(std::int32_t setupId) override;
    Task<void> loadFeedbackDashboardSettings(std::int32_t setupId) override;
    Task<void> loadInvoicesSettings() override;
    Task<void> loadNoteSettings(std::int32_t setupId) override;
    Task<void> loadProfile() override;
    Task<std::int32_t> loadProfileDashboardSettings(std::int32_t first, std::int32_t second) override;
    Task<void> loadProfileFeatures() override;
    Task<void> loadProfilePermissions() override;
    Task<void> clearPendingProfile() override;

private:
    std::shared_ptr<UserLocalDataSource> userLocal_;
    std::shared_ptr<UserRemoteDataSource> userRemote_;
    UserSettingsMapper userSettingsMapper_;
};

}  // namespace qorsdk
