#pragma once
// Classifies and describes transport failures for the HTTP failure mapping. The library's own
// implementation is built by the entry object; a host that builds the root object itself
// passes its own.
#include <exception>
#include <string>

namespace qorsdk {

class ExceptionsProvider {
public:
    virtual ~ExceptionsProvider() = default;

    /// True when `throwable` is a failed transfer of the HTTP engine. Never fails.
    virtual bool isNetworkConnectionError(const std::exception_ptr& throwable) const = 0;
    /// A description of `throwable` as the reason of a connection failure. Never fails.
    virtual std::string getErrorMessage(const std::exception_ptr& throwable) const = 0;
};

}  // namespace qorsdk
