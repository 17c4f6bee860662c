#pragma once
// The library's exceptions provider: the HTTP engine's transport failure is the one network
// connection error, and its description lists the engine's error values.
#include "qorsdk/providers/ExceptionsProvider.h"

namespace qorsdk {

class ExceptionsProviderImpl final : public ExceptionsProvider {
public:
    /// True exactly for an HttpTransportException, whatever its domain and code.
    bool isNetworkConnectionError(const std::exception_ptr& throwable) const override;
    /// For an HttpTransportException: "HttpTransportException, domain = D, code = C,
    /// helpAnchor = H, localizedDescription = L,localizedFailureReason = R", absent values
    /// written as "null"; for anything else "Unknown connection error".
    std::string getErrorMessage(const std::exception_ptr& throwable) const override;
};

}  // namespace qorsdk
