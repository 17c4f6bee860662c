#include "qorsdk/core/Wrappers.h"

#include "qorsdk/core/Logger.h"
#include "qorsdk/core/Throwable.h"

namespace qorsdk::detail {

void logUndeliveredFailure(std::exception_ptr failure) noexcept {
    if (!failure) return;
    try {
        Log::e("QorSdk", "An operation failed and its callback cannot take a failure: " + describeFailure(failure));
    } catch (...) {
        // Logging must never take the loop down.
    }
}

}  // namespace qorsdk::detail
