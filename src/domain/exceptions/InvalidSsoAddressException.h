#pragma once
#include <string>

#include "qorsdk/core/Throwable.h"

namespace qorsdk {

/// The SSO lookup answered with a sign-in page address that is not an absolute https address;
/// such an address is never handed to the host. The message never shows the address.
class InvalidSsoAddressException : public Throwable {
public:
    InvalidSsoAddressException()
        : Throwable(std::string("The SSO sign-in page address of the service is not a valid https address")) {}
    std::string typeName() const override { return "InvalidSsoAddressException"; }
};

}  // namespace qorsdk
