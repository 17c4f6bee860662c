#pragma once
#include <memory>

#include "domain/repository/UserRepository.h"
#include "domain/usecase/UseCase.h"
#include "domain/usecase/account/GetDefaultPermissionsUseCase.h"
#include "qorsdk/api/account/UserPermissionParams.h"

namespace qorsdk {

/// Whether the signed-in user holds one permission, from the stored records alone. The stored
/// permissions are read first for every entry (all off when none are stored); three entries
/// are composite and read further records only as far as their answer needs:
/// - WORK_ORDER_VIEW: create, reports read-edit or reports read grant it; only when all three
///   are off are the user settings read, and the dashboard switch answers (false without
///   settings).
/// - INVOICE_VIEW: the invoices feature switch must be on (false without stored switches),
///   and then any of the five invoice permissions grants it.
/// - FEEDBACK_VIEW: the feature switches are read twice, for the dashboard-settings switch
///   and then for the feedback switch; only when both are on do the feedback settings answer.
/// Nothing is cached: every call reads the store anew. It does not ask whether anybody is
/// signed in; that is the caller's check.
class UserPermissionsUseCase final : public UseCase<UserPermissionParams, bool> {
public:
    UserPermissionsUseCase(std::shared_ptr<UserRepository> userRepository,
                           std::shared_ptr<GetDefaultPermissionsUseCase> getDefaultPermissionsUseCase);

    /// A value that is no entry fails with std::invalid_argument.
    Task<bool> execute(UserPermissionParams permission) override;

private:
    Task<bool> isWorkOrderViewGranted(UserPermissions permissions);
    Task<bool> isInvoiceViewGranted(UserPermissions permissions);
    Task<bool> isFeedbackViewGranted();

    std::shared_ptr<UserRepository> userRepository_;
    std::shared_ptr<GetDefaultPermissionsUseCase> getDefaultPermissionsUseCase_;
};

}  // namespace qorsdk
