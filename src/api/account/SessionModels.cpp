// Field tables of the public session models.
#include "qorsdk/api/account/ConfigurationBaseUrlsParams.h"
#include "qorsdk/api/account/ConfigurationMigrationParams.h"
#include "qorsdk/api/account/QorSdkToken.h"
#include "qorsdk/api/account/SsoAuthState.h"

namespace qorsdk {

namespace j = json;
// Relies on a local alias T in the function using it. The text comes from the member's own
// spelling, so F(url) passes "url" and renaming the member also changes the name in the table.
#define F(member) j::plain(&T::member, #member)

const j::RecordInfo& SsoAuthStateSsoUrl::jsonRecord() {
    using T = SsoAuthStateSsoUrl;
    // The table is built on the first call, and C++ guarantees that happens once even when threads
    // race; later calls return the same object.
    static const auto info = j::record<T>("com.velmora.qorsdk.api.features.auth.SsoAuthState.SsoUrl",
        F(url));
    return info;
}

const SsoAuthStateSsoClientRegistrationSuccessful& SsoAuthStateSsoClientRegistrationSuccessful::shared() noexcept {
    // Callers share one instance created on first use.
    static const SsoAuthStateSsoClientRegistrationSuccessful instance;
    return instance;
}

std::int32_t SsoAuthStateSsoClientRegistrationSuccessful::hashCode() const noexcept {
    // Hashes a fixed text, so each instance yields the same value.
    return hashText("SsoClientRegistrationSuccessful");
}

const j::RecordInfo& ConfigurationMigrationParams::jsonRecord() {
    using T = ConfigurationMigrationParams;
    // The two token values are wrapped as redacted while the token type stays plain. F alone marks
    // a field as plain, so a new secret member needs the wrapper too.
    static const auto info =
        j::record<T>("com.velmora.qorsdk.api.features.migration.ConfigurationMigrationParams",
        F(migrationType),
        j::redacted(F(token)),
        F(tokenType),
        j::redacted(F(refreshToken)),
        F(defaultSubscribeId));
    return info;
}

const j::RecordInfo& QorSdkToken::jsonRecord() {
    using T = QorSdkToken;
    // Both members are redacted here, leaving no plain field in this table.
    static const auto info = j::record<T>("com.velmora.qorsdk.api.features.token.QorSdkToken",
        j::redacted(F(token)),
        j::redacted(F(authorization)));
    return info;
}

const j::RecordInfo& ConfigurationBaseUrlsParams::jsonRecord() {
    using T = ConfigurationBaseUrlsParams;
    static const auto info = j::record<T>("com.velmora.qorsdk.api.features.tools.ConfigurationBaseUrlsParams",
        F(qoUnAuthorizedUrl),
        F(qoAuthorizationUrl),
        F(qoAuthorizedUrl),
        F(jwtAuthorizationUrl));
    return info;
}

#undef F

}  // namespace qorsdk
