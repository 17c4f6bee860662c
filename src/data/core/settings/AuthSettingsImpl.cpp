/*
 * Keeps the signed-in session, its tokens, the authorized flag and the current subscriber id in a
 * key-value settings store. Nothing is cached: each getter reads the store again, so it sees what
 * was written last. Changes to several keys are gathered in one SettingsChanges and applied
 * together, and token texts are checked before that, so a refused token changes nothing. Starting,
 * switching and clearing a session also raise a stored generation number, by which others can
 * notice that the account has changed.
 */
#include "data/core/settings/AuthSettingsImpl.h"

#include <charconv>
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
        // Plain char may be signed. Without the cast a UTF-8 byte such as 0xC3 could become -61,
        // fall below 0x20 and be refused as a control character.
        const auto byte = static_cast<unsigned char>(c);
        // Refuses 0 to 31, which includes tab, carriage return and line feed, and 127. The blank,
        // 0x20, is the first value allowed.
        if (byte < 0x20 || byte == 0x7F) {
            // The message names the field but leaves out its text, so the token does not end up in
            // logs.
            throw SettingsValidationException("The token field " + std::string(field) +
                                              " contains a control character and was not stored");
        }
    }
}

// The stored generation; a missing or unreadable value counts as 0.
std::uint64_t readGeneration(const SettingsStore& settings) {
    const std::string text = settings.getString(keys::kAccountGeneration, "");
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both tests are needed: from_chars reports no error for "12x" but stops at the x, so the end
    // has to be compared too. "12" gives 12, while "12x", an empty text and a number too large for
    // 64 bits give 0.
    if (error != std::errc() || end != text.data() + text.size()) return 0;
    return value;
}

// "Bearer" and "abc" give "Bearer abc". The blank is added whatever the parts hold, so two empty
// parts give a single blank and not an empty text.
std::string joinWithBlank(std::string first, std::string_view second) {
    first += ' ';
    first += second;
    return first;
}

}  // namespace

AuthSettingsImpl::AuthSettingsImpl(std::shared_ptr<SettingsStore> settings) : settings_(std::move(settings)) {}

