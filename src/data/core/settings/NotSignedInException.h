#pragma once
#include <string>

#include "qorsdk/core/Throwable.h"

namespace qorsdk {

/// Reading the stored session when there is none: nobody signed in on this store, or the
/// session was cleared at sign-out.
class NotSignedInException : public Throwable {
public:
    explicit NotSignedInException(std::string message = "Not signed in: no session is stored")
        : Throwable(std::move(message)) {}
    std::string typeName() const override { return "NotSignedInException"; }
};

}  // namespace qorsdk
