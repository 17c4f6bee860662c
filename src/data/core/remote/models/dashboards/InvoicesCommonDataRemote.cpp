/*
 * Ties two optional switches to their JSON keys in a table built once; isTaxValidation and its key
 * differ by more than the capital, so neither name can be derived from the other.
 */
#include "data/core/remote/models/dashboards/InvoicesCommonDataRemote.h"

namespace qorsdk::remote {

const json::RecordInfo& InvoicesCommonDataRemote::jsonRecord() {
    using T = InvoicesCommonDataRemote;
    namespace j = json;
    static const auto info =
        j::record<T>("com.velmora.qorsdk.data.core.remote.models.response.user.dashboards.InvoicesCommonDataRemote",
                     j::nullableDefaultNull(&T::isMliUser, "isMliUser", "IsMliUser"),
                     j::nullableDefaultNull(&T::isTaxValidation, "isTaxValidation", "IsTaxValidationEnabled"));
    return info;
}

}  // namespace qorsdk::remote
