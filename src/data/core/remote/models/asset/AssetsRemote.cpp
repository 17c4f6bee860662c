// Field tables of the asset search answer.
#include "data/core/remote/models/asset/AssetsRemote.h"

namespace qorsdk::remote {

namespace j = qorsdk::json;

// Describes the asset search answer to the JSON layer through two static tables, one for the page
// with its count and list and one for each asset in that list.
const j::RecordInfo& AssetsRemote::Asset::jsonRecord() {
    using T = Asset;
    // "Tag" fills tagId and "Manufacturer" fills brand here, while AssetRemote reads the same keys
    // into tag and manufacturer. Members of the same name in the two records therefore need not
    // come from the same key.
    static const auto info = j::record<T>(
        "com.velmora.qorsdk.data.core.remote.models.response.asset.AssetsRemote.Asset",
        j::required(&T::id, "id", "Id"),
        j::nullableDefaultNull(&T::tagId, "tagId", "Tag"),
        j::nullableDefaultNull(&T::assetTag, "assetTag", "AssetTag"),
        j::nullableDefaultNull(&T::serial, "serial", "SerialNo"),
        j::nullableDefaultNull(&T::model, "model", "ModelNo"),
        j::nullableDefaultNull(&T::brand, "brand", "Manufacturer"),
        j::nullableDefaultNull(&T::assetValidated, "assetValidated", "AssetValidated"),
        j::nullableDefaultNull(&T::validationRequired, "validationRequired", "ValidationRequired"),
        j::nullableDefaultNull(&T::validationStatus, "validationStatus", "AssetValidationStatus"),
        j::nullableDefaultNull(&T::tagValidationStatus, "tagValidationStatus", "AssetTagValidationStatus"));
    return info;
}

const j::RecordInfo& AssetsRemote::jsonRecord() {
    using T = AssetsRemote;
    // The count is read on its own and not checked against the length of the list.
    static const auto info = j::record<T>(
        "com.velmora.qorsdk.data.core.remote.models.response.asset.AssetsRemote",
        j::required(&T::count, "count", "AssetsCount"),
        // Required without a default: absent it reads as null under the HTTP client's settings.
        j::nullable(&T::assets, "assets", "Assets"));
    return info;
}

}  // namespace qorsdk::remote
