#pragma once
// A suspending operation that yields a T: one Asio coroutine, run on the main loop.
#include <boost/asio/awaitable.hpp>
#include <boost/asio/use_awaitable.hpp>

namespace qorsdk {

template <class T = void>
using Task = boost::asio::awaitable<T>;

/// The value of an operation that yields nothing.
struct Unit {
    friend bool operator==(Unit, Unit) { return true; }
};

}  // namespace qorsdk
