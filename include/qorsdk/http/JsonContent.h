#pragma once
// JSON content negotiation: request bodies written and answers read with the client's JSON
// settings.
#include <memory>
#include <utility>

#include "qorsdk/http/ContentConvertException.h"
#include "qorsdk/http/HttpClient.h"
#include "qorsdk/json/Record.h"

namespace qorsdk::http {

/// A request body holding `value` written with the client's JSON settings.
template <class T>
JsonBody jsonBody(const T& value) {
    return JsonBody{json::httpClientJson().encode(value)};
}

/// Raises ContentConvertException, naming the answer's content type, unless the answer is
/// JSON content.
void requireJsonContent(const HttpResponse& answer);

/// The answer's body read as T with the client's JSON settings; text after the value other than
/// white space fails. Every failure is a ContentConvertException: one that names the content
/// type when the answer is not JSON content (the reader never runs), or "Illegal input" with
/// the reader's failure as its cause.
template <class T>
T bodyAs(const HttpResponse& answer) {
    requireJsonContent(answer);
    try {
        return json::httpClientJson().decode<T>(answer.bodyText());
    } catch (...) {
        throw ContentConvertException(std::string("Illegal input"), std::current_exception());
    }
}

/// Sends the request and reads the answer's body as T.
template <class T>
Task<T> receive(std::shared_ptr<HttpClient> client, HttpRequestBuilder request) {
    HttpResponse answer = co_await client->execute(std::move(request));
    co_return bodyAs<T>(answer);
}

}  // namespace qorsdk::http
