#pragma once
// The body with which a device registers itself as an SSO client ("/sso/clients/register").
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

/// The three keys are required and always written, in this order. The client identifier is
/// the device id, which also signs the device in, so it is kept out of the text form.
struct SsoClientRegisterRemoteParams {
    /// "InvitationKey": the SSO id the host gave.
    std::string invitationKey{};
    /// "ClientIdentifier": the device id.
    std::string clientIdentifier{};
    /// "ClientDescription": the host's device description.
    std::string clientDescription{};
    QORSDK_RECORD(SsoClientRegisterRemoteParams)
};

}  // namespace qorsdk::remote
