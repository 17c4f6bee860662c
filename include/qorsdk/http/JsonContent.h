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

/// Reads the answer's body into `value` with the client's JSON settings (see
/// json::Json::decodeInto), building the tree in the room of `storage`, which gets it back; text
/// after the value other than white space fails. Every failure is a ContentConvertException: one
/// that names the content type when the answer is not JSON content (the reader never runs), or
/// "Illegal input" with the reader's failure as its cause.
template <class T>
void readBodyInto(const HttpResponse& answer, T& value, json::TreeStorage& storage) {
    requireJsonContent(answer);
    try {
        json::httpClientJson().decodeInto(answer.bodyText(), value, storage);
    } catch (...) {
        throw ContentConvertException(std::string("Illegal input"), std::current_exception());
    }
}

/// The same, in the tree room `client` keeps for its answers, so that one large answer after
/// another is read without allocating a tree each time.
template <class T>
void readBodyInto(const HttpResponse& answer, T& value, HttpClient& client) {
    json::TreeStorage storage = client.takeTreeStorage();
    readBodyInto(answer, value, storage);
    client.keepTreeStorage(std::move(storage));
}

/// The answer's body read as T; fails as `readBodyInto` does.
template <class T>
T bodyAs(const HttpResponse& answer) {
    T value{};
    json::TreeStorage storage;
    readBodyInto(answer, value, storage);
    return value;
}

/// The same, in the tree room `client` keeps for its answers.
template <class T>
T bodyAs(const HttpResponse& answer, HttpClient& client) {
    T value{};
    readBodyInto(answer, value, client);
    return value;
}

/// Sends the request and reads the answer's body as T.
template <class T>
Task<T> receive(std::shared_ptr<HttpClient> client, HttpRequestBuilder request) {
    HttpResponse answer = co_await client->execute(std::move(request));
    co_return bodyAs<T>(answer, *client);
}

}  // namespace qorsdk::http
