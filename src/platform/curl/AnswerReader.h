#pragma once
// Collects an answer as curl hands it over: the status line, the header lines and the body's
// bytes, and dates the exchange's activity. curl calls these with the exchange's handle.
#include <cstddef>

#include <curl/curl.h>

namespace qorsdk::http::curl {

struct AnswerReader {
    static size_t onHeader(char* data, size_t size, size_t count, void* handle);
    static size_t onBody(char* data, size_t size, size_t count, void* handle);
    static int onProgress(void* handle, curl_off_t, curl_off_t, curl_off_t, curl_off_t uploaded);
};

}  // namespace qorsdk::http::curl
