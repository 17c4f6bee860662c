#include "qorsdk/core/Spawn.h"

#include "qorsdk/core/Logger.h"
#include "qorsdk/core/Throwable.h"

namespace qorsdk {

void logEscapedFailure(std::exception_ptr failure) noexcept {
    if (!failure || isCancellation(failure)) return;
    try {
        Log::e("QorSdk", "A task ended with an unhandled failure: " + describeFailure(failure));
    } catch (...) {
        // Logging must never take the loop down.
    }
}

}  // namespace qorsdk
