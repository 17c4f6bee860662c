// Field tables of the settings of one dashboard setup.
#include "data/model/account/AppSettingsData.h"

#include "data/model/account/AppConfirmSettingsData.h"
#include "qorsdk/api/account/NoteSettingsData.h"

namespace qorsdk {

namespace j = json;
// Takes the field name from the member itself, so renaming a member also renames its field. Each
// function below has to define `T` before using it.
#define F(member) j::plain(&T::member, #member)

// The table is a local static: built on the first call, then shared by all later ones.
const j::RecordInfo& AppSettingsData::jsonRecord() {
    using T = AppSettingsData;
    // The record name says `user` where the header's folder is `account`. It is a separate
    // literal, so moving the header leaves it as it is.
    static const auto info = j::record<T>("com.velmora.qorsdk.data.model.user.AppSettingsData",
        F(setupId),
        F(isAssetFirstWorkOrderCreation),
        F(isTurnOffDescription),
        F(isEnableLocationNotes),
        F(isShowPrivateStoreNotes),
        F(isAlwaysShowLocationNotes),
        F(isHidePriority),
        F(daysOfHistoryToDisplay),
        F(confirmationMessage),
        F(customDuplicateMessage),
        F(showProviderPhoneNumber));
    return info;
}

const j::RecordInfo& AppConfirmSettingsData::jsonRecord() {
    using T = AppConfirmSettingsData;
    // Lists the setup key first and then the switches in the order of the struct, which makes a
    // forgotten one easy to spot.
    static const auto info = j::record<T>("com.velmora.qorsdk.data.model.user.AppConfirmSettingsData",
        F(setupId),
        F(isShowRecipients),
        F(isAddCopyRecipient),
        F(isDeleteCopyRecipients),
        F(isEmptyProviderEmailNotification),
        F(isEnableAdditionalCodes),
        F(isChangeableGlCode),
        F(isEnableWo),
        F(isChangeableCategory),
        F(isChangeablePriority),
        F(isChangeablePrioritySetDefault),
        F(isChangeableNte),
        F(isAllowChangeableCurrency),
        F(isChangeableScheduledDate),
        F(isChangeableProvider),
        F(isCreateLinkedRequest),
        F(isAvoidDispatching),
        F(isEnablePo),
        F(isRequirePo),
        F(isEnableLabels),
        F(isLabelsAsSelectOnly),
        F(isEditWeatherType));
    return info;
}

const j::RecordInfo& NoteSettingsData::jsonRecord() {
    using T = NoteSettingsData;
    // Carries its own `setupId`, like the two records above, so the three can be matched by setup.
    static const auto info = j::record<T>("com.velmora.qorsdk.data.model.user.NoteSettingsData",
        F(setupId),
        F(isMaskEmail),
        F(isMaskMoney),
        F(isMaskPhone));
    return info;
}

#undef F

}  // namespace qorsdk
