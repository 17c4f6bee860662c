#pragma once
// An absolute address taken apart the way the HTTP stack compares addresses: scheme and host
// in lower case, the port filled in with the scheme's default, and the encoded path.
#include <optional>
#include <string>
#include <string_view>

namespace qorsdk::http {

struct Address {
    std::string scheme;
    std::string host;
    std::string port;
    std::string path;

    /// Same scheme, host and port.
    bool sameOrigin(const Address& other) const noexcept {
        return scheme == other.scheme && host == other.host && port == other.port;
    }
};

/// The parts of an absolute address with a host; none for anything else.
std::optional<Address> parseAddress(std::string_view text);

/// ASCII lower case.
std::string lowerCase(std::string_view text);

}  // namespace qorsdk::http
