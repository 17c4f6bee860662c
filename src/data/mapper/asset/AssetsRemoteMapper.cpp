/*
 * Turns an asset search answer into a record without optional values, one asset at a time through
 * a file-local helper.
 */
#include "data/mapper/asset/AssetsRemoteMapper.h"

namespace qorsdk {

namespace {

// The id is taken as is; the other fields have a fallback, so a status of 0 may mean either sent
// as 0 or absent.
AssetsData::Asset mapAsset(const remote::AssetsRemote::Asset& remote) {
    return {.id = remote.id,
            .tagId = remote.tagId.value_or(""),
            .assetTag = remote.assetTag.value_or(""),
            .serial = remote.serial.value_or(""),
            .model = remote.model.value_or(""),
            .brand = remote.brand.value_or(""),
            .assetValidated = remote.assetValidated.value_or(false),
            .validationRequired = remote.validationRequired.value_or(false),
            .validationStatus = remote.validationStatus.value_or(0),
            .tagValidationStatus = remote.tagValidationStatus.value_or(0)};
}

}  // namespace

AssetsData AssetsRemoteMapper::map(const remote::AssetsRemote& remote) const {
    // The count is copied, not computed from the list: an answer with count 120 and 50 assets
    // keeps both figures.
    AssetsData data{.count = remote.count, .assets = {}};
    if (remote.assets) {
        data.assets.reserve(remote.assets->size());
        for (const auto& asset : *remote.assets) data.assets.push_back(mapAsset(asset));
    }
    return data;
}

}  // namespace qorsdk
