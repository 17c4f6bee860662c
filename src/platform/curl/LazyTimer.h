#pragma once
// A loop timer kept lazily: set again only for a moment earlier than the one it is set for,
// and cancelled only when nothing needs it. Each setting has its round: a wait that ran out
// just as the timer was set again or cancelled belongs to an older round and does nothing.
#include <cstdint>
#include <optional>

#include <boost/asio/steady_timer.hpp>

#include "platform/curl/EasyHandle.h"

namespace qorsdk::http::curl {

class LazyTimer {
public:
    // The timer lives on the loop of `executor`; until then, setting it does nothing.
    void bind(const boost::asio::any_io_executor& executor) { timer_.emplace(executor); }
    bool bound() const noexcept { return timer_.has_value(); }

    // Sets the timer for `when` unless it is set for an earlier moment; `onExpiry` runs when
    // the setting in force runs out. `onExpiry` must keep the timer's owner alive.
    template <class OnExpiry>
    void setFor(Clock::time_point when, OnExpiry onExpiry) {
        if (!timer_ || (armed_ && at_ <= when)) return;
        armed_ = true;
        at_ = when;
        timer_->expires_at(when);
        timer_->async_wait([this, round = ++round_, onExpiry = std::move(onExpiry)](boost::system::error_code ec) mutable {
            // Replaced by an earlier moment or cancelled (even after it ran out): not ours.
            if (ec || round != round_) return;
            armed_ = false;
            onExpiry();
        });
    }

    void cancel() {
        if (!armed_) return;
        armed_ = false;
        ++round_;
        timer_->cancel();
    }

private:
    std::optional<boost::asio::steady_timer> timer_;
    Clock::time_point at_;
    bool armed_ = false;
    std::uint64_t round_ = 0;
};

}  // namespace qorsdk::http::curl
