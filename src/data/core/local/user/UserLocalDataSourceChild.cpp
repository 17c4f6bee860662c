// The user local data source: dashboard id and feedback settings in the settings store, and
// a child subscriber's records staged in memory until they are moved into the account.
#include <charconv>
#include <optional>
#include <string>
#include <vector>

#include "data/core/local/user/UserLocalDataSourceImpl.h"
#include "db/QorSdkDatabase.h"
#include "db/user/ProfileQueries.h"
#include "qorsdk/core/Logger.h"
#include "qorsdk/core/Result.h"
#include "qorsdk/json/Record.h"

namespace qorsdk {

namespace {
// Goes with the log lines restore() writes for a setting it could not put back.
constexpr std::string_view kTag = "UserLocalDataSource";

// The feedback settings are kept as strict JSON, members equal to their defaults left out.
const json::Json& feedbackJson() { return json::defaultJson(); }

/// A settings-store value as it stood before a change, to put back if the change fails.
struct SavedSetting {
    // Says which of text and flag saveText() or saveFlag() may fill, and so which typed put
    // restore() calls. When that one is absent the kind no longer matters, because the key is
    // removed.
    enum class Kind { Text, Flag };
    // A view that owns no characters. The keys passed here are static constants; a key built in a
    // temporary string would dangle before restore() reads it.
    std::string_view key;
    Kind kind;
    std::optional<std::string> text;  // absent: the key held no text
    std::optional<bool> flag;         // absent: the key held no flag
};

// A read gives its default for an absent key, so two reads with different defaults tell an
// absent key from a stored value.
SavedSetting saveText(const SettingsStore& store, std::string_view key) {
    SavedSetting saved{key, SavedSetting::Kind::Text, std::nullopt, std::nullopt};
    // The two defaults tell three cases apart. An absent key reads "\x01" and then "\x02", so text
    // stays absent. A stored "\x01" reads "\x01" both times, so the second test saves it. A stored
    // "42" differs at once and needs no second read. A stored empty string counts as text too.
    std::string value = store.getString(key, "\x01");
    if (value != "\x01" || store.getString(key, "\x02") != "\x02") saved.text = std::move(value);
    return saved;
}

SavedSetting saveFlag(const SettingsStore& store, std::string_view key) {
    SavedSetting saved{key, SavedSetting::Kind::Flag, std::nullopt, std::nullopt};
    const bool whenFalse = store.getBoolean(key, false);
    // A stored flag reads the same whatever the default, while an absent key reads false and then
    // true. Only equal answers are therefore kept as a stored value.
    if (whenFalse == store.getBoolean(key, true)) saved.flag = whenFalse;
    return saved;
}

// Runs while the migration is handling another exception, so a setting that can't be put back is
// logged instead of thrown. The try block sits inside the loop so that one failed key does not
// stop the ones after it.
void restore(SettingsStore& store, const std::vector<SavedSetting>& saved) noexcept {
    for (const SavedSetting& s : saved) {
        try {
            if (s.kind == SavedSetting::Kind::Text && s.text) {
                store.putString(s.key, *s.text);
            } else if (s.kind == SavedSetting::Kind::Flag && s.flag) {
                store.putBoolean(s.key, *s.flag);
            } else {
                // The key held nothing before the change, so removing it undoes a value that the
                // failed change may have written.
                store.remove(s.key);
            }
        } catch (const std::exception& e) {
            Log::e(kTag, "Could not restore the setting \"" + std::string(s.key) + "\": " + e.what());
        }
    }
}
}  // namespace

// Gives null both for a missing key and for a record of another type, since any_cast on a pointer
// does not throw. T must be the exact type that was stored. The pointer leads into the map:
// staging other keys leaves it valid, but overwriting, erasing or clearing this entry ends it.
template <class T>
const T* UserLocalDataSourceImpl::staged(std::string_view key) const {
    const auto it = childData_->find(std::string(key));
    return it == childData_->end() ? nullptr : std::any_cast<T>(&it->second);
}

// Dashboard id and feedback dashboard settings ---------------------------------------------

std::int32_t UserLocalDataSourceImpl::readDashboardId() const {
    const std::string text = settings_->getString(kDashboardIdKey, "");
    std::int32_t id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    // Both tests are needed. "12x" parses as 12 without an error but stops before the x, while an
    // empty text or "3000000000", too large for 32 bits, sets the error. Each gives 0, so 0 can't
    // be told apart from an id stored as 0.
    if (error != std::errc() || end != text.data() + text.size()) return 0;
    return id;
}

void UserLocalDataSourceImpl::writeUserFeedbackSettings(const FeedbackDashboardSettingsData& settings) {
    // The flag repeats a member of the encoded settings under its own key, so isQuestionOptional()
    // can answer without decoding JSON. Both go into one set of changes to keep them in step.
    settings_->apply(SettingsChanges()
                         .putString(kFeedbackSettingsKey, feedbackJson().encode(settings))
                         .putBoolean(kQuestionOptionalKey, settings.answeringCustomQuestionOptional));
}

Task<std::int32_t> UserLocalDataSourceImpl::getDashboardId() { co_return readDashboardId(); }

Task<void> UserLocalDataSourceImpl::deleteDashboardId() {
    settings_->remove(kDashboardIdKey);
    co_return;
}

Task<bool> UserLocalDataSourceImpl::isQuestionOptional() { co_return settings_->getBoolean(kQuestionOptionalKey, false); }

Task<FeedbackDashboardSettingsData> UserLocalDataSourceImpl::getFeedbackDashboardSettings() {
    const std::string text = settings_->getString(kFeedbackSettingsKey, "");
    // Covers an absent key as well as a stored empty text, neither of which is passed to the
    // decoder.
    if (text.empty()) co_return FeedbackDashboardSettingsData{};
    co_return feedbackJson().decode<FeedbackDashboardSettingsData>(text);
}

Task<void> UserLocalDataSourceImpl::setUserFeedbackDashboardSettings(FeedbackDashboardSettingsData settings) {
    writeUserFeedbackSettings(settings);
    co_return;
}

Task<void> UserLocalDataSourceImpl::deleteFeedbackDashboardSettings() {
    // Removes both keys that writeUserFeedbackSettings() fills. With the flag left behind,
    // isQuestionOptional() would go on answering from deleted settings.
    settings_->apply(SettingsChanges().remove(kFeedbackSettingsKey).remove(kQuestionOptionalKey));
    co_return;
}

Task<void> UserLocalDataSourceImpl::setChildFeedbackDashboardSettings(FeedbackDashboardSettingsData settings) {
    // Written without the separate optional-question flag, which the migration derives when it
    // stores these settings as the user's own.
    settings_->putString(kChildFeedbackSettingsKey, feedbackJson().encode(settings));
    co_return;
}

// Staging -----------------------------------------------------------------------------------

Task<void> UserLocalDataSourceImpl::clearChildData() {
    // Staged child state lives in two places: the records in the map, and the feedback text in the
    // settings store. Clearing one without the other would leave half a child behind.
    childData_->clear();
    settings_->remove(kChildFeedbackSettingsKey);
    co_return;
}

Task<void> UserLocalDataSourceImpl::saveChildUserProfile(UserData user) {
    (*childData_)[std::string(kChildUserProfile)] = std::move(user);
    co_return;
}

Task<void> UserLocalDataSourceImpl::saveChildUserFeatures(FeaturesData features) {
    (*childData_)[std::string(kChildUserFeatures)] = std::move(features);
    co_return;
}

Task<void> UserLocalDataSourceImpl::saveChildUserPermissions(UserPermissionsData permissions) {
    (*childData_)[std::string(kChildUserPermissions)] = std::move(permissions);
    co_return;
}

// The parameter type decides what the std::any holds. The migration asks for std::int32_t, so
// storing a wider integer here would make it find null and skip the dashboard id.
Task<void> UserLocalDataSourceImpl::setChildProfileDashboardId(std::int32_t dashboardId) {
    (*childData_)[std::string(kChildUserDashboardId)] = dashboardId;
    co_return;
}

// Holds a single record, so a second call replaces the first even when it belongs to another
// setup.
Task<void> UserLocalDataSourceImpl::saveChildAppSettings(AppSettingsData settings) {
    (*childData_)[std::string(kChildAppSettings)] = std::move(settings);
    co_return;
}

Task<void> UserLocalDataSourceImpl::saveChildAppConfirmSettings(AppConfirmSettingsData settings) {
    (*childData_)[std::string(kChildAppConfirmSettings)] = std::move(settings);
    co_return;
}

Task<UserData> UserLocalDataSourceImpl::getChildUser() {
    const UserData* user = staged<UserData>(kChildUserProfile);
    if (!user) throw NullPointerException(std::string("No child profile is staged"));
    // Returns a copy; the profile stays staged for the migration.
    co_return *user;
}

Task<void> UserLocalDataSourceImpl::updateChildInvoicesSettings(InvoicesSettingsData settings) {
    const UserData* user = staged<UserData>(kChildUserProfile);
    if (!user) throw NullPointerException(std::string("No child profile is staged"));
    // The staged record is reached through a const pointer, so the change is made on a copy that
    // then replaces the entry. After that assignment the old pointer must not be used.
    UserData updated = *user;
    updated.isMliUser = settings.isMliUser;
    updated.isInvoicesTaxValidation = settings.isTaxValidation;
    (*childData_)[std::string(kChildUserProfile)] = std::move(updated);
    co_return;
}

// The move is all or nothing. Everything that can be refused is checked before anything
// changes: the required records, and the child's feedback text. The table writes and the
// settings-store writes then run inside one transaction; when any of them fails, the
// transaction rolls back and the settings-store keys get their earlier values back. The
// staged records are dropped only once the move has committed.
Task<void> UserLocalDataSourceImpl::migrationChildDataToAccount() {
    // These pointers lead into the map and are used until the transaction ends. Nothing in this
    // function suspends or changes the map before the final erase, which keeps them valid.
    const UserData* profile = staged<UserData>(kChildUserProfile);
    if (!profile) throw NullPointerException(std::string("No child profile is staged"));
    const FeaturesData* features = staged<FeaturesData>(kChildUserFeatures);
    if (!features) throw NullPointerException(std::string("No child feature switches are staged"));
    const UserPermissionsData* permissions = staged<UserPermissionsData>(kChildUserPermissions);
    if (!permissions) throw NullPointerException(std::string("No child permissions are staged"));
    // The dashboard id and the two settings records are optional. A null pointer here means that
    // its write is skipped below and the stored value stays.
    const std::int32_t* dashboardId = staged<std::int32_t>(kChildUserDashboardId);
    const AppSettingsData* appSettings = staged<AppSettingsData>(kChildAppSettings);
    const AppConfirmSettingsData* appConfirmSettings = staged<AppConfirmSettingsData>(kChildAppConfirmSettings);

    const std::string childFeedbackText = settings_->getString(kChildFeedbackSettingsKey, "");
    // With no child text the defaults are used, and the move still writes them over the user's
    // feedback settings.
    const FeedbackDashboardSettingsData feedback =
        childFeedbackText.empty() ? FeedbackDashboardSettingsData{}
                                  : feedbackJson().decode<FeedbackDashboardSettingsData>(childFeedbackText);

    // Mapping before the transaction means that a mapper that throws leaves nothing to undo.
    const ProfileLocal profileRow = userMapper_.mapDataToLocal(*profile);
    const ProfileFeaturesLocal featuresRow = featuresMapper_.mapDataToLocal(*features);
    const ProfilePermissionsLocal permissionsRow = permissionsMapper_.mapDataToLocal(*permissions);

    // Must list every settings key the transaction below writes or removes, and be filled before
    // the first of those writes. A new settings write there needs its own entry here.
    std::vector<SavedSetting> before;
    if (dashboardId) before.push_back(saveText(*settings_, kDashboardIdKey));
    before.push_back(saveText(*settings_, kFeedbackSettingsKey));
    before.push_back(saveFlag(*settings_, kQuestionOptionalKey));
    before.push_back(saveText(*settings_, kChildFeedbackSettingsKey));

    try {
        profileQueries_.transaction([&] {
            replaceUser(profileRow);
            replaceFeatures(featuresRow);
            replacePermissions(permissionsRow);
            // Passing false keeps the rows already stored for other setups, since the child brings
            // just one record.
            if (appSettings) writeAppSettings(std::vector<AppSettingsData>{*appSettings}, false);
            if (appConfirmSettings) writeAppConfirmSettings(std::vector<AppConfirmSettingsData>{*appConfirmSettings}, false);
            // Plain decimal text is what readDashboardId() parses: 42 is stored as "42" and read
            // back as 42.
            if (dashboardId) settings_->putString(kDashboardIdKey, std::to_string(*dashboardId));
            writeUserFeedbackSettings(feedback);
            settings_->remove(kChildFeedbackSettingsKey);
        });
    } catch (...) {
        // The try block encloses the whole transaction call, so a failure at commit, after the
        // settings were written, is undone as well. The staged records are still in the map, so
        // the move can be tried again.
        restore(*settings_, before);
        throw;
    }

    // Erasing an absent key does nothing, so the optional records need no test. The child's
    // feedback text is not listed because the transaction has already removed it.
    for (std::string_view key : {kChildUserProfile, kChildUserFeatures, kChildUserPermissions, kChildUserDashboardId,
                                 kChildAppSettings, kChildAppConfirmSettings}) {
        childData_->erase(std::string(key));
    }
    co_return;
}

}  // namespace qorsdk
