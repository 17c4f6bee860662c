/*
 * Gives the host a closed set of keys for yes-or-no questions about a setup, and a table that
 * pairs each key with its spelling. A key goes into QorUserAccess::isAppSettingsEnabled, which
 * answers with a bool; the key itself carries no setting value. The enum and the table are written
 * out separately, so an entry that is added, renamed or moved has to be changed in both.
 */
#pragma once
#include "qorsdk/core/ValueTraits.h"

namespace qorsdk {

/// The on-off application settings of a dashboard setup that the host can ask about. The first
/// six and the last are application settings, the next twenty-one confirmation settings, the
/// three MASK_ entries note settings. SHOW_PROVIDER_PHOME_NUMBER is spelled so on purpose.
enum class AppSettingParams {
    // No entry has an explicit value, so numbering runs from 0 here to 30 at the end. Inserting an
    // entry in the middle shifts the number of each one after it.
    ASSET_FIRST_WORK_ORDER_CREATION,
    TURN_OFF_DESCRIPTION,
    ENABLE_LOCATION_NOTES,
    SHOW_PRIVATE_STORE_NOTES,
    ALWAYS_SHOW_LOCATION_NOTES,
    HIDE_PRIORITY,
    // The confirmation group starts here at 6 and ends with EDIT_WEATHER_TYPE at 26, matching the
    // 21 switches of AppConfirmSettings position by position.
    SHOW_RECIPIENTS,
    ADD_COPY_RECIPIENTS,
    DELETE_COPY_RECIPIENTS,
    EMPTY_PROVIDER_EMAIL_NOTIFICATION,
    ENABLE_ADDITIONAL_CODES,
    ENABLE_CHANGEABLE_GL_CODE,
    ENABLE_WO,
    CHANGEABLE_CATEGORY,
    CHANGEABLE_PRIORITY,
    CHANGEABLE_PRIORITY_SET_DEFAULT,
    CHANGEABLE_NTE,
    ALLOW_CHANGEABLE_CURRENCY,
    CHANGEABLE_SCHEDULED_DATE,
    CHANGEABLE_PROVIDER,
    CREATE_LINKED_REQUEST,
    AVOID_DISPATCHING,
    ENABLE_PO,
    REQUIRE_PO,
    ENABLE_LABELS,
    LABELS_AS_SELECT_ONLY,
    EDIT_WEATHER_TYPE,
    MASK_EMAIL,
    MASK_PHONE,
    MASK_MONEY,
    // Stands apart from the other application settings, after the MASK_ entries, so the groups
    // cannot be told apart by one simple range check.
    SHOW_PROVIDER_PHOME_NUMBER,
};

/// The entries in declaration order, with their names.
inline const auto& enumNames(AppSettingParams) {
    // The unnamed parameter only selects this overload by its type; its value is ignored. Static
    // storage keeps the table alive after the call, which makes returning a reference to it valid.
    // The compiler does not check the table against the enum, so a forgotten row still builds and
    // merely leaves that entry without a name here.
    static constexpr EnumName<AppSettingParams> names[] = {
        {AppSettingParams::ASSET_FIRST_WORK_ORDER_CREATION, "ASSET_FIRST_WORK_ORDER_CREATION"},
        {AppSettingParams::TURN_OFF_DESCRIPTION, "TURN_OFF_DESCRIPTION"},
        {AppSettingParams::ENABLE_LOCATION_NOTES, "ENABLE_LOCATION_NOTES"},
        {AppSettingParams::SHOW_PRIVATE_STORE_NOTES, "SHOW_PRIVATE_STORE_NOTES"},
        {AppSettingParams::ALWAYS_SHOW_LOCATION_NOTES, "ALWAYS_SHOW_LOCATION_NOTES"},
        {AppSettingParams::HIDE_PRIORITY, "HIDE_PRIORITY"},
        {AppSettingParams::SHOW_RECIPIENTS, "SHOW_RECIPIENTS"},
        {AppSettingParams::ADD_COPY_RECIPIENTS, "ADD_COPY_RECIPIENTS"},
        {AppSettingParams::DELETE_COPY_RECIPIENTS, "DELETE_COPY_RECIPIENTS"},
        {AppSettingParams::EMPTY_PROVIDER_EMAIL_NOTIFICATION, "EMPTY_PROVIDER_EMAIL_NOTIFICATION"},
        {AppSettingParams::ENABLE_ADDITIONAL_CODES, "ENABLE_ADDITIONAL_CODES"},
        {AppSettingParams::ENABLE_CHANGEABLE_GL_CODE, "ENABLE_CHANGEABLE_GL_CODE"},
        {AppSettingParams::ENABLE_WO, "ENABLE_WO"},
        {AppSettingParams::CHANGEABLE_CATEGORY, "CHANGEABLE_CATEGORY"},
        {AppSettingParams::CHANGEABLE_PRIORITY, "CHANGEABLE_PRIORITY"},
        {AppSettingParams::CHANGEABLE_PRIORITY_SET_DEFAULT, "CHANGEABLE_PRIORITY_SET_DEFAULT"},
        {AppSettingParams::CHANGEABLE_NTE, "CHANGEABLE_NTE"},
        {AppSettingParams::ALLOW_CHANGEABLE_CURRENCY, "ALLOW_CHANGEABLE_CURRENCY"},
        {AppSettingParams::CHANGEABLE_SCHEDULED_DATE, "CHANGEABLE_SCHEDULED_DATE"},
        {AppSettingParams::CHANGEABLE_PROVIDER, "CHANGEABLE_PROVIDER"},
        {AppSettingParams::CREATE_LINKED_REQUEST, "CREATE_LINKED_REQUEST"},
        {AppSettingParams::AVOID_DISPATCHING, "AVOID_DISPATCHING"},
        {AppSettingParams::ENABLE_PO, "ENABLE_PO"},
        {AppSettingParams::REQUIRE_PO, "REQUIRE_PO"},
        {AppSettingParams::ENABLE_LABELS, "ENABLE_LABELS"},
        {AppSettingParams::LABELS_AS_SELECT_ONLY, "LABELS_AS_SELECT_ONLY"},
        {AppSettingParams::EDIT_WEATHER_TYPE, "EDIT_WEATHER_TYPE"},
        {AppSettingParams::MASK_EMAIL, "MASK_EMAIL"},
        {AppSettingParams::MASK_PHONE, "MASK_PHONE"},
        {AppSettingParams::MASK_MONEY, "MASK_MONEY"},
        {AppSettingParams::SHOW_PROVIDER_PHOME_NUMBER, "SHOW_PROVIDER_PHOME_NUMBER"},
    };
    // The `const auto&` return type keeps this an array reference, so callers still see its length
    // of 31 and can loop over it directly.
    return names;
}

}  // namespace qorsdk
