#pragma once
#include <cstdint>
#include <exception>
#include <optional>
#include <string>

namespace qorsdk {

/// Base of the library's failure types. A failure has an optional message and an optional
/// cause, a text form, and an equality and hash that are identity unless a failure type
/// declares value semantics of its own.
class Throwable : public std::exception {
public:
    explicit Throwable(std::optional<std::string> message = std::nullopt,
                       std::exception_ptr cause = nullptr);

    const char* what() const noexcept override;
    const std::optional<std::string>& message() const noexcept { return message_; }
    const std::exception_ptr& cause() const noexcept { return cause_; }

    /// The type name as the text form shows it ("AuthException.UserIdException.AccountLocked").
    virtual std::string typeName() const;
    /// "TypeName: message", or "TypeName" without a message.
    virtual std::string toString() const;
    /// Identity unless overridden.
    virtual bool equals(const std::exception& other) const noexcept;
    virtual std::int32_t hashCode() const noexcept;

private:
    std::optional<std::string> message_;
    std::exception_ptr cause_;
};

/// Raised at a suspension point of a task whose job was cancelled.
class CancellationException : public Throwable {
public:
    explicit CancellationException(std::string message = "Task was cancelled")
        : Throwable(std::move(message)) {}
    std::string typeName() const override { return "CancellationException"; }
};

/// A stream or collection that has no element where one was required.
class NoSuchElementException : public Throwable {
public:
    using Throwable::Throwable;
    std::string typeName() const override { return "NoSuchElementException"; }
};

/// An argument or a looked-up value that an operation requires is missing or wrong.
class IllegalArgumentException : public Throwable {
public:
    using Throwable::Throwable;
    std::string typeName() const override { return "IllegalArgumentException"; }
};

/// True for our cancellation failure and for Asio's aborted-operation error.
bool isCancellation(const std::exception_ptr& failure) noexcept;

/// Text form of any failure: a Throwable's own form, otherwise the type and what().
std::string describeFailure(const std::exception_ptr& failure);
/// Value equality of failures where the type defines it, identity otherwise.
bool failuresEqual(const std::exception_ptr& a, const std::exception_ptr& b) noexcept;
std::int32_t failureHash(const std::exception_ptr& failure) noexcept;

}  // namespace qorsdk
