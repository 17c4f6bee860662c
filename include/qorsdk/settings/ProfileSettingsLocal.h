#pragma once
#include <cstdint>
#include <string>

namespace qorsdk {

/// The signed-in user's user name, full name and e-mail address, as the profile settings keep
/// them in the settings store.
struct ProfileSettingsLocal {
    std::string name;
    std::string fullName;
    std::string email;

    friend bool operator==(const ProfileSettingsLocal&, const ProfileSettingsLocal&) = default;
    std::int32_t hashCode() const noexcept;
    /// "ProfileSettingsLocal(name=..., fullName=..., email=...)".
    std::string toString() const;
};

}  // namespace qorsdk
