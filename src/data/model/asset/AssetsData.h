#pragma once
// One answer of the filtered asset search.
#include <cstdint>
#include <string>
#include <vector>

#include "qorsdk/json/Record.h"

namespace qorsdk {

struct AssetsData {
    struct Asset {
        std::int32_t id = 0;
        std::string tagId{};
        std::string assetTag{};
        std::string serial{};
        std::string model{};
        std::string brand{};
        bool assetValidated = false;
        bool validationRequired = false;
        std::int32_t validationStatus = 0;
        std::int32_t tagValidationStatus = 0;
        QORSDK_RECORD(Asset)
    };

    std::int32_t count = 0;  // the number of assets the server reports
    std::vector<Asset> assets{};
    QORSDK_RECORD(AssetsData)
};

}  // namespace qorsdk
