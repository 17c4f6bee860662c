#pragma once
// A curl easy handle, reused from exchange to exchange, and the per-handle state that goes
// with it: the error buffer, the header lines curl points at, and which options are set now.
#include <curl/curl.h>

#include <chrono>

namespace qorsdk::http::curl {

struct Exchange;
class SpareBodies;

using Clock = std::chrono::steady_clock;

// curl's callbacks get a plain pointer to the handle and reach the exchange it serves from
// there, so the callbacks' data, the error buffer and the options every exchange shares are set
// once per handle (again after a reset).
struct EasyHandle {
    CURL* easy = nullptr;
    Exchange* exchange = nullptr;
    // When the driver last called into curl: the moment data seen in a callback moved.
    const Clock::time_point* actedAt = nullptr;
    // The room of earlier bodies, for large answers.
    SpareBodies* spareBodies = nullptr;
    // The header lines of the latest exchange: curl points at them until they are replaced.
    curl_slist* headerList = nullptr;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    // The largest answer body taken (0: no limit).
    curl_off_t maxBodyBytes = 0;
    // The largest JSON answer body taken (0: the general limit only).
    curl_off_t maxJsonBodyBytes = 0;
    // Per-exchange options as last set, so unchanged ones are not set again (-1: unknown).
    long connectTimeoutMs = -1;
    long noProgress = -1;
    bool plainGetMode = false;  // set up for a plain GET since its last reset

    EasyHandle() = default;
    EasyHandle(const EasyHandle&) = delete;
    EasyHandle& operator=(const EasyHandle&) = delete;
    ~EasyHandle() {
        if (easy) curl_easy_cleanup(easy);
        if (headerList) curl_slist_free_all(headerList);
    }
};

}  // namespace qorsdk::http::curl
