#pragma once
// Turns any failure into one of the public failures. Interactors pass every failure they catch
// through a FailureMapper before it leaves the library, so the host only sees the public tree.
#include <exception>

namespace qorsdk {

class FailureMapper {
public:
    virtual ~FailureMapper() = default;

    /// The public failure to report in place of `throwable`. Never fails; singletons come back
    /// as their shared instance, and a cancellation comes back unchanged so that it keeps
    /// cancelling.
    virtual std::exception_ptr map(const std::exception_ptr& throwable) const = 0;
};

}  // namespace qorsdk
