/*
 * Tells the JSON layer which keys fill an error record: code and message are required but accept
 * several spellings, while the list of further codes may be missing.
 */
#include "data/core/remote/models/ErrorCodeRemote.h"

namespace qorsdk {

const json::RecordInfo& ErrorCodeRemote::jsonRecord() {
    using T = ErrorCodeRemote;
    static const auto info = json::record<T>(
        "com.velmora.qorsdk.data.core.remote.models.ErrorCodeRemote",
        json::required(&T::errorCode, "errorCode", "errorCode", "ErrorCode", "code"),
        json::nullableDefaultNull(&T::errorCodes, "errorCodes", "ErrorCodes"),
        json::required(&T::errorMessage, "errorMessage", "errorMessage", "ErrorMessage", "title"));
    return info;
}

}  // namespace qorsdk
