#pragma once
#include <cstdint>
#include <string>

#include "qorsdk/api/account/SealedValue.h"
#include "qorsdk/json/Record.h"

namespace qorsdk {

/// The SSO id named an identity provider: `url` is its sign-in page, exactly as the SSO
/// lookup answered it.
struct SsoAuthStateSsoUrl {
    std::string url{};
    QORSDK_RECORD(SsoAuthStateSsoUrl)
};

/// The SSO id named no identity provider: it was taken as an invitation key and this device
/// is now registered as an SSO client. There is one such value; all copies are equal.
struct SsoAuthStateSsoClientRegistrationSuccessful {
    static const SsoAuthStateSsoClientRegistrationSuccessful& shared() noexcept;

    friend bool operator==(const SsoAuthStateSsoClientRegistrationSuccessful&,
                           const SsoAuthStateSsoClientRegistrationSuccessful&) noexcept {
        return true;
    }
    std::int32_t hashCode() const noexcept;
    std::string toString() const { return "SsoClientRegistrationSuccessful"; }
};

/// The outcome of starting an SSO sign-in.
class SsoAuthState
    : public detail::SealedValue<SsoAuthStateSsoUrl, SsoAuthStateSsoClientRegistrationSuccessful> {
public:
    using SsoUrl = SsoAuthStateSsoUrl;
    using SsoClientRegistrationSuccessful = SsoAuthStateSsoClientRegistrationSuccessful;
    using SealedValue::SealedValue;
};

}  // namespace qorsdk
