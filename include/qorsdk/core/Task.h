#pragma once
// A suspending operation that yields a T: one Asio coroutine, run on the main loop.
#include <boost/asio/awaitable.hpp>
#include <boost/asio/use_awaitable.hpp>

#include "qorsdk/core/Unit.h"

namespace qorsdk {

template <class T = void>
using Task = boost::asio::awaitable<T>;

}  // namespace qorsdk
