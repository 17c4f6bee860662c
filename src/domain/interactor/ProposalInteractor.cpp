/*
 * Fetches the proposals of one work order behind a sign-in check, with the check and the fetch in
 * the same try block so that both kinds of failure reach the mapper.
 */
#include "domain/interactor/ProposalInteractor.h"

#include <utility>

#include "qorsdk/api/exceptions/UserFeatureException.h"

namespace qorsdk {

ProposalInteractor::ProposalInteractor(std::shared_ptr<ProposalRepository> proposalRepository,
                                       std::shared_ptr<UserRepository> userRepository,
                                       std::shared_ptr<const FailureMapper> failureMapper)
    : proposalRepository_(std::move(proposalRepository)), userRepository_(std::move(userRepository)),
      failureMapper_(std::move(failureMapper)) {}

Task<std::vector<Proposal>> ProposalInteractor::getProposalByWorkOrderId(std::int32_t workOrderId) {
    std::exception_ptr failure;
    try {
        if (!userRepository_->isAuthorized())
            std::rethrow_exception(UserFeatureException::AuthorizedUserOnlyException::shared());
        // The repository is called only after the check, so a signed-out caller does not even
        // cause its task to be made.
        co_return co_await proposalRepository_->getProposalByWorkOrderId(workOrderId);
    } catch (...) {
        failure = std::current_exception();
    }
    std::rethrow_exception(failureMapper_->map(failure));
}

}  // namespace qorsdk
