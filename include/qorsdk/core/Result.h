#pragma once
// The standard result: a value (possibly none, as std::optional) or a failure, returned
// instead of raised.
#include <exception>
#include <optional>
#include <utility>
#include <variant>

#include "qorsdk/core/Throwable.h"

namespace qorsdk {

/// The standard null-value failure.
class NullPointerException : public Throwable {
public:
    using Throwable::Throwable;
    std::string typeName() const override { return "NullPointerException"; }
};

template <class T>
class Result {
public:
    static Result success(T value) { return Result(std::in_place_index<0>, std::move(value)); }
    static Result failure(std::exception_ptr failure) { return Result(std::in_place_index<1>, std::move(failure)); }

    bool isSuccess() const noexcept { return content_.index() == 0; }
    bool isFailure() const noexcept { return content_.index() == 1; }

    std::optional<T> getOrNull() const {
        if (isSuccess()) return std::get<0>(content_);
        return std::nullopt;
    }
    const T& getOrThrow() const {
        if (isFailure()) std::rethrow_exception(std::get<1>(content_));
        return std::get<0>(content_);
    }
    std::exception_ptr exceptionOrNull() const noexcept {
        return isFailure() ? std::get<1>(content_) : nullptr;
    }
    /// The failure of a failed result; on a success raises the null-value failure.
    std::exception_ptr exception() const {
        if (isSuccess()) throw NullPointerException(std::string("The result holds no failure"));
        return std::get<1>(content_);
    }

private:
    template <std::size_t I, class... A>
    explicit Result(std::in_place_index_t<I> i, A&&... a) : content_(i, std::forward<A>(a)...) {}
    std::variant<T, std::exception_ptr> content_;
};

}  // namespace qorsdk
