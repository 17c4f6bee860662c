#include "data/core/settings/AuthSettingsImpl.h"

#include <string>

#include "data/core/settings/NotSignedInException.h"
#include "data/core/settings/SettingsKeys.h"
#include "data/core/settings/SettingsValidationException.h"

namespace qorsdk {

namespace keys = settings_keys;

namespace {

// Stored texts end up in request headers; a control character there could start a new
// header line, so such a text is refused before anything is written.
void requireNoControlCharacter(std::string_view field, std::string_view value) {
    for (const char c : value) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            throw SettingsValidationException("The token field " + std::string(field) +
                                              " contains a control character and was not stored");
        }
    }
}

std::string joinWithBlank(std::string first, std::string_view second) {
    first += ' ';
    first += second;
    return first;
}

}  // namespace

AuthSettingsImpl::AuthSettingsImpl(std::shared_ptr<SettingsStore> settings) : settings_(std::move(settings)) {}

AccessTokenLocal AuthSettingsImpl::accessToken() const {
    std::string accessToken = settings_->getString(keys::kAccessToken, "");
    std::string refreshToken = settings_->getString(keys::kRefreshToken, "");
    std::string tokenType = settings_->getString(keys::kTokenType, "");
    const std::string localTokenType = settings_->getString(keys::kLocalTokenType, "");
    const auto kind = accessTokenTypeFromTextIgnoringCase(localTokenType);
    if (!kind) {
        if (localTokenType.empty()) throw NotSignedInException();
        throw NotSignedInException("Not signed in: the stored session has an unknown token kind");
    }
    AccessTokenLocal token;
    token.currentUserToken = std::move(accessToken);
    token.currentUserTokenType = std::move(tokenType);
    token.currentUserRefreshToken = std::move(refreshToken);
    token.localTokenType = *kind;
    token.parentUserToken = settings_->getString(keys::kParentAccessToken, "");
    token.parentUserRefreshToken = settings_->getString(keys::kParentRefreshToken, "");
    token.parentUserTokenType = settings_->getString(keys::kParentTokenType, "");
    return token;
}

std::string AuthSettingsImpl::authorization() const {
    std::string type = settings_->getString(keys::kTokenType, "");
    return joinWithBlank(std::move(type), settings_->getString(keys::kAccessToken, ""));
}

std::string AuthSettingsImpl::currentSubscriberId() const {
    return settings_->getString(keys::kCurrentSubscriberId, "");
}

bool AuthSettingsImpl::isAuthorized() const { return settings_->getBoolean(keys::kIsAuthorized, false); }

std::string AuthSettingsImpl::parentAuthorization() const {
    std::string type = settings_->getString(keys::kParentTokenType, "");
    if (type.empty()) type = settings_->getString(keys::kTokenType, "");
    return joinWithBlank(std::move(type), settings_->getString(keys::kParentAccessToken, ""));
}

std::string AuthSettingsImpl::refreshToken() const { return settings_->getString(keys::kRefreshToken, ""); }

std::string AuthSettingsImpl::token() const { return settings_->getString(keys::kAccessToken, ""); }

void AuthSettingsImpl::setCurrentSubscriberId(std::string_view value) {
    settings_->putString(keys::kCurrentSubscriberId, value);
}

void AuthSettingsImpl::setIsAuthorized(bool value) { settings_->putBoolean(keys::kIsAuthorized, value); }

void AuthSettingsImpl::clear() {
    settings_->remove(keys::kIsAuthorized);
    settings_->remove(keys::kAccessToken);
    settings_->remove(keys::kTokenType);
    settings_->remove(keys::kRefreshToken);
    settings_->remove(keys::kParentAccessToken);
    settings_->remove(keys::kParentRefreshToken);
    settings_->remove(keys::kParentTokenType);
    settings_->remove(keys::kLocalTokenType);
}

void AuthSettingsImpl::updateAccessToken(const AccessTokenLocal& token) {
    requireNoControlCharacter("currentUserToken", token.currentUserToken);
    requireNoControlCharacter("currentUserRefreshToken", token.currentUserRefreshToken);
    requireNoControlCharacter("currentUserTokenType", token.currentUserTokenType);
    requireNoControlCharacter("parentUserToken", token.parentUserToken);
    requireNoControlCharacter("parentUserRefreshToken", token.parentUserRefreshToken);
    requireNoControlCharacter("parentUserTokenType", token.parentUserTokenType);

    settings_->putString(keys::kAccessToken, token.currentUserToken);
    settings_->putString(keys::kRefreshToken, token.currentUserRefreshToken);
    settings_->putString(keys::kTokenType, token.currentUserTokenType);
    settings_->putString(keys::kLocalTokenType, accessTokenTypeText(token.localTokenType));
    settings_->putString(keys::kParentAccessToken, token.parentUserToken);
    settings_->putString(keys::kParentRefreshToken, token.parentUserRefreshToken);
    settings_->putString(keys::kParentTokenType, token.parentUserTokenType);
}

}  // namespace qorsdk
