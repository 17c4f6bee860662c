/*
 * Serves the id-to-name map of categories from the local source and fills that source from the
 * service. The lookup of one category and the list of ids work on whatever is held and do not
 * fetch, so one of the two fetching methods has to run first.
 */
#include "data/repositories/categories/CategoriesRepositoryImpl.h"

#include "qorsdk/api/exceptions/WorkOrderException.h"

namespace qorsdk {

CategoriesRepositoryImpl::CategoriesRepositoryImpl(std::shared_ptr<CategoriesLocalDataSource> local,
                                                   std::shared_ptr<CategoriesRemoteDataSource> remote)
    : local_(std::move(local)), remote_(std::move(remote)) {}

Task<LinkedMap<std::int32_t, std::string>> CategoriesRepositoryImpl::getCategories() {
    co_return co_await local_->getCategories();
}

Task<LinkedMap<std::int32_t, std::string>> CategoriesRepositoryImpl::getCategories(std::int32_t subscriberId) {
    LinkedMap<std::int32_t, std::string> held = co_await local_->getCategories();
    // Held categories are returned whatever subscriberId is passed; the id matters only for the
    // fetch. An empty answer from the service leaves nothing held, so the next call asks again.
    if (!held.empty()) co_return held;
    LinkedMap<std::int32_t, std::string> fetched = co_await remote_->getCategories(subscriberId);
    // Saved without a move, since fetched is still returned below.
    co_await local_->saveCategories(fetched);
    co_return fetched;
}

Task<std::pair<std::int32_t, std::string>> CategoriesRepositoryImpl::getCategoryById(std::int32_t categoryId) {
    const LinkedMap<std::int32_t, std::string> held = co_await getCategories();
    const std::string* name = held.find(categoryId);
    if (name == nullptr) std::rethrow_exception(WorkOrderException::WorkOrderUnknownCategoryId::shared());
    // The name is copied because the pointer leads into held, which ends with this coroutine.
    co_return std::pair<std::int32_t, std::string>(categoryId, *name);
}

Task<std::vector<std::int32_t>> CategoriesRepositoryImpl::getCategoryIds() {
    const LinkedMap<std::int32_t, std::string> held = co_await getCategories();
    std::vector<std::int32_t> ids;
    ids.reserve(held.size());
    for (const auto& [id, name] : held) ids.push_back(id);
    co_return ids;
}

Task<void> CategoriesRepositoryImpl::loadCategories(std::int32_t subscriberId) {
    LinkedMap<std::int32_t, std::string> fetched = co_await remote_->getCategories(subscriberId);
    co_await local_->saveCategories(std::move(fetched));
}

StateFlow<LinkedMap<std::int32_t, std::string>> CategoriesRepositoryImpl::subscribeOnCategories() {
    return local_->subscribeOnCategories();
}

}  // namespace qorsdk
