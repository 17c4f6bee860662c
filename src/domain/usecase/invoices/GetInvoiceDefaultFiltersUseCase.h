#pragma once
// Composes a fresh saved invoice filter: the next free id, a generated name and the default
// criteria. Stores nothing; its callers do.
#include <memory>

#include "domain/model/invoices/InvoiceFilterParams.h"
#include "domain/repository/InvoicesFilterRepository.h"
#include "domain/repository/UserRepository.h"
#include "domain/usecase/UseCase.h"
#include "domain/usecase/account/GetDefaultUserSettingsUseCase.h"
#include "qorsdk/core/Unit.h"

namespace qorsdk {

/// Id one above the largest stored id; name "Default" when no filter is stored, else
/// "User filter <count>"; the last month, no amount bounds, sorted by invoice date, statuses
/// "Open" and "On Hold" (and "Reviewed" for an MLI user), assignees "ToMe" (and "ToAnyone" for
/// other users), no district, trade, provider or category; always marked as default. Failures
/// reach the caller unchanged.
class GetInvoiceDefaultFiltersUseCase final : public UseCase<Unit, InvoiceFilterParams> {
public:
    GetInvoiceDefaultFiltersUseCase(std::shared_ptr<InvoicesFilterRepository> invoicesFilterRepository,
                                    std::shared_ptr<UserRepository> userRepository,
                                    std::shared_ptr<GetDefaultUserSettingsUseCase> getDefaultUserSettingsUseCase);

    Task<InvoiceFilterParams> execute(Unit) override;

private:
    std::shared_ptr<InvoicesFilterRepository> invoicesFilterRepository_;
    std::shared_ptr<UserRepository> userRepository_;
    std::shared_ptr<GetDefaultUserSettingsUseCase> getDefaultUserSettingsUseCase_;
};

}  // namespace qorsdk
