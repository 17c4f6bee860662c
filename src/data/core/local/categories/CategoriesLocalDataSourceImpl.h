/*
 * Declares an in-memory source of category names, in which reads, writes and subscriptions all
 * meet in one observable value.
 */
#pragma once
#include "data/datasources/local/categories/CategoriesLocalDataSource.h"

namespace qorsdk {

class CategoriesLocalDataSourceImpl final : public CategoriesLocalDataSource {
public:
    Task<void> clear() override;
    Task<LinkedMap<std::int32_t, std::string>> getCategories() override;
    Task<void> saveCategories(LinkedMap<std::int32_t, std::string> categories) override;
    StateFlow<LinkedMap<std::int32_t, std::string>> subscribeOnCategories() override;

private:
    // Starts as an empty map, so a read before the first save finds no categories.
    MutableStateFlow<LinkedMap<std::int32_t, std::string>> categories_{{}};
};

}  // namespace qorsdk
