#pragma once
// Failures of the arguments an operation was given.
#include "qorsdk/api/exceptions/SdkException.h"

namespace qorsdk {

class ValidationParamsException : public SdkException {
public:
    class EmptyParamsException;

protected:
    ValidationParamsException();
};

/// A mandatory argument was empty.
class ValidationParamsException::EmptyParamsException final : public ValidationParamsException {
    QORSDK_FAILURE_SINGLETON(EmptyParamsException)
};

}  // namespace qorsdk
