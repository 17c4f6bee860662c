#pragma once
// Loads everything the library keeps about one child subscriber of a universal account and
// makes it the stored profile data of the session. Runs after the session has switched to the
// subscriber's token, so every answer is the subscriber's.
#include <cstdint>
#include <memory>

#include "domain/repository/ChildUserRepository.h"
#include "domain/usecase/UseCase.h"

namespace qorsdk {

/// The pieces are loaded into a pending copy in two groups of concurrent loads (the profile
/// with permissions and feature switches; then the invoice, feedback and setup settings), and
/// the copy becomes the account's data only when both groups have completed. The first failure
/// in a group cancels the rest of the group and ends the use case: the account's stored
/// profile, permissions, switches, dashboard id, feedback and application settings stay as they
/// were (confirmation and note settings already loaded stay stored). What an earlier, failed
/// run left pending is dropped first.
class GetChildProfileUseCase final : public UseCase<std::int32_t, void> {
public:
    explicit GetChildProfileUseCase(std::shared_ptr<ChildUserRepository> childUserRepository);

    Task<void> execute(std::int32_t subscriberId) override;

private:
    Task<void> loadSetupSettings(std::int32_t setupId);

    std::shared_ptr<ChildUserRepository> childUserRepository_;
};

}  // namespace qorsdk
