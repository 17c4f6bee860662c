#pragma once
#include <memory>

#include "domain/repository/ToolsRepository.h"
#include "domain/validator/Validator.h"
#include "exceptions/FailureMapper.h"
#include "qorsdk/api/QorTools.h"

namespace qorsdk {

/// Sets the service's base addresses: every one must be given (else `EmptyParamsException`)
/// and a valid base address; all four are stored, or none. Needs no signed-in user.
class ToolsInteractor final : public QorTools {
public:
    /// `failureMapper` is the general mapper, `validator` an EmptyValueValidator.
    ToolsInteractor(std::shared_ptr<ToolsRepository> toolsRepository, std::shared_ptr<const FailureMapper> failureMapper,
                    std::shared_ptr<const Validator> validator);

    Task<void> setupUrls(ConfigurationBaseUrlsParams params) override;

private:
    std::shared_ptr<ToolsRepository> toolsRepository_;
    std::shared_ptr<const FailureMapper> failureMapper_;
    std::shared_ptr<const Validator> validator_;
};

}  // namespace qorsdk
