#include "data/core/remote/errors/ErrorBodyDecoder.h"

namespace qorsdk {

std::optional<ErrorCodeRemote> decodeErrorBody(const json::Json& json, std::string_view body) noexcept {
    try {
        return json.decode<ErrorCodeRemote>(body);
    } catch (...) {
        return std::nullopt;
    }
}

}  // namespace qorsdk
