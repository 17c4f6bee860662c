#pragma once
#include "qorsdk/core/ValueTraits.h"

namespace qorsdk {

/// The kind of a session token handed over by the host.
enum class MigrationTokenTypeParams {
    ACCESS_TOKEN,  // becomes the session's only token
    JWT_TOKEN,     // becomes the session's current token and its parent token
};

inline const auto& enumNames(MigrationTokenTypeParams) {
    static constexpr EnumName<MigrationTokenTypeParams> names[] = {
        {MigrationTokenTypeParams::ACCESS_TOKEN, "ACCESS_TOKEN"},
        {MigrationTokenTypeParams::JWT_TOKEN, "JWT_TOKEN"},
    };
    return names;
}

}  // namespace qorsdk
