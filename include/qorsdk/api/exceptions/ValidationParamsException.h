#pragma once
// Failures of the arguments an operation was given.
#include "qorsdk/api/exceptions/SdkException.h"

namespace qorsdk {

class ValidationParamsException : public SdkException {
public:
    class EmptyParamsException;
    class UnknownSubscriberIdException;

protected:
    ValidationParamsException();
};

/// A mandatory argument was empty.
class ValidationParamsException::EmptyParamsException final : public ValidationParamsException {
    QORSDK_FAILURE_SINGLETON(EmptyParamsException)
};

/// The subscriber id names none of the stored subsidiaries of the signed-in account.
class ValidationParamsException::UnknownSubscriberIdException final : public ValidationParamsException {
    QORSDK_FAILURE_SINGLETON(UnknownSubscriberIdException)
};

}  // namespace qorsdk
