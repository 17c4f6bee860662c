#pragma once
#include <memory>

#include "data/datasources/local/categories/CategoriesLocalDataSource.h"
#include "data/datasources/remote/categories/CategoriesRemoteDataSource.h"
#include "domain/repository/CategoriesRepository.h"

namespace qorsdk {

/// The categories live in the local source's memory; the service is asked only by
/// `loadCategories` and by `getCategories(subscriberId)` while none are held. Catches nothing.
class CategoriesRepositoryImpl final : public CategoriesRepository {
public:
    CategoriesRepositoryImpl(std::shared_ptr<CategoriesLocalDataSource> local,
                             std::shared_ptr<CategoriesRemoteDataSource> remote);

    Task<LinkedMap<std::int32_t, std::string>> getCategories() override;
    Task<LinkedMap<std::int32_t, std::string>> getCategories(std::int32_t subscriberId) override;
    Task<std::pair<std::int32_t, std::string>> getCategoryById(std::int32_t categoryId) override;
    Task<std::vector<std::int32_t>> getCategoryIds() override;
    Task<void> loadCategories(std::int32_t subscriberId) override;
    StateFlow<LinkedMap<std::int32_t, std::string>> subscribeOnCategories() override;

private:
    std::shared_ptr<CategoriesLocalDataSource> local_;
    std::shared_ptr<CategoriesRemoteDataSource> remote_;
};

}  // namespace qorsdk
