#pragma once
// The settings of one dashboard setup and their rows: the record's `setupId` is the row's
// `id`, every other field goes to the field of the same name.
#include "data/model/account/AppConfirmSettingsData.h"
#include "data/model/account/AppSettingsData.h"
#include "db/user/AppConfirmSettingsLocal.h"
#include "db/user/AppSettingsLocal.h"
#include "db/user/NoteSettingsLocal.h"
#include "qorsdk/api/account/NoteSettingsData.h"

namespace qorsdk {

class AppSettingsLocalMapper {
public:
    AppSettingsLocal mapDataToLocal(const AppSettingsData& data) const;
    AppSettingsData mapLocalToData(const AppSettingsLocal& row) const;
};

class AppConfirmSettingsLocalMapper {
public:
    AppConfirmSettingsLocal mapDataToLocal(const AppConfirmSettingsData& data) const;
    AppConfirmSettingsData mapLocalToData(const AppConfirmSettingsLocal& row) const;
};

/// The record declares the flags as email, money, phone; the row as money, phone, email.
class NoteSettingsLocalMapper {
public:
    NoteSettingsLocal mapDataToLocal(const NoteSettingsData& data) const;
    NoteSettingsData mapLocalToData(const NoteSettingsLocal& row) const;
};

}  // namespace qorsdk
