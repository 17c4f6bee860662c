#pragma once
// The category names (category id to name), held in memory only.
#include <cstdint>
#include <string>

#include "qorsdk/core/LinkedMap.h"
#include "qorsdk/core/StateFlow.h"
#include "qorsdk/core/Task.h"

namespace qorsdk {

class CategoriesLocalDataSource {
public:
    virtual ~CategoriesLocalDataSource() = default;

    /// Forgets every category name.
    virtual Task<void> clear() = 0;
    virtual Task<LinkedMap<std::int32_t, std::string>> getCategories() = 0;
    /// `categories` replaces the category names.
    virtual Task<void> saveCategories(LinkedMap<std::int32_t, std::string> categories) = 0;
    /// The current names at once, then every change; a map equal to the current one is not
    /// delivered again. Never ends on its own.
    virtual StateFlow<LinkedMap<std::int32_t, std::string>> subscribeOnCategories() = 0;
};

}  // namespace qorsdk
