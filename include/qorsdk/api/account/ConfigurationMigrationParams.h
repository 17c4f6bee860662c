#pragma once
#include <cstdint>
#include <string>

#include "qorsdk/api/account/MigrationTokenTypeParams.h"
#include "qorsdk/json/Record.h"

namespace qorsdk {

/// A session handed over by the host. The two tokens never appear in the text form.
struct ConfigurationMigrationParams {
    MigrationTokenTypeParams migrationType = MigrationTokenTypeParams::ACCESS_TOKEN;
    std::string token{};
    std::string tokenType{};  // precedes the access token in the authorization header
    std::string refreshToken{};
    std::int32_t defaultSubscribeId = 0;  // the subscriber whose account is loaded afterwards
    QORSDK_RECORD(ConfigurationMigrationParams)
};

}  // namespace qorsdk
