#pragma once
#include <memory>

#include "domain/repository/SubscribersRepository.h"
#include "domain/repository/UserRepository.h"
#include "exceptions/FailureMapper.h"
#include "qorsdk/api/QorCreateWorkOrder.h"

namespace qorsdk {

/// The lookups of work-order creation: the sign-in check and the lookup (for the GL code, the
/// stored subscriber id first) in one block; every failure goes through the general failure
/// mapper and comes back as a failed result. A cancellation is raised, so that it keeps
/// cancelling.
class CreateWorkOrderInteractor final : public QorCreateWorkOrder {
public:
    /// `failureMapper` is the general mapper.
    CreateWorkOrderInteractor(std::shared_ptr<SubscribersRepository> subscribersRepository,
                              std::shared_ptr<UserRepository> userRepository,
                              std::shared_ptr<const FailureMapper> failureMapper);

    Task<Result<ApprovalCodes>> getApprovalCodes(std::int32_t locationId, std::string category) override;
    Task<Result<std::string>> getGlCode(std::int32_t locationId, std::string trade, std::string category) override;
    Task<Result<std::vector<NoteEmail>>> getNoteEmailAddresses(std::int32_t subscriberId, std::int32_t setupId,
                                                               std::int32_t locationId, std::int32_t providerId,
                                                               std::string trade) override;

    const std::shared_ptr<SubscribersRepository>& subscribersRepository() const noexcept { return subscribersRepository_; }
    const std::shared_ptr<UserRepository>& userRepository() const noexcept { return userRepository_; }
    const std::shared_ptr<const FailureMapper>& failureMapper() const noexcept { return failureMapper_; }

private:
    void requireSignedIn() const;
    /// The mapped failure as a failed result; a cancellation is raised instead.
    template <class T>
    Result<T> failed(const std::exception_ptr& failure) const;

    std::shared_ptr<SubscribersRepository> subscribersRepository_;
    std::shared_ptr<UserRepository> userRepository_;
    std::shared_ptr<const FailureMapper> failureMapper_;
};

}  // namespace qorsdk
