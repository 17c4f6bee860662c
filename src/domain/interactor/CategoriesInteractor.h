#pragma once
#include <memory>

#include "domain/repository/CategoriesRepository.h"
#include "domain/repository/UserRepository.h"
#include "exceptions/FailureMapper.h"
#include "qorsdk/api/QorCategories.h"

namespace qorsdk {

/// The category stream: the sign-in check at the call, its failure mapped and raised; the
/// repository's stream is handed out as it is, with nothing loaded and nothing mapped.
class CategoriesInteractor final : public QorCategories {
public:
    /// `failureMapper` is the general mapper.
    CategoriesInteractor(std::shared_ptr<CategoriesRepository> categoriesRepository,
                         std::shared_ptr<UserRepository> userRepository,
                         std::shared_ptr<const FailureMapper> failureMapper);

    Flow<LinkedMap<std::int32_t, std::string>> subscribe() override;

    const std::shared_ptr<CategoriesRepository>& categoriesRepository() const noexcept { return categoriesRepository_; }
    const std::shared_ptr<UserRepository>& userRepository() const noexcept { return userRepository_; }
    const std::shared_ptr<const FailureMapper>& failureMapper() const noexcept { return failureMapper_; }

private:
    std::shared_ptr<CategoriesRepository> categoriesRepository_;
    std::shared_ptr<UserRepository> userRepository_;
    std::shared_ptr<const FailureMapper> failureMapper_;
};

}  // namespace qorsdk
