#pragma once
// Abstract base of the failures of the features (sign-in, invoices, site audits, user rules,
// work orders). The host may derive its own failures from it.
#include "qorsdk/api/exceptions/SdkException.h"

namespace qorsdk {

class FeatureException : public SdkException {
protected:
    FeatureException();
    /// For members that carry a message, a wrapped failure or a cause of their own.
    FeatureException(std::optional<std::string> message, std::exception_ptr throwable, std::exception_ptr cause);
};

}  // namespace qorsdk
