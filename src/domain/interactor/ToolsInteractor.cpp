/*
 * Checks the four base addresses and hands them to the repository in one update, with failures
 * mapped before they are raised.
 */
#include "domain/interactor/ToolsInteractor.h"

#include <utility>

#include "qorsdk/api/exceptions/ValidationParamsException.h"

namespace qorsdk {

ToolsInteractor::ToolsInteractor(std::shared_ptr<ToolsRepository> toolsRepository,
                                 std::shared_ptr<const FailureMapper> failureMapper,
                                 std::shared_ptr<const Validator> validator)
    : toolsRepository_(std::move(toolsRepository)), failureMapper_(std::move(failureMapper)),
      validator_(std::move(validator)) {}

Task<void> ToolsInteractor::setupUrls(ConfigurationBaseUrlsParams params) {
    std::exception_ptr failure;
    try {
        // The tests stop at the first invalid address and come before the repository call, so one
        // bad value means no update is attempted. The exception is raised inside the try and
        // therefore passes through failureMapper_ too.
        if (!validator_->isValid(params.qoUnAuthorizedUrl) || !validator_->isValid(params.qoAuthorizationUrl) ||
            !validator_->isValid(params.qoAuthorizedUrl) || !validator_->isValid(params.jwtAuthorizationUrl))
            std::rethrow_exception(ValidationParamsException::EmptyParamsException::shared());
        co_await toolsRepository_->updateUrls(std::move(params));
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    std::rethrow_exception(failureMapper_->map(failure));
}

}  // namespace qorsdk
