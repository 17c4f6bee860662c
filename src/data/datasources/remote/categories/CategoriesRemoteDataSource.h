#pragma once
// The work-order categories of a subscriber, from the service.
#include <cstdint>
#include <string>

#include "qorsdk/core/LinkedMap.h"
#include "qorsdk/core/Task.h"

namespace qorsdk {

class CategoriesRemoteDataSource {
public:
    virtual ~CategoriesRemoteDataSource() = default;

    /// Category id to category name in the answer's order; an id listed twice keeps its first
    /// place and takes the later name.
    virtual Task<LinkedMap<std::int32_t, std::string>> getCategories(std::int32_t subscriberId) = 0;
};

}  // namespace qorsdk
