// Field tables of the dashboard setup settings and the feedback settings.
#include "qorsdk/api/account/DashboardSettings.h"

#include "qorsdk/api/account/FeedbackDashboardSettings.h"

namespace qorsdk {

namespace j = json;
// The entry's name comes from the member's spelling, so F(isHidePriority) passes "isHidePriority".
// Renaming a member therefore changes the name given to the table as well, while an F line for a
// member that no longer exists stops the build.
#define F(member) j::plain(&T::member, #member)

const j::RecordInfo& AppSettings::jsonRecord() {
    using T = AppSettings;
    // A function-local static is built when first asked for, so no other file's start-up order
    // matters, and concurrent first callers wait until it is complete.
    static const auto info = j::record<T>("com.velmora.qorsdk.domain.logic.user.model.AppSettings",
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

const j::RecordInfo& AppConfirmSettings::jsonRecord() {
    using T = AppConfirmSettings;
    // Each F line is a separate argument of j::record, so a new last entry needs a comma after the
    // present last one.
    static const auto info = j::record<T>("com.velmora.qorsdk.domain.logic.user.model.AppConfirmSettings",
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

const j::RecordInfo& NoteSettings::jsonRecord() {
    using T = NoteSettings;
    static const auto info = j::record<T>("com.velmora.qorsdk.domain.logic.user.model.NoteSettings",
        F(isMaskEmail),
        F(isMaskMoney),
        F(isMaskPhone));
    return info;
}

const j::RecordInfo& DashboardSettings::jsonRecord() {
    using T = DashboardSettings;
    // Holds one entry per settings group; the fields inside a group are listed in that group's own
    // table above, so a new switch belongs there and not here.
    static const auto info = j::record<T>("com.velmora.qorsdk.domain.logic.user.model.DashboardSettings",
        F(appSettings),
        F(appConfirmSettings),
        F(noteSettings));
    return info;
}

// T has to be the nested type here: F(id) then takes
// &FeedbackDashboardSettings::FeedbackValue::id, not a member of the enclosing struct.
const j::RecordInfo& FeedbackDashboardSettings::FeedbackValue::jsonRecord() {
    using T = FeedbackDashboardSettings::FeedbackValue;
    // The nested type is joined to its outer one with a dot in this literal, not with the :: of
    // the C++ name.
    static const auto info =
        j::record<T>("com.velmora.qorsdk.domain.logic.user.model.FeedbackDashboardSettings.FeedbackValue",
        F(id),
        F(name));
    return info;
}

const j::RecordInfo& FeedbackDashboardSettings::jsonRecord() {
    using T = FeedbackDashboardSettings;
    static const auto info =
        j::record<T>("com.velmora.qorsdk.domain.logic.user.model.FeedbackDashboardSettings",
        F(enableFeedback),
        F(answeringCustomQuestionOptional),
        F(categoriesToExclude),
        F(tradesToExclude),
        F(prioritiesToExclude));
    return info;
}

#undef F

}  // namespace qorsdk
