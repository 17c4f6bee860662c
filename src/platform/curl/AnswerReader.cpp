#include "platform/curl/AnswerReader.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <system_error>
#include <string_view>

#include "platform/curl/Exchange.h"
#include "platform/curl/SpareBodies.h"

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

// Ends the answer: curl stops the transfer when a callback takes less than it was given.
size_t refuse(Exchange& t, CURLcode code, std::string why) {
    t.refusedWith = code;
    t.refusal = std::move(why);
    return 0;
}

// A Content-Length value: one decimal length, or a list of equal ones. -1 when it is none.
curl_off_t parseLength(std::string_view value) {
    curl_off_t length = -1;
    while (true) {
        const auto comma = value.find(',');
        const auto item = trim(value.substr(0, comma));
        curl_off_t n = 0;
        const auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), n);
        if (item.empty() || item.front() < '0' || item.front() > '9' || error != std::errc() || end != item.data() + item.size())
            return -1;
        if (length >= 0 && n != length) return -1;
        length = n;
        if (comma == std::string_view::npos) return length;
        value.remove_prefix(comma + 1);
    }
}

std::string tooLarge(curl_off_t limit) {
    return "The answer's body is larger than the engine's limit of " + std::to_string(limit) + " bytes";
}

// Whether the answer has a body at all: a Content-Length of an answer without one describes
// what a GET would have brought.
bool carriesBody(const Exchange& t) {
    const int status = t.response.status;
    return t.request->method != HttpMethod::Head && status >= 200 && status != 204 && status != 304;
}

// Every Content-Length line of an answer must hold the same valid length: a length that is no
// number, overflows or contradicts another leaves the body's end unknown. A body announced
// beyond the limit is refused before it comes.
size_t checkLength(Exchange& t, std::string_view value, curl_off_t limit, size_t taken) {
    const curl_off_t length = parseLength(value);
    if (length < 0) return refuse(t, CURLE_WEIRD_SERVER_REPLY, "The answer's Content-Length is not a valid length");
    if (t.declaredLength >= 0 && length != t.declaredLength)
        return refuse(t, CURLE_WEIRD_SERVER_REPLY, "The answer declares two different Content-Length values");
    t.declaredLength = length;
    if (limit > 0 && length > limit && carriesBody(t)) return refuse(t, CURLE_FILESIZE_EXCEEDED, tooLarge(limit));
    return taken;
}

// "application/json", "text/json" or any "+json" type, parameters and letter case aside.
bool namesJson(std::string_view contentType) {
    std::string_view type = trim(contentType.substr(0, contentType.find(';')));
    const auto slash = type.find('/');
    if (slash == std::string_view::npos) return false;
    const std::string_view subtype = type.substr(slash + 1);
    if (equalsIgnoreCase(subtype, "json")) return true;
    return subtype.size() > 5 && equalsIgnoreCase(subtype.substr(subtype.size() - 5), "+json");
}

// Makes room in the answer's body for `needed` bytes: for its first bytes, room for all it
// announced, up to a bound a liar cannot push; later, twice the room it had. A large body is
// collected in the room of an earlier one (see SpareBodies).
void makeRoom(Exchange& t, void* handle, std::size_t needed) {
    constexpr curl_off_t kMaxReservation = 16 * 1024 * 1024;
    std::string& body = t.response.body;
    std::size_t room = std::max(needed, 2 * body.capacity());
    if (body.empty() && t.declaredLength > 0)
        room = std::max(needed, static_cast<std::size_t>(std::min(t.declaredLength, kMaxReservation)));
    SpareBodies* spares = static_cast<EasyHandle*>(handle)->spareBodies;
    if (room < SpareBodies::kMinKeptBytes || spares == nullptr) {
        body.reserve(room);
        return;
    }
    std::string larger = spares->take(room);
    larger.append(body);
    spares->give(std::move(body));
    body = std::move(larger);
}

// The body limit of this answer: the JSON limit, when it names JSON and is the tighter one.
curl_off_t bodyLimit(const Exchange& t, void* handle) {
    const auto& h = *static_cast<EasyHandle*>(handle);
    if (!t.jsonAnswer || h.maxJsonBodyBytes <= 0) return h.maxBodyBytes;
    return h.maxBodyBytes > 0 ? std::min(h.maxBodyBytes, h.maxJsonBodyBytes) : h.maxJsonBodyBytes;
}

}  // namespace

size_t AnswerReader::onHeader(char* data, size_t size, size_t count, void* handle) {
    auto& t = exchangeOf(handle);
    const size_t n = size * count;
    std::string_view line(data, n);
    t.lastActivity = actedAt(handle);
    if (line.rfind("HTTP/", 0) == 0) {
        // A new status line (after an interim 1xx answer): start over.
        t.response.headers = Headers();
        t.declaredLength = -1;
        t.jsonAnswer = false;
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
    if (colon == std::string_view::npos || colon == 0) return n;
    const auto name = line.substr(0, colon);
    const auto value = trim(line.substr(colon + 1));
    t.response.headers.append(std::string(name), std::string(value));
    if (name.size() == 14 && equalsIgnoreCase(name, "Content-Length")) return checkLength(t, value, bodyLimit(t, handle), n);
    if (name.size() == 12 && equalsIgnoreCase(name, "Content-Type")) {
        t.jsonAnswer = namesJson(value);
        // A length announced before the type is held to the JSON limit now.
        const curl_off_t limit = bodyLimit(t, handle);
        if (limit > 0 && t.declaredLength > limit && carriesBody(t)) return refuse(t, CURLE_FILESIZE_EXCEEDED, tooLarge(limit));
    }
    return n;
}

size_t AnswerReader::onBody(char* data, size_t size, size_t count, void* handle) {
    auto& t = exchangeOf(handle);
    const size_t n = size * count;
    const curl_off_t limit = bodyLimit(t, handle);
    if (limit > 0 && static_cast<curl_off_t>(t.response.body.size() + n) > limit)
        return refuse(t, CURLE_FILESIZE_EXCEEDED, tooLarge(limit));
    if (t.response.body.size() + n > t.response.body.capacity()) makeRoom(t, handle, t.response.body.size() + n);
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
