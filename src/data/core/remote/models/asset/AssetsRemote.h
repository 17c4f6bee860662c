#pragma once
// The answer of the filtered asset search: one page of short asset items and the asset count
// that the server reports with it. "AssetsCount" is required; "Assets" may be absent or null,
// which is not the same as an empty list.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

struct AssetsRemote {
    /// One asset of the page; only "Id" is required.
    struct Asset {
        std::int32_t id = 0;
        std::optional<std::string> tagId{};  // "Tag"
        std::optional<std::string> assetTag{};
        std::optional<std::string> serial{};  // "SerialNo"
        std::optional<std::string> model{};   // "ModelNo"
        std::optional<std::string> brand{};   // "Manufacturer"
        std::optional<bool> assetValidated{};
        std::optional<bool> validationRequired{};
        std::optional<std::int32_t> validationStatus{};     // "AssetValidationStatus"
        std::optional<std::int32_t> tagValidationStatus{};  // "AssetTagValidationStatus"
        QORSDK_RECORD(Asset)
    };

    std::int32_t count = 0;  // "AssetsCount"
    std::optional<std::vector<Asset>> assets{};
    QORSDK_RECORD(AssetsRemote)
};

}  // namespace qorsdk::remote
