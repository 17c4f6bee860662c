// The mappers of the profile endpoints' answers: profile, permissions, application,
// confirmation and note settings, and invoice settings.
#include <optional>

#include "data/mapper/account/AppConfirmSettingsRemoteMapper.h"
#include "data/mapper/account/AppSettingsRemoteMapper.h"
#include "data/mapper/account/InvoicesCommonDataRemoteMapper.h"
#include "data/mapper/account/NoteSettingsRemoteMapper.h"
#include "data/mapper/account/UserPermissionsRemoteMapper.h"
#include "data/mapper/account/UserProfileRemoteMapper.h"

namespace qorsdk {

namespace {

// Returns a copy, never a reference, because the absent case has no list to refer to. An absent
// list and an empty one look the same afterwards.
template <class T>
std::vector<T> orEmpty(const std::optional<std::vector<T>>& list) {
    return list ? *list : std::vector<T>{};
}

// Data comes first among the template parameters because it cannot be deduced and callers must
// name it; the other two are deduced. The mapper is the first argument here, the reverse of the
// order in MapAll.h.
template <class Data, class Remote, class Mapper>
std::vector<Data> mapAll(const Mapper& mapper, const std::vector<Remote>& remote) {
    std::vector<Data> out;
    out.reserve(remote.size());
    // Passing a single element picks the mapper's one-record overload, so a list overload that
    // calls this helper does not call itself again.
    for (const Remote& element : remote) out.push_back(mapper.map(element));
    return out;
}

}  // namespace

UserData UserProfileRemoteMapper::map(const remote::UserProfileMainRemote& remote) const {
    const auto& profile = remote.profile;
    std::vector<DashboardData> dashboards;
    // The temporary list returned by orEmpty lives until the loop ends, so the reference into it
    // stays valid. A dashboard without a name is kept, with an empty name.
    for (const remote::DashboardRemote& dashboard : orEmpty(profile.dashboards))
        dashboards.push_back(DashboardData{.id = dashboard.id, .name = dashboard.name.value_or("")});

    // The limit sits inside an optional group, so either level may be missing. Both cases leave
    // this empty and end as amount 0 and currency id 0, which a reader cannot tell from a real
    // limit of 0.
    std::optional<remote::UserProfileMainRemote::UserLimitRemote> proposalLimit;
    if (profile.userLimitOptions) proposalLimit = profile.userLimitOptions->proposalLimit;

    // The test for absence must come first, as it guards the dereference. With -1 or no subscriber
    // id, the user's subscriberId is taken from the provider id: subscriber -1 and provider 77
    // give 77, subscriber 2014 gives 2014, and with neither id the result is 0. A subscriber id of
    // 0 counts as present and is kept.
    const bool providerUser = !profile.subscriberId || *profile.subscriberId == -1;
    // isMliUser and isInvoicesTaxValidation are constants here, not read from the profile;
    // InvoicesCommonDataRemoteMapper takes flags of that kind from the invoice settings answer.
    return UserData{
        .id = profile.userId,
        .name = profile.name,
        .fullName = profile.fullName.value_or(""),
        .email = profile.email.value_or(""),
        .roles = orEmpty(profile.roles),
        .dashboards = std::move(dashboards),
        .isDashboard = profile.isDashboard.value_or(false),
        .isUniversalUser = profile.isUniversalUser.value_or(false),
        .isMliUser = false,
        .isInvoicesTaxValidation = false,
        .proposalLimit = proposalLimit ? proposalLimit->amount : 0.0f,
        .proposalCurrencyId = proposalLimit ? proposalLimit->currencyId : 0,
        .isAccountPayableManager = profile.isAccountPayableManager.value_or(false),
        .isMlpUser = profile.isMlpUser.value_or(false),
        .isEulaSigned = profile.eulaSigned.value_or(false),
        .subscriberId = providerUser ? profile.providerId.value_or(0) : *profile.subscriberId,
        .defaultQoUserSetupId = profile.defaultQoUserSetupId.value_or(0),
    };
}

// A permission missing from the answer reads as not granted, so an incomplete answer narrows what
// the user may do and never widens it.
UserPermissionsData UserPermissionsRemoteMapper::map(const remote::UserPermissionsRemote& r) const {
    return UserPermissionsData{
        .isEnableCreateWorkOrderEnabled = r.enableCreateWorkOrder.value_or(false),
        .isEnableSiteAuditEnabled = r.enableSiteAudit.value_or(false),
        .isSiteAuditEnabled = r.siteAudit.value_or(false),
        .isCreateWorkOrderEnabled = r.createWorkOrder.value_or(false),
        .isViewWorkOrderEnabled = r.viewWorkOrder.value_or(false),
        .isEditWorkOrderEnabled = r.editWorkOrder.value_or(false),
        .isWorkOrderStatusChangeEnabled = r.workOrderStatusChange.value_or(false),
        .isChangeableNteEnabled = r.changeableNte.value_or(false),
        .isMaskMoneyEnabled = r.maskMoney.value_or(false),
        .isBadgeReviewerEnabled = r.badgeReviewer.value_or(false),
        .isProposalProcessEnabled = r.isProposalProcess.value_or(false),
        .isProposalReadEnabled = r.isProposalRead.value_or(false),
        .isProposalEnabled = r.isProposalEnabled.value_or(false),
        .isReportsReadEdit = r.isReportsReadEdit.value_or(false),
        .isReportsRead = r.isReportsRead.value_or(false),
        .isInvoiceRead = r.isInvoiceRead.value_or(false),
        .isInvoiceCreate = r.isInvoiceCreate.value_or(false),
        .isInvoicesReadAll = r.isInvoicesReadAll.value_or(false),
        .isInvoicesProcess = r.isInvoicesProcess.value_or(false),
        .isInvoicesFullControl = r.isInvoicesFullControl.value_or(false),
    };
}

// Absent switches become false except showProviderPhoneNumber, which becomes true: the number is
// hidden only on an explicit false. Absent history days become 0, and the two messages are passed
// on without a fallback.
AppSettingsData AppSettingsRemoteMapper::map(const remote::AppSettingsRemote& r) const {
    return AppSettingsData{
        .setupId = r.setupId,
        .isAssetFirstWorkOrderCreation = r.assetFirstWorkOrderCreation.value_or(false),
        .isTurnOffDescription = r.turnOffDescription.value_or(false),
        .isEnableLocationNotes = r.enableLocationNotes.value_or(false),
        .isShowPrivateStoreNotes = r.showPrivateStoreNotes.value_or(false),
        .isAlwaysShowLocationNotes = r.alwaysShowLocationNotes.value_or(false),
        .isHidePriority = r.hidePriority.value_or(false),
        .daysOfHistoryToDisplay = r.daysOfHistoryToDisplay.value_or(0),
        .confirmationMessage = r.confirmationMessage,
        .customDuplicateMessage = r.customDuplicateMessage,
        .showProviderPhoneNumber = r.showProviderPhoneNumber.value_or(true),
    };
}

// Yields one record per answer element in answer order; match records to the requested setups by
// setupId, not by position.
std::vector<AppSettingsData> AppSettingsRemoteMapper::map(const std::vector<remote::AppSettingsRemote>& remote) const {
    return mapAll<AppSettingsData>(*this, remote);
}

// Each confirmation switch defaults to false on its own when absent; setupId has no fallback and
// identifies the record.
AppConfirmSettingsData AppConfirmSettingsRemoteMapper::map(const remote::AppConfirmSettingsRemote& r) const {
    return AppConfirmSettingsData{
        .setupId = r.setupId,
        .isShowRecipients = r.showRecipients.value_or(false),
        .isAddCopyRecipient = r.addCopyRecipient.value_or(false),
        .isDeleteCopyRecipients = r.deleteCopyRecipients.value_or(false),
        .isEmptyProviderEmailNotification = r.emptyProviderEmailNotification.value_or(false),
        .isEnableAdditionalCodes = r.enableAdditionalCodes.value_or(false),
        .isChangeableGlCode = r.changeableGlCode.value_or(false),
        .isEnableWo = r.enableWO.value_or(false),
        .isChangeableCategory = r.changeableCategory.value_or(false),
        .isChangeablePriority = r.changeablePriority.value_or(false),
        .isChangeablePrioritySetDefault = r.changeablePrioritySetDefault.value_or(false),
        .isChangeableNte = r.changeableNte.value_or(false),
        .isAllowChangeableCurrency = r.allowChangeableCurrency.value_or(false),
        .isChangeableScheduledDate = r.changeableScheduledDate.value_or(false),
        .isChangeableProvider = r.changeableProvider.value_or(false),
        .isCreateLinkedRequest = r.createLinkedRequest.value_or(false),
        .isAvoidDispatching = r.avoidDispatching.value_or(false),
        .isEnablePo = r.enablePO.value_or(false),
        .isRequirePo = r.requirePO.value_or(false),
        .isEnableLabels = r.enableLabels.value_or(false),
        .isLabelsAsSelectOnly = r.labelsAsSelectOnly.value_or(false),
        .isEditWeatherType = r.editWeatherType.value_or(false),
    };
}

// An empty answer gives an empty list, and repeated setup ids are not merged.
std::vector<AppConfirmSettingsData> AppConfirmSettingsRemoteMapper::map(
    const std::vector<remote::AppConfirmSettingsRemote>& remote) const {
    return mapAll<AppConfirmSettingsData>(*this, remote);
}

// An absent mask flag means no masking: an answer with only maskEmail true masks neither money nor
// phone.
NoteSettingsData NoteSettingsRemoteMapper::map(const remote::NoteSettingsRemote& r) const {
    return NoteSettingsData{
        .setupId = r.setupId,
        .isMaskEmail = r.maskEmail.value_or(false),
        .isMaskMoney = r.maskMoney.value_or(false),
        .isMaskPhone = r.maskPhone.value_or(false),
    };
}

// Both flags fall back to false separately, so one may be missing without affecting the other.
InvoicesSettingsData InvoicesCommonDataRemoteMapper::map(const remote::InvoicesCommonDataRemote& r) const {
    return InvoicesSettingsData{.isMliUser = r.isMliUser.value_or(false), .isTaxValidation = r.isTaxValidation.value_or(false)};
}

}  // namespace qorsdk
