// Field table of the assets block.
#include "data/core/remote/models/asset/AssetsInfoRemote.h"

namespace qorsdk::remote {

namespace j = qorsdk::json;

// Gives the JSON layer the keys of the assets block. As all three default to null, an empty object
// reads as a block with nothing set, and a missing list stays distinct from an empty one.
const j::RecordInfo& AssetsInfoRemote::jsonRecord() {
    using T = AssetsInfoRemote;
    static const auto info = j::record<T>(
        "com.velmora.qorsdk.data.core.remote.models.response.workorder.asset.AssetsInfoRemote",
        j::nullableDefaultNull(&T::assets, "assets", "Assets"),
        j::nullableDefaultNull(&T::assetRequired, "assetRequired", "AssetRequired"),
        j::nullableDefaultNull(&T::assetEntry, "assetEntry", "AssetEntry"));
    return info;
}

}  // namespace qorsdk::remote
