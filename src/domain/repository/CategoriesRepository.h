#pragma once
// The work-order categories, fetched from the service and held in memory for the library.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "qorsdk/core/LinkedMap.h"
#include "qorsdk/core/StateFlow.h"
#include "qorsdk/core/Task.h"

namespace qorsdk {

class CategoriesRepository {
public:
    virtual ~CategoriesRepository() = default;

    /// The categories held now, possibly none; never asks the service.
    virtual Task<LinkedMap<std::int32_t, std::string>> getCategories() = 0;
    /// The categories held now; when none are held, fetches those of `subscriberId`, holds
    /// them (even an empty answer) and returns them.
    virtual Task<LinkedMap<std::int32_t, std::string>> getCategories(std::int32_t subscriberId) = 0;
    /// The held category `categoryId` as (id, name); throws
    /// WorkOrderException::WorkOrderUnknownCategoryId when it is not held. Never asks the service.
    virtual Task<std::pair<std::int32_t, std::string>> getCategoryById(std::int32_t categoryId) = 0;
    /// The ids of the held categories, in their order.
    virtual Task<std::vector<std::int32_t>> getCategoryIds() = 0;
    /// Fetches the categories of `subscriberId` and holds them in place of the earlier ones.
    virtual Task<void> loadCategories(std::int32_t subscriberId) = 0;
    /// The held categories now and after every change.
    virtual StateFlow<LinkedMap<std::int32_t, std::string>> subscribeOnCategories() = 0;
};

}  // namespace qorsdk
