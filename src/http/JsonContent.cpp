/*
 * Decides from the Content-Type header whether an answer holds JSON, and throws
 * ContentConvertException when it doesn't. Only the header is examined, not the body.
 */
#include "qorsdk/http/JsonContent.h"

#include <algorithm>
#include <cctype>

namespace qorsdk::http {

namespace {

std::string_view trimmed(std::string_view text) noexcept {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) noexcept {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // std::tolower is undefined for negative values other than EOF, hence the casts.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

bool isJsonContentType(std::string_view contentType) noexcept {
    // Parameters are cut off first: " Application/JSON ; charset=utf-8" leaves "Application/JSON".
    // Without a semicolon, find gives npos and substr keeps the whole text.
    const std::string_view mediaType = trimmed(contentType.substr(0, contentType.find(';')));
    constexpr std::string_view kApplication = "application/";
    if (mediaType.size() <= kApplication.size() || !equalsIgnoringCase(mediaType.substr(0, kApplication.size()), kApplication))
        return false;
    const std::string_view subtype = mediaType.substr(kApplication.size());
    constexpr std::string_view kJson = "json";
    constexpr std::string_view kJsonSuffix = "+json";
    if (equalsIgnoringCase(subtype, kJson)) return true;
    // The strict comparison demands a name before the suffix: "application/problem+json" passes
    // and "application/+json" doesn't.
    return subtype.size() > kJsonSuffix.size() &&
           equalsIgnoringCase(subtype.substr(subtype.size() - kJsonSuffix.size()), kJsonSuffix);
}

void requireJsonContent(const HttpResponse& answer) {
    const std::optional<std::string> contentType = answer.headers().get("Content-Type");
    if (contentType && isJsonContentType(*contentType)) return;
    // A missing header and a wrong type both fail, with different messages; a header that is
    // present is quoted in the text.
    throw ContentConvertException(contentType ? "Expected JSON content (application/json), got " + *contentType
                                              : std::string("Expected JSON content (application/json), got an answer "
                                                            "without a content type"));
}

}  // namespace qorsdk::http
