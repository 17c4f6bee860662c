#include "data/core/remote/errors/ErrorBodyDecoder.h"

namespace qorsdk {

const json::RecordInfo& ErrorBodyFields::jsonRecord() {
    using T = ErrorBodyFields;
    namespace j = qorsdk::json;
    static const auto info = j::record<T>(
        {"com.velmora.qorsdk.data.core.remote.models.ErrorCodeRemote", "ErrorCodeRemote"},
        j::required(&T::errorCode, "errorCode", "errorCode", "ErrorCode", "code"),
        j::nullableDefaultNull(&T::errorCodes, "errorCodes", "ErrorCodes"),
        j::required(&T::errorMessage, "errorMessage", "errorMessage", "ErrorMessage", "title"));
    return info;
}

std::optional<ErrorBodyFields> decodeErrorBody(const json::Json& json, std::string_view body) noexcept {
    try {
        return json.decode<ErrorBodyFields>(body);
    } catch (...) {
        return std::nullopt;
    }
}

}  // namespace qorsdk
