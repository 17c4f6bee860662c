/*
 * Keeps either an optional value or a failure in one variant, and every accessor decides by the
 * index of the alternative held. Both factories and both copies go through private constructors
 * that fix that index. The stored failure is an exception pointer, so it can be handed on,
 * compared, printed or raised again without losing its type.
 */
#pragma once
// The outcome of one facade operation: a value (which may be none) or a failure.
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "qorsdk/core/Throwable.h"
#include "qorsdk/core/ValueTraits.h"

namespace qorsdk {

template <class T>
class QoResult {
public:
    /// The failure held by a failed result.
    struct Failure {
        std::exception_ptr exception;

        friend bool operator==(const Failure& a, const Failure& b) noexcept {
            return failuresEqual(a.exception, b.exception);
        }
        std::int32_t hashCode() const noexcept { return failureHash(exception); }
        std::string toString() const { return "Failure(exception=" + describeFailure(exception) + ")"; }
    };

    /// Companion: a result holding `value` (none allowed).
    static QoResult success(std::optional<T> value) { return QoResult(std::move(value)); }
    /// Companion: a result holding the given failure, unchanged.
    static QoResult failure(std::exception_ptr failure) { return QoResult(Failure{std::move(failure)}); }

    bool isSuccess() const noexcept { return value_.index() == 0; }
    bool isFailure() const noexcept { return value_.index() == 1; }

    // Gives none both for a failure and for a success that holds none; `isSuccess` tells them
    // apart.
    std::optional<T> getOrNull() const { return isSuccess() ? std::get<0>(value_) : std::nullopt; }
    std::exception_ptr exceptionOrNull() const noexcept {
        return isFailure() ? std::get<1>(value_).exception : nullptr;
    }
    // The default replaces a failure only: a success holding none still returns none.
    std::optional<T> getOrDefault(std::optional<T> defaultValue) const {
        return isSuccess() ? std::get<0>(value_) : std::move(defaultValue);
    }
    /// The value of a success; for a failure raises the held failure itself.
    std::optional<T> getOrThrow() const {
        // Rethrowing requires a non-null pointer, and `failure` stores what it is given without
        // checking.
        if (isFailure()) std::rethrow_exception(std::get<1>(value_).exception);
        return std::get<0>(value_);
    }

    // Runs `action` before returning; it receives the optional itself, which may be empty.
    // Returning this result lets calls be chained.
    template <class F>
    const QoResult& onSuccess(F&& action) const {
        if (isSuccess()) action(std::get<0>(value_));
        return *this;
    }
    template <class F>
    const QoResult& onFailure(F&& action) const {
        if (isFailure()) action(std::get<1>(value_).exception);
        return *this;
    }

    // The current content is ignored, so copying a failure with a value yields a success.
    QoResult copy(std::optional<T> value) const { return QoResult(std::move(value)); }
    QoResult copy(Failure failure) const { return QoResult(std::move(failure)); }

    friend bool operator==(const QoResult& a, const QoResult& b) {
        // Differing cases are settled here, so the `std::get` calls below cannot throw.
        if (a.value_.index() != b.value_.index()) return false;
        if (a.isSuccess()) return std::get<0>(a.value_) == std::get<0>(b.value_);
        return std::get<1>(a.value_) == std::get<1>(b.value_);
    }
    std::int32_t hashCode() const noexcept {
        return isSuccess() ? hashOf(std::get<0>(value_)) : std::get<1>(value_).hashCode();
    }
    std::string toString() const {
        // A failure nests its own form, as in
        // "QoResult(value=Failure(exception=NoSuchElementException: Flow is empty.))".
        return "QoResult(value=" + (isSuccess() ? textOf(std::get<0>(value_)) : std::get<1>(value_).toString()) + ")";
    }

private:
    explicit QoResult(std::optional<T> value) : value_(std::in_place_index<0>, std::move(value)) {}
    explicit QoResult(Failure failure) : value_(std::in_place_index<1>, std::move(failure)) {}

    // The order of the alternatives matters: index 0 means success and 1 failure throughout.
    std::variant<std::optional<T>, Failure> value_;
};

}  // namespace qorsdk
