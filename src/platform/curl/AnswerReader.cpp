#include "platform/curl/AnswerReader.h"

#include <charconv>
#include <string_view>

#include "platform/curl/Exchange.h"

namespace qorsdk::http::curl {

namespace {

std::string_view trim(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

// Room for the headers of a typical answer, so they are collected with one allocation.
constexpr std::size_t kTypicalHeaderCount = 12;

Clock::time_point actedAt(void* handle) { return *static_cast<EasyHandle*>(handle)->actedAt; }

}  // namespace

size_t AnswerReader::onHeader(char* data, size_t size, size_t count, void* handle) {
    auto& t = exchangeOf(handle);
    const size_t n = size * count;
    std::string_view line(data, n);
    t.lastActivity = actedAt(handle);
    if (line.rfind("HTTP/", 0) == 0) {
        // A new status line (after an interim 1xx answer): start over.
        t.response.headers = Headers();
        t.response.headers.reserve(kTypicalHeaderCount);
        const auto sp1 = line.find(' ');
        if (sp1 != std::string_view::npos) {
            const auto sp2 = line.find(' ', sp1 + 1);
            const auto code = line.substr(sp1 + 1, sp2 == std::string_view::npos ? std::string_view::npos : sp2 - sp1 - 1);
            int status = 0;
            std::from_chars(code.data(), code.data() + code.size(), status);
            t.response.status = status;
            t.response.reasonPhrase = sp2 == std::string_view::npos ? std::string_view() : trim(line.substr(sp2 + 1));
        }
        return n;
    }
    const auto colon = line.find(':');
    if (colon != std::string_view::npos && colon > 0)
        t.response.headers.append(std::string(line.substr(0, colon)), std::string(trim(line.substr(colon + 1))));
    return n;
}

size_t AnswerReader::onBody(char* data, size_t size, size_t count, void* handle) {
    auto& t = exchangeOf(handle);
    const size_t n = size * count;
    t.response.body.append(data, n);
    t.lastActivity = actedAt(handle);
    return n;
}

int AnswerReader::onProgress(void* handle, curl_off_t, curl_off_t, curl_off_t, curl_off_t uploaded) {
    auto& t = exchangeOf(handle);
    if (uploaded != t.uploaded) {
        t.uploaded = uploaded;
        t.lastActivity = actedAt(handle);
    }
    return 0;
}

}  // namespace qorsdk::http::curl
