/*
 * Ties the `features` list to the JSON key "Features" in a table built on the first call and
 * reused by later ones.
 */
#include "data/core/remote/models/user/FeaturesRemote.h"

namespace qorsdk::remote {

const json::RecordInfo& FeaturesRemote::jsonRecord() {
    using T = FeaturesRemote;
    namespace j = json;
    static const auto info = j::record<T>("com.velmora.qorsdk.data.core.remote.models.response.user.FeaturesRemote",
                                          j::nullableDefaultNull(&T::features, "features", "Features"));
    return info;
}

}  // namespace qorsdk::remote
