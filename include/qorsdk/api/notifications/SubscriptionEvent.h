#pragma once
// What has to happen to one subscription when the host changes its settings.
#include <cstdint>
#include <string>
#include <string_view>

namespace qorsdk {

/// A closed family of three singletons without members: `Subscribe`, `Update` (unsubscribe,
/// then subscribe) and `Delete`. Each exists once (`shared()`); events compare by identity.
class SubscriptionEvent {
public:
    class Subscribe;
    class Update;
    class Delete;

    SubscriptionEvent(const SubscriptionEvent&) = delete;
    SubscriptionEvent& operator=(const SubscriptionEvent&) = delete;

    /// "Subscribe", "Update" or "Delete".
    std::string_view name() const noexcept { return name_; }
    std::string toString() const { return std::string(name_); }
    std::int32_t hashCode() const noexcept;
    friend bool operator==(const SubscriptionEvent& a, const SubscriptionEvent& b) noexcept { return &a == &b; }

protected:
    explicit constexpr SubscriptionEvent(std::string_view name) noexcept : name_(name) {}
    ~SubscriptionEvent() = default;

private:
    std::string_view name_;
};

class SubscriptionEvent::Subscribe final : public SubscriptionEvent {
public:
    static const Subscribe& shared() noexcept;

private:
    constexpr Subscribe() noexcept : SubscriptionEvent("Subscribe") {}
};

class SubscriptionEvent::Update final : public SubscriptionEvent {
public:
    static const Update& shared() noexcept;

private:
    constexpr Update() noexcept : SubscriptionEvent("Update") {}
};

class SubscriptionEvent::Delete final : public SubscriptionEvent {
public:
    static const Delete& shared() noexcept;

private:
    constexpr Delete() noexcept : SubscriptionEvent("Delete") {}
};

}  // namespace qorsdk
