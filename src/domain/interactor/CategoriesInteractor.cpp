/*
 * Gives a signed-in user the repository's category stream. The check and the repository call share
 * one try block, and whatever it throws is mapped and raised once the handler has closed.
 */
#include "domain/interactor/CategoriesInteractor.h"

#include <utility>

#include "qorsdk/api/exceptions/UserFeatureException.h"

namespace qorsdk {

CategoriesInteractor::CategoriesInteractor(std::shared_ptr<CategoriesRepository> categoriesRepository,
                                           std::shared_ptr<UserRepository> userRepository,
                                           std::shared_ptr<const FailureMapper> failureMapper)
    : categoriesRepository_(std::move(categoriesRepository)), userRepository_(std::move(userRepository)),
      failureMapper_(std::move(failureMapper)) {}

Flow<LinkedMap<std::int32_t, std::string>> CategoriesInteractor::subscribe() {
    std::exception_ptr failure;
    try {
        if (!userRepository_->isAuthorized())
            std::rethrow_exception(UserFeatureException::AuthorizedUserOnlyException::shared());
        // Covers a throw from this call only: a failure that arises later, while the stream is
        // collected, does not come back through the handler below.
        return categoriesRepository_->subscribeOnCategories().asFlow();
    } catch (...) {
        failure = std::current_exception();
    }
    std::rethrow_exception(failureMapper_->map(failure));
}

}  // namespace qorsdk
