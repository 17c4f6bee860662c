#include "platform/curl/HandlePool.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "platform/curl/AnswerReader.h"
#include "platform/curl/Exchange.h"

namespace qorsdk::http::curl {

namespace {

// What goes up with a request: its body's bytes, or the parts of a multipart body.
struct Payload {
    std::string_view bytes;
    const std::vector<MultipartPart>* parts = nullptr;
};

// A form is encoded into `formText`, which must outlive the exchange's transfer.
Payload payloadOf(const RequestBody& body, std::string& formText) {
    struct Visitor {
        std::string& formText;
        Payload operator()(const std::monostate&) const { return {}; }
        Payload operator()(const JsonBody& b) const { return {b.text}; }
        Payload operator()(const FormBody& b) const {
            formText = encodeForm(b);
            return {formText};
        }
        Payload operator()(const MultipartBody& b) const { return {{}, &b.parts}; }
        Payload operator()(const BytesBody& b) const {
            return {{reinterpret_cast<const char*>(b.bytes.data()), b.bytes.size()}};
        }
    };
    return std::visit(Visitor{formText}, body);
}

// The header lines of a request, each as name, separator and value: the request's own, then
// blanks that keep curl from adding headers of its own beyond Host and the body's length.
template <class Line>
void forEachHeaderLine(const Headers& headers, bool bodyless, bool multipart, Line&& line) {
    for (const auto& entry : headers.entries()) {
        if (entry.value.empty())
            line(entry.name, ";", "");  // curl's way of sending a header with no value
        else
            line(entry.name, ": ", entry.value);
    }
    if (!headers.contains("Accept")) line("Accept", ":", "");
    if (!bodyless) {
        if (!multipart && !headers.contains("Content-Type")) line("Content-Type", ":", "");
        line("Expect", ":", "");
    }
}

bool sameLines(const curl_slist* list, const Headers& headers, bool bodyless, bool multipart) {
    bool same = true;
    forEachHeaderLine(headers, bodyless, multipart, [&](std::string_view name, std::string_view separator, std::string_view value) {
        if (!same) return;
        if (!list) {
            same = false;
            return;
        }
        const std::string_view sent(list->data);
        same = sent.size() == name.size() + separator.size() + value.size() && sent.starts_with(name) &&
               sent.substr(name.size()).starts_with(separator) && sent.ends_with(value);
        list = list->next;
    });
    return same && !list;
}

}  // namespace

HandlePool::HandlePool(EngineConfiguration config, SocketHooks hooks, const Clock::time_point* actedAt,
                       SpareBodies* spareBodies)
    : config_(std::move(config)), hooks_(hooks), actedAt_(actedAt), spareBodies_(spareBodies) {}

void HandlePool::configure(EasyHandle& h) {
    CURL* e = h.easy;
    h.connectTimeoutMs = -1;
    h.noProgress = -1;
    h.plainGetMode = false;
    h.actedAt = actedAt_;
    h.spareBodies = spareBodies_;
    h.maxBodyBytes = std::max<std::int64_t>(config_.maxResponseBodyBytes, 0);
    h.maxJsonBodyBytes = std::max<std::int64_t>(config_.maxJsonResponseBodyBytes, 0);

    // The host's options first: what the engine sets after them cannot be changed by them.
    if (config_.proxy) curl_easy_setopt(e, CURLOPT_PROXY, config_.proxy->c_str());
    if (config_.caBundlePath) curl_easy_setopt(e, CURLOPT_CAINFO, config_.caBundlePath->c_str());
    for (const auto& [option, value] : config_.numericOptions) curl_easy_setopt(e, static_cast<CURLoption>(option), value);
    for (const auto& [option, value] : config_.textOptions) curl_easy_setopt(e, static_cast<CURLoption>(option), value.c_str());

    // How the engine hears of the transfer.
    curl_easy_setopt(e, CURLOPT_PRIVATE, &h);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, &h);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &h);
    curl_easy_setopt(e, CURLOPT_XFERINFODATA, &h);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, h.errorBuffer);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, AnswerReader::onHeader);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, AnswerReader::onBody);
    curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, AnswerReader::onProgress);
    curl_easy_setopt(e, CURLOPT_OPENSOCKETFUNCTION, hooks_.open);
    curl_easy_setopt(e, CURLOPT_OPENSOCKETDATA, hooks_.data);
    curl_easy_setopt(e, CURLOPT_CLOSESOCKETFUNCTION, hooks_.close);
    curl_easy_setopt(e, CURLOPT_CLOSESOCKETDATA, hooks_.data);

    // The rules the client's own rest on: redirects are the client's alone (it never follows
    // https to http and keeps credentials to their origin), certificates and host names are
    // always checked, and only http and https are spoken.
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(e, CURLOPT_UNRESTRICTED_AUTH, 0L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(e, CURLOPT_PROXY_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_PROXY_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
}

bool HandlePool::prepare(Exchange& t) {
    // Handles are reused: they keep their buffers and caches, and a handle that only served a
    // plain GET keeps its shared options too (see `recycle`).
    std::unique_ptr<EasyHandle> handle;
    if (!idle_.empty()) {
        handle = std::move(idle_.back());
        idle_.pop_back();
    } else {
        handle = std::make_unique<EasyHandle>();
        handle->easy = curl_easy_init();
        if (!handle->easy) return false;
        configure(*handle);
    }
    EasyHandle& h = *handle;
    t.handle = std::move(handle);
    h.exchange = &t;
    h.errorBuffer[0] = '\0';
    CURL* e = h.easy;
    const HttpRequest& r = *t.request;
    curl_easy_setopt(e, CURLOPT_URL, r.url.c_str());
    const long connectTimeoutMs = static_cast<long>(std::max<std::int64_t>(t.limits.connect.count(), 0));
    if (std::exchange(h.connectTimeoutMs, connectTimeoutMs) != connectTimeoutMs)
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, connectTimeoutMs);

    const Payload payload = payloadOf(r.body, t.formText);
    const bool multipart = payload.parts != nullptr;
    const bool bodyless = !multipart && payload.bytes.empty() && (r.method == HttpMethod::Get || r.method == HttpMethod::Head);
    // Progress reports only matter while a body goes up: downloads count as activity in the
    // header and body callbacks.
    const long noProgress = bodyless ? 1L : 0L;
    if (std::exchange(h.noProgress, noProgress) != noProgress) curl_easy_setopt(e, CURLOPT_NOPROGRESS, noProgress);
    setHeaderLines(h, r.headers, bodyless, multipart);

    const auto method = methodName(r.method);
    if (multipart) {
        t.mime = curl_mime_init(e);
        for (const auto& part : *payload.parts) {
            curl_mimepart* p = curl_mime_addpart(t.mime);
            curl_mime_name(p, part.name.c_str());
            curl_mime_data(p, reinterpret_cast<const char*>(part.data.data()), part.data.size());
            if (part.fileName) curl_mime_filename(p, part.fileName->c_str());
            if (part.contentType) curl_mime_type(p, part.contentType->c_str());
            if (!part.headers.empty()) {
                curl_slist* list = nullptr;
                for (const auto& entry : part.headers.entries())
                    list = curl_slist_append(list, (entry.name + ": " + entry.value).c_str());
                curl_mime_headers(p, list, 1);
            }
        }
        curl_easy_setopt(e, CURLOPT_MIMEPOST, t.mime);
        if (r.method != HttpMethod::Post) curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, std::string(method).c_str());
    } else if (r.method == HttpMethod::Head) {
        curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
    } else if (r.method == HttpMethod::Get && payload.bytes.empty()) {
        if (!h.plainGetMode) curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
        t.plainGet = true;
    } else {
        // curl reads the bytes where they are, in the shared request, while it sends.
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(payload.bytes.size()));
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, payload.bytes.empty() ? "" : payload.bytes.data());
        if (r.method != HttpMethod::Post) curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, std::string(method).c_str());
    }
    return true;
}

