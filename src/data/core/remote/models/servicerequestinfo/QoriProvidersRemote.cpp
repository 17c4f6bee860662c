// Field table of the providers-by-trade answer.
#include "data/core/remote/models/servicerequestinfo/QoriProvidersRemote.h"

namespace qorsdk::remote {

namespace j = qorsdk::json;

// Maps the single key "Providers" to the optional list, through a table built on the first call;
// each element follows the provider record's own rules.
const j::RecordInfo& QoriProvidersRemote::jsonRecord() {
    using T = QoriProvidersRemote;
    static const auto info = j::record<T>(
        "com.velmora.qorsdk.data.core.remote.models.response.workorder.servicerequestinfo.QoriProvidersRemote",
        j::nullableDefaultNull(&T::providers, "providers", "Providers"));
    return info;
}

}  // namespace qorsdk::remote
