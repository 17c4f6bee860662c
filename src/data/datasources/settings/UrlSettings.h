#pragma once
// The four service base addresses that the host sets. A typed view of the settings store.
#include <string>
#include <string_view>

namespace qorsdk {

/// Each address is kept under the key of its own name and reads as the empty text when never
/// set. Every call reads or writes the store at once; nothing is cached.
///
/// A setter stores the text unchanged (no trimming, no trailing-slash handling) once it has
/// passed requireValidBaseUrl; a refused text raises SettingsValidationException and nothing
/// is stored.
class UrlSettings {
public:
    virtual ~UrlSettings() = default;

    virtual std::string jwtAuthorizationUrl() const = 0;
    virtual std::string qoAuthorizationUrl() const = 0;
    virtual std::string qoAuthorizedUrl() const = 0;
    virtual std::string qoUnAuthorizedUrl() const = 0;

    virtual void setJwtAuthorizationUrl(std::string_view value) = 0;
    virtual void setQoAuthorizationUrl(std::string_view value) = 0;
    virtual void setQoAuthorizedUrl(std::string_view value) = 0;
    virtual void setQoUnAuthorizedUrl(std::string_view value) = 0;
};

/// Checks a base address before it is stored: an absolute address with a host, scheme https
/// (plain http only for the loopback hosts 127.0.0.0/8, ::1 and localhost), no query and no
/// fragment. Raises SettingsValidationException naming `setting` otherwise. Callers that set
/// several addresses together can check all of them first so that none is stored when one
/// is refused.
void requireValidBaseUrl(std::string_view setting, std::string_view value);

}  // namespace qorsdk