// A handle that sent the same lines last time keeps them (a series of calls to one service
// usually sends the same headers).
void HandlePool::setHeaderLines(EasyHandle& h, const Headers& headers, bool bodyless, bool multipart) {
    if (h.headerList && sameLines(h.headerList, headers, bodyless, multipart)) return;
    curl_slist* headerList = nullptr;
    const auto addLine = [&](std::string_view name, std::string_view separator, std::string_view value) {
        lineBuffer_.assign(name).append(separator).append(value);
        headerList = curl_slist_append(headerList, lineBuffer_.c_str());
    };
    forEachHeaderLine(headers, bodyless, multipart, addLine);
    curl_easy_setopt(h.easy, CURLOPT_HTTPHEADER, headerList);
    if (h.headerList) curl_slist_free_all(h.headerList);
    h.headerList = headerList;
}

void HandlePool::recycle(Exchange& t, bool connectionsChanged) {
    if (t.handle) {
        auto handle = std::move(t.handle);
        handle->exchange = nullptr;
        // A plain GET sets nothing the next exchange does not set again. But when curl finds a
        // reused connection dead and retries on a fresh one, it counts the retry on the handle,
        // across its exchanges, and fails the exchange in which the count reaches a few: only a
        // reset clears it. A retry always closes the dead connection, so a handle whose
        // exchange saw no connection open or close needs no reset.
        if (t.plainGet && !connectionsChanged) {
            handle->plainGetMode = true;
        } else {
            curl_easy_reset(handle->easy);  // curl forgets the header lines too
            curl_slist_free_all(std::exchange(handle->headerList, nullptr));
            configure(*handle);
        }
        idle_.push_back(std::move(handle));
    }
    if (t.mime) curl_mime_free(std::exchange(t.mime, nullptr));
}

}  // namespace qorsdk::http::curl
