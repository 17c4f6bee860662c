#pragma once
// The mapping through which every remote data source rethrows its failures: failures of the
// HTTP client become the network layer's own failures; everything else passes unchanged.
//
//   try { ... } catch (...) { std::rethrow_exception(mapper.map(std::current_exception())); }
//
// The mapping does not suspend: a response failure already holds its complete body, and a
// synchronous mapping can be used inside a catch handler, where a coroutine cannot co_await.
#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "data/core/remote/errors/ErrorCodeMapper.h"
#include "qorsdk/providers/ExceptionsProvider.h"

namespace qorsdk {

class HttpExceptionMapper {
public:
    HttpExceptionMapper(std::shared_ptr<const ErrorCodeMapper> errorCodeMapper,
                        std::shared_ptr<const ExceptionsProvider> exceptionsProvider);

    /// The failure to raise in place of `throwable`, tested in this order:
    /// 1. ClientRequestException: the answer's error body or "error-code" header as a
    ///    `Response`; without either a `Response` with the header code (or 0), no codes and the
    ///    failure's message, or the body's first line when that message is empty.
    /// 2. ServerResponseException: a `ServerError` with the status, the header code and the
    ///    error body's message, or the failure's own message without one.
    /// 3. `Response` and 4. `Unauthorized` of the network layer: unchanged.
    /// 5.-7. request, connect and socket time-outs: a `Timeout` with the matching cause.
    /// 8. what the exceptions provider calls a network connection error: a `NetworkConnection`
    ///    with the provider's description.
    /// 9. anything else (public failures, redirects, cancellation, ...): unchanged.
    std::exception_ptr map(const std::exception_ptr& throwable) const;

    /// As `map(throwable)`, except that a `Response` given here gets `extraInfo` attached when
    /// `extraInfo` is a non-empty text. A `Response` made by the mapping gets none.
    std::exception_ptr map(const std::exception_ptr& throwable, const std::optional<std::string>& extraInfo) const;

private:
    std::shared_ptr<const ErrorCodeMapper> errorCodeMapper_;
    std::shared_ptr<const ExceptionsProvider> exceptionsProvider_;
};

}  // namespace qorsdk
