// Queries of the application, confirmation and note settings tables.
#include "db/user/AppConfirmSettingsQueries.h"
#include "db/user/AppSettingsQueries.h"
#include "db/user/NoteSettingsQueries.h"

namespace qorsdk {

// Application settings ------------------------------------------------------------------

AppSettingsLocal AppSettingsQueries::readRow(const Row& row) {
    // The cursor hands out columns from left to right, so the reads below must stay in the order
    // of QORSDK_APP_SETTINGS_COLUMNS. For example, isHidePriority is the seventh read and
    // daysOfHistoryToDisplay the eighth; swapping them would read each from the other's column.
    RowCursor c(row);
    AppSettingsLocal r;
    r.id = c.int32();
    r.isAssetFirstWorkOrderCreation = c.flag();
    r.isTurnOffDescription = c.flag();
    r.isEnableLocationNotes = c.flag();
    r.isShowPrivateStoreNotes = c.flag();
    r.isAlwaysShowLocationNotes = c.flag();
    r.isHidePriority = c.flag();
    r.daysOfHistoryToDisplay = c.int32();
    // Both messages are read as optional text, so a message that is absent stays distinct from an
    // empty one.
    r.confirmationMessage = c.optText();
    r.customDuplicateMessage = c.optText();
    r.showProviderPhoneNumber = c.flag();
    return r;
}

void AppSettingsQueries::deleteAll() const { execute(kDeleteAll); }

Query<AppSettingsLocal> AppSettingsQueries::getAppSettings() const {
    return query<AppSettingsLocal>(kGetAppSettings, &readRow);
}

Query<AppSettingsLocal> AppSettingsQueries::getAppSettingsById(std::int32_t id) const {
    // The id fills the only placeholder of the statement; an id without a row gives an empty
    // result, not a default record.
    return query<AppSettingsLocal>(kGetAppSettingsById, &readRow, id);
}

void AppSettingsQueries::insertAppSettings(const AppSettingsLocal& r) const {
    // Values are bound by position: r.id goes to the first placeholder and
    // r.showProviderPhoneNumber to the eleventh.
    execute(kInsertAppSettings, r.id, r.isAssetFirstWorkOrderCreation, r.isTurnOffDescription, r.isEnableLocationNotes,
            r.isShowPrivateStoreNotes, r.isAlwaysShowLocationNotes, r.isHidePriority, r.daysOfHistoryToDisplay,
            r.confirmationMessage, r.customDuplicateMessage, r.showProviderPhoneNumber);
}

// Confirmation settings -----------------------------------------------------------------

#define QORSDK_READ_FLAG(column) r.column = c.flag();
// Like the read macro above, this one relies on the names at the place of use: r must be the
// record, and c the cursor when reading.
#define QORSDK_ROW_VALUE(column) r.column

AppConfirmSettingsLocal AppConfirmSettingsQueries::readRow(const Row& row) {
    RowCursor c(row);
    AppConfirmSettingsLocal r;
    r.id = c.int32();
    // Expands to one assignment per listed flag. The id must be read first, since the flags follow
    // it in the row.
    QORSDK_APP_CONFIRM_SETTINGS_FLAGS(QORSDK_READ_FLAG, QORSDK_SQL_NOTHING)
    return r;
}

void AppConfirmSettingsQueries::deleteAll() const { execute(kDeleteAll); }

Query<AppConfirmSettingsLocal> AppConfirmSettingsQueries::getAppConfirmSettings() const {
    return query<AppConfirmSettingsLocal>(kGetAppConfirmSettings, &readRow);
}

Query<AppConfirmSettingsLocal> AppConfirmSettingsQueries::getAppConfirmSettingsById(std::int32_t id) const {
    return query<AppConfirmSettingsLocal>(kGetAppConfirmSettingsById, &readRow, id);
}

void AppConfirmSettingsQueries::insertAppConfirmSettings(const AppConfirmSettingsLocal& r) const {
    // The comma separator turns the flag list into further arguments after r.id, so the bound
    // values follow the list that readRow uses.
    execute(kInsertAppConfirmSettings, r.id, QORSDK_APP_CONFIRM_SETTINGS_FLAGS(QORSDK_ROW_VALUE, QORSDK_SQL_COMMA));
}

#undef QORSDK_READ_FLAG
#undef QORSDK_ROW_VALUE

// Note settings -------------------------------------------------------------------------

NoteSettingsLocal NoteSettingsQueries::readRow(const Row& row) {
    // The order is that of the select: id, money, phone, email. The three flags share a type, so a
    // swap would compile and mix up the masks.
    RowCursor c(row);
    NoteSettingsLocal r;
    r.id = c.int32();
    r.isMaskMoney = c.flag();
    r.isMaskPhone = c.flag();
    r.isMaskEmail = c.flag();
    return r;
}

void NoteSettingsQueries::deleteAll() const { execute(kDeleteAll); }

Query<NoteSettingsLocal> NoteSettingsQueries::getNoteSettings() const {
    return query<NoteSettingsLocal>(kGetNoteSettings, &readRow);
}

Query<NoteSettingsLocal> NoteSettingsQueries::getNoteSettingsById(std::int32_t id) const {
    return query<NoteSettingsLocal>(kGetNoteSettingsById, &readRow, id);
}

void NoteSettingsQueries::insertNoteSettings(const NoteSettingsLocal& r) const {
    // Four values fill four placeholders; the second one, for example, receives isMaskMoney.
    execute(kInsertNoteSettings, r.id, r.isMaskMoney, r.isMaskPhone, r.isMaskEmail);
}

}  // namespace qorsdk
