/*
 * Holds the category names by id in memory only, so they last no longer than this object; saving
 * and clearing both replace the whole map.
 */
#include "data/core/local/categories/CategoriesLocalDataSourceImpl.h"

namespace qorsdk {

Task<void> CategoriesLocalDataSourceImpl::clear() {
    categories_.setValue({});
    co_return;
}

Task<LinkedMap<std::int32_t, std::string>> CategoriesLocalDataSourceImpl::getCategories() {
    // The caller gets a copy, which later saves do not change.
    co_return categories_.value();
}

Task<void> CategoriesLocalDataSourceImpl::saveCategories(LinkedMap<std::int32_t, std::string> categories) {
    categories_.setValue(std::move(categories));
    co_return;
}

StateFlow<LinkedMap<std::int32_t, std::string>> CategoriesLocalDataSourceImpl::subscribeOnCategories() {
    return categories_.asStateFlow();
}

}  // namespace qorsdk
