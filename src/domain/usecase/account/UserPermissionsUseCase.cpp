/*
 * Maps a permission entry to one flag of the permissions record, or to a helper where one flag is
 * not enough. The record is read once per call and passed by value to the helpers that use it,
 * which fetch settings or feature switches themselves. Where those settings or switches are absent
 * the helpers answer false instead of asking for defaults.
 */
#include "domain/usecase/account/UserPermissionsUseCase.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace qorsdk {

UserPermissionsUseCase::UserPermissionsUseCase(std::shared_ptr<UserRepository> userRepository,
                                               std::shared_ptr<GetDefaultPermissionsUseCase> getDefaultPermissionsUseCase)
    : userRepository_(std::move(userRepository)), getDefaultPermissionsUseCase_(std::move(getDefaultPermissionsUseCase)) {}

Task<bool> UserPermissionsUseCase::execute(UserPermissionParams permission) {
    std::optional<UserPermissions> stored = co_await userRepository_->getPermissions();
    if (!stored) stored = co_await getDefaultPermissionsUseCase_->invoke(Unit{});
    const UserPermissions permissions = *stored;

    // Each case returns, so an entry added without a case here ends in the throw below.
    switch (permission) {
        case UserPermissionParams::WORK_ORDER_STATUS_CHANGE: co_return permissions.isWorkOrderStatusChange;
        case UserPermissionParams::WORK_ORDER_CREATE: co_return permissions.isEnableCreateWorkOrder;
        case UserPermissionParams::WORK_ORDER_CHANGE: co_return permissions.isEditWorkOrder;
        case UserPermissionParams::WORK_ORDER_VIEW: co_return co_await isWorkOrderViewGranted(permissions);
        case UserPermissionParams::INVOICE_VIEW: co_return co_await isInvoiceViewGranted(permissions);
        case UserPermissionParams::NTE_CHANGE: co_return permissions.isChangeableNte;
        case UserPermissionParams::MASK_MONEY: co_return permissions.isMaskMoney;
        case UserPermissionParams::SITE_AUDIT: co_return permissions.isEnableSiteAudit;
        case UserPermissionParams::PROPOSAL_PROCESS: co_return permissions.isProposalProcess;
        case UserPermissionParams::FEEDBACK_VIEW: co_return co_await isFeedbackViewGranted();
    }
    throw std::invalid_argument("No permission has the value " + std::to_string(static_cast<int>(permission)));
}

Task<bool> UserPermissionsUseCase::isWorkOrderViewGranted(UserPermissions permissions) {
    // Returning here saves the settings read: a user with only isReportsRead set is granted
    // without it.
    if (permissions.isEnableCreateWorkOrder || permissions.isReportsReadEdit || permissions.isReportsRead) co_return true;
    const std::optional<UserSettings> settings = co_await userRepository_->getUserSettings();
    // The optional is tested before it is dereferenced, so the order of the two operands matters.
    co_return settings && settings->isDashboard;
}

Task<bool> UserPermissionsUseCase::isInvoiceViewGranted(UserPermissions permissions) {
    const std::optional<Features> features = co_await userRepository_->getFeatures();
    // The switch outranks the permissions: even a user with isInvoicesFullControl gets false while
    // invoices are off.
    if (!features || !features->isInvoicesEnabled) co_return false;
    // One flag suffices; isInvoiceCreate alone grants viewing.
    co_return permissions.isInvoiceRead || permissions.isInvoiceCreate || permissions.isInvoicesReadAll ||
        permissions.isInvoicesFullControl || permissions.isInvoicesProcess;
}

// Takes no permissions because none of them counts for this entry: two switches and the feedback
// settings decide.
Task<bool> UserPermissionsUseCase::isFeedbackViewGranted() {
    // Each switch is read as stored at the moment of its own test.
    const std::optional<Features> dashboard = co_await userRepository_->getFeatures();
    if (!dashboard || !dashboard->isDashboardSettings2Mobile) co_return false;
    const std::optional<Features> feedback = co_await userRepository_->getFeatures();
    if (!feedback || !feedback->isFeedbackEnabled) co_return false;
    // The settings have the last word, so enableFeedback false still denies with both switches on.
    const FeedbackDashboardSettings settings = co_await userRepository_->getFeedbackDashboardSettings();
    co_return settings.enableFeedback;
}

}  // namespace qorsdk
