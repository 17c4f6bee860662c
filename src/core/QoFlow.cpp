#include "qorsdk/core/QoFlow.h"

#include <boost/asio/post.hpp>

namespace qorsdk::detail {

void WatchHandle::close() {
    if (closed_.exchange(true, std::memory_order_acq_rel)) return;
    // The signal belongs to the loop thread; emit it there.
    boost::asio::post(MainLoop::instance().executor(), [self = shared_from_this()] {
        self->signal_.emit(boost::asio::cancellation_type::terminal);
    });
}

}  // namespace qorsdk::detail
