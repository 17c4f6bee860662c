#pragma once
// JSON content negotiation: request bodies written and answers read with the client's JSON
// settings.
#include <memory>
#include <utility>

#include "qorsdk/http/HttpClient.h"
#include "qorsdk/json/Record.h"

namespace qorsdk::http {

/// A request body holding `value` written with the client's JSON settings.
template <class T>
JsonBody jsonBody(const T& value) {
    return JsonBody{json::httpClientJson().encode(value)};
}

/// The answer's body read as T with the client's JSON settings.
template <class T>
T bodyAs(const HttpResponse& answer) {
    return json::httpClientJson().decode<T>(answer.bodyText());
}

/// Sends the request and reads the answer's body as T.
template <class T>
Task<T> receive(std::shared_ptr<HttpClient> client, HttpRequestBuilder request) {
    HttpResponse answer = co_await client->execute(std::move(request));
    co_return bodyAs<T>(answer);
}

}  // namespace qorsdk::http
