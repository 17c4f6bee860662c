/*
 * Gathers what the filter depends on, one awaited step after another, and then builds the record
 * in a single expression. The filter repository settles the id and the name, and the user settings
 * decide one status and one assignee. Because the steps are sequential, a failure in one keeps the
 * later ones from starting.
 */
#include "domain/usecase/invoices/GetInvoiceDefaultFiltersUseCase.h"

#include <string>
#include <utility>

#include "qorsdk/api/invoices/InvoiceStatus.h"
#include "qorsdk/api/invoices/InvoicesAssignedToState.h"
#include "qorsdk/api/invoices/InvoicesFilterSort.h"

namespace qorsdk {

GetInvoiceDefaultFiltersUseCase::GetInvoiceDefaultFiltersUseCase(
    std::shared_ptr<InvoicesFilterRepository> invoicesFilterRepository, std::shared_ptr<UserRepository> userRepository,
    std::shared_ptr<GetDefaultUserSettingsUseCase> getDefaultUserSettingsUseCase)
    : invoicesFilterRepository_(std::move(invoicesFilterRepository)), userRepository_(std::move(userRepository)),
      getDefaultUserSettingsUseCase_(std::move(getDefaultUserSettingsUseCase)) {}

Task<InvoiceFilterParams> GetInvoiceDefaultFiltersUseCase::execute(Unit) {
    // The co_await binds tighter than the plus, so 1 is added to the awaited number: a largest id
    // of 7 gives 8.
    const std::int32_t id = co_await invoicesFilterRepository_->getMaxFilterId() + 1;
    const std::int32_t count = co_await invoicesFilterRepository_->getFiltersCount();
    // The number is the count of stored filters, not the id: with 3 filters stored and a largest
    // id of 7, the result is "User filter 3" with id 8.
    std::string name = count == 0 ? std::string("Default") : "User filter " + std::to_string(count);

    std::vector<std::string> statuses{std::string(InvoiceStatus(InvoiceStatus::OPEN).key()),
                                      std::string(InvoiceStatus(InvoiceStatus::ON_HOLD).key())};
    std::optional<UserSettings> settings = co_await userRepository_->getUserSettings();
    // The next line dereferences the optional without a check and relies on this fallback.
    if (!settings) settings = co_await getDefaultUserSettingsUseCase_->invoke(Unit{});
    const bool isMliUser = settings->isMliUser;
    if (isMliUser) statuses.emplace_back(InvoiceStatus(InvoiceStatus::REVIEWED).key());

    std::vector<std::string> assignedTo{
        std::string(InvoicesAssignedToState(InvoicesAssignedToState::ASSIGNED_TO_ME).key())};
    // The flag adds a status above but withholds an assignee here: an MLI user gets three statuses
    // and one assignee, another user two of each.
    if (!isMliUser) assignedTo.emplace_back(InvoicesAssignedToState(InvoicesAssignedToState::ASSIGNED_ANYONE).key());

    co_return InvoiceFilterParams{
        .id = id,
        .isDefault = true,
        .name = std::move(name),
        .monthsAgo = 1,
        .minAmount = "",
        .maxAmount = "",
        .sortBy = std::string(InvoicesFilterSort(InvoicesFilterSort::DATE).key()),
        .statuses = std::move(statuses),
        .assignedTo = std::move(assignedTo),
        .districts = {},
        .trades = {},
        .providers = {},
        .categories = {},
    };
}

}  // namespace qorsdk