// The stored token kind alone decides whether there is a session. Without a readable kind this
// throws NotSignedInException; the other texts are passed on as they are stored.
AccessTokenLocal AuthSettingsImpl::accessToken() const {
    std::string accessToken = settings_->getString(keys::kAccessToken, "");
    std::string refreshToken = settings_->getString(keys::kRefreshToken, "");
    std::string tokenType = settings_->getString(keys::kTokenType, "");
    const std::string localTokenType = settings_->getString(keys::kLocalTokenType, "");
    const auto kind = accessTokenTypeFromTextIgnoringCase(localTokenType);
    if (!kind) {
        // An empty kind means that no session is stored. Any other text that is not recognised
        // gets its own message, so the two cases can be told apart.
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

// Does not look at the token kind, so unlike accessToken it does not throw NotSignedInException
// when there is no session.
std::string AuthSettingsImpl::authorization() const {
    std::string type = settings_->getString(keys::kTokenType, "");
    return joinWithBlank(std::move(type), settings_->getString(keys::kAccessToken, ""));
}

std::string AuthSettingsImpl::currentSubscriberId() const {
    return settings_->getString(keys::kCurrentSubscriberId, "");
}

// A flag of its own, not worked out from the tokens: a session can be stored while this is still
// false.
bool AuthSettingsImpl::isAuthorized() const { return settings_->getBoolean(keys::kIsAuthorized, false); }

std::string AuthSettingsImpl::parentAuthorization() const {
    std::string type = settings_->getString(keys::kParentTokenType, "");
    // A parent token stored without a type borrows the type of the user's own token, so the header
    // value still begins with one.
    if (type.empty()) type = settings_->getString(keys::kTokenType, "");
    return joinWithBlank(std::move(type), settings_->getString(keys::kParentAccessToken, ""));
}

std::string AuthSettingsImpl::refreshToken() const { return settings_->getString(keys::kRefreshToken, ""); }

std::string AuthSettingsImpl::token() const { return settings_->getString(keys::kAccessToken, ""); }

// Writes this one key and leaves the generation alone; switchSession is the way to change the
// subscriber together with the tokens.
void AuthSettingsImpl::setCurrentSubscriberId(std::string_view value) {
    settings_->putString(keys::kCurrentSubscriberId, value);
}

void AuthSettingsImpl::setIsAuthorized(bool value) { settings_->putBoolean(keys::kIsAuthorized, value); }

std::uint64_t AuthSettingsImpl::accountGeneration() const { return readGeneration(*settings_); }

// The group ends with the raised generation, so that the group's other keys and the new
// generation are stored together.
void AuthSettingsImpl::writeRaisingGeneration(SettingsChanges& changes) {
    // A stored "7" becomes "8", and with nothing stored the first value is "1". The removal lists
    // do not name this key, so clearing a session raises the count instead of starting it again.
    changes.putString(keys::kAccountGeneration, std::to_string(readGeneration(*settings_) + 1));
    settings_->apply(changes);
}

// The check comes first, so when it throws, the earlier session is still stored in full.
void AuthSettingsImpl::startSession(const AccessTokenLocal& token) {
    requireStorable(token);
    SettingsChanges changes;
    // The token keys are removed here and put again below, so the removals have to be recorded
    // first for the new values to stand.
    removeAccountKeys(changes);
    // A new session starts out not authorized; setIsAuthorized has to be called to change that.
    changes.putBoolean(keys::kIsAuthorized, false);
    addTokens(changes, token);
    writeRaisingGeneration(changes);
}

// Replaces tokens and subscriber in one group, so a reader does not find the new token stored with
// the old subscriber. The authorized flag, the names and the feedback settings stay as they were.
void AuthSettingsImpl::switchSession(const AccessTokenLocal& token, std::string_view subscriberId) {
    requireStorable(token);
    SettingsChanges changes;
    addTokens(changes, token);
    changes.putString(keys::kCurrentSubscriberId, subscriberId);
    writeRaisingGeneration(changes);
}

// Ends the session but keeps the user's names, the dashboard id and the feedback settings;
// clearAccount removes those as well.
void AuthSettingsImpl::clear() {
    SettingsChanges changes;
    removeSessionKeys(changes);
    writeRaisingGeneration(changes);
}

void AuthSettingsImpl::clearAccount() {
    SettingsChanges changes;
    removeAccountKeys(changes);
    writeRaisingGeneration(changes);
}

// Leaves the generation as it is, so new tokens for the same account do not look like a change of
// account.
void AuthSettingsImpl::updateAccessToken(const AccessTokenLocal& token) {
    requireStorable(token);
    SettingsChanges changes;
    addTokens(changes, token);
    settings_->apply(changes);
}

// Throws at the first bad field. The token kind is not checked, because it is written from an enum
// value and not from outside text.
void AuthSettingsImpl::requireStorable(const AccessTokenLocal& token) {
    requireNoControlCharacter("currentUserToken", token.currentUserToken);
    requireNoControlCharacter("currentUserRefreshToken", token.currentUserRefreshToken);
    requireNoControlCharacter("currentUserTokenType", token.currentUserTokenType);
    requireNoControlCharacter("parentUserToken", token.parentUserToken);
    requireNoControlCharacter("parentUserRefreshToken", token.parentUserRefreshToken);
    requireNoControlCharacter("parentUserTokenType", token.parentUserTokenType);
}

// Writes all seven keys whatever they hold. A token without parent fields therefore overwrites the
// parent tokens of the session before, which would otherwise linger.
void AuthSettingsImpl::addTokens(SettingsChanges& changes, const AccessTokenLocal& token) {
    changes.putString(keys::kAccessToken, token.currentUserToken)
        .putString(keys::kRefreshToken, token.currentUserRefreshToken)
        .putString(keys::kTokenType, token.currentUserTokenType)
        .putString(keys::kLocalTokenType, accessTokenTypeText(token.localTokenType))
        .putString(keys::kParentAccessToken, token.parentUserToken)
        .putString(keys::kParentRefreshToken, token.parentUserRefreshToken)
        .putString(keys::kParentTokenType, token.parentUserTokenType);
}

// Removing the local token kind is what makes accessToken report that nobody is signed in. A new
// session key has to be added here too, or it outlives the session.
void AuthSettingsImpl::removeSessionKeys(SettingsChanges& changes) {
    changes.remove(keys::kIsAuthorized)
        .remove(keys::kAccessToken)
        .remove(keys::kTokenType)
        .remove(keys::kRefreshToken)
        .remove(keys::kParentAccessToken)
        .remove(keys::kParentRefreshToken)
        .remove(keys::kParentTokenType)
        .remove(keys::kLocalTokenType);
}

void AuthSettingsImpl::removeAccountKeys(SettingsChanges& changes) {
    removeSessionKeys(changes);
    changes.remove(keys::kName)
        .remove(keys::kFullName)
        .remove(keys::kEmail)
        .remove(keys::kDashboardId)
        .remove(keys::kFeedbackSettings)
        .remove(keys::kQuestionOptional)
        .remove(keys::kChildFeedbackSettings);
}

}  // namespace qorsdk
