#pragma once
// Which time limit a timed-out request hit. Plain values, not failures: the public time-out
// failure carries one.
#include <cstdint>
#include <exception>
#include <memory>
#include <string>

namespace qorsdk {

class TimeoutCause {
public:
    class HttpRequestTimeout;
    class ConnectTimeout;
    class SocketTimeout;

    virtual ~TimeoutCause() = default;
    virtual std::string toString() const = 0;
    virtual bool equals(const TimeoutCause& other) const noexcept = 0;
    virtual std::int32_t hashCode() const noexcept = 0;

protected:
    TimeoutCause() = default;
    TimeoutCause(const TimeoutCause&) = default;
    TimeoutCause& operator=(const TimeoutCause&) = default;
};

/// The whole request exceeded its time limit. One shared instance.
class TimeoutCause::HttpRequestTimeout final : public TimeoutCause {
public:
    static const std::shared_ptr<const HttpRequestTimeout>& shared();

    /// "TimeoutCause.HttpRequestTimeout": the type's name, it has no fields.
    std::string toString() const override;
    bool equals(const TimeoutCause& other) const noexcept override { return this == &other; }
    std::int32_t hashCode() const noexcept override;

private:
    HttpRequestTimeout() = default;
};

/// Connecting to the server timed out.
class TimeoutCause::ConnectTimeout final : public TimeoutCause {
public:
    explicit ConnectTimeout(std::string message, std::exception_ptr cause = nullptr);

    const std::string& message() const noexcept { return message_; }
    const std::exception_ptr& cause() const noexcept { return cause_; }

    /// ConnectTimeout(message=..., cause=...)
    std::string toString() const override;
    bool equals(const TimeoutCause& other) const noexcept override;
    std::int32_t hashCode() const noexcept override;
    friend bool operator==(const ConnectTimeout& a, const ConnectTimeout& b) noexcept { return a.equals(b); }

private:
    std::string message_;
    std::exception_ptr cause_;
};

/// The connection stopped delivering data in time.
class TimeoutCause::SocketTimeout final : public TimeoutCause {
public:
    explicit SocketTimeout(std::string message, std::exception_ptr cause = nullptr);

    const std::string& message() const noexcept { return message_; }
    const std::exception_ptr& cause() const noexcept { return cause_; }

    /// SocketTimeout(message=..., cause=...)
    std::string toString() const override;
    bool equals(const TimeoutCause& other) const noexcept override;
    std::int32_t hashCode() const noexcept override;
    friend bool operator==(const SocketTimeout& a, const SocketTimeout& b) noexcept { return a.equals(b); }

private:
    std::string message_;
    std::exception_ptr cause_;
};

}  // namespace qorsdk
