/*
 * Decodes an error body in two attempts, the whole text and then its first line, and turns
 * exceptions from the decoder into an empty result.
 */
#include "data/core/remote/errors/ErrorBodyDecoder.h"

namespace qorsdk {

std::optional<ErrorCodeRemote> decodeErrorBody(const json::Json& json, std::string_view body) noexcept {
    try {
        return json.decode<ErrorCodeRemote>(body);
    } catch (...) {
        return std::nullopt;
    }
}

std::optional<ErrorCodeRemote> decodeErrorBody(const json::Json& json, std::string_view body,
                                               std::string_view firstLine) noexcept {
    if (auto whole = decodeErrorBody(json, body)) return whole;
    // A first line as long as the body is the whole body, already tried without success.
    if (firstLine.size() == body.size()) return std::nullopt;
    return decodeErrorBody(json, firstLine);
}

}  // namespace qorsdk
