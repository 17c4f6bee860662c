#pragma once
// One page of the service's filtered asset search.
#include <cstdint>
#include <string>
#include <vector>

#include "data/model/asset/AssetsData.h"
#include "qorsdk/core/Task.h"

namespace qorsdk {

class AssetRemoteDataSource {
public:
    virtual ~AssetRemoteDataSource() = default;

    /// The page `pageNumber` (counted from 0) of `pageSize` assets among the records `recIds`
    /// matching `text`, with the total that the service reports.
    virtual Task<AssetsData> getFilteredAsset(std::vector<std::int32_t> recIds, std::string text, std::int32_t pageSize,
                                              std::int32_t pageNumber) = 0;
};

}  // namespace qorsdk
