#pragma once
#include <cstdint>
#include <memory>

#include "domain/repository/InvoicesFilterRepository.h"
#include "domain/repository/InvoicesRepository.h"
#include "domain/repository/UserRepository.h"
#include "domain/usecase/invoices/GetInvoiceDefaultFiltersUseCase.h"
#include "domain/usecase/invoices/RefreshInvoicesFilterDataUseCase.h"
#include "exceptions/FailureMapper.h"
#include "qorsdk/api/QorInvoices.h"
#include "qorsdk/core/AsyncMutex.h"

namespace qorsdk {

/// The invoice list under the default saved filter, 10 invoices a page. A load holds the list
/// repository's load turn from before its filter-data refresh until its page is merged, so two
/// loads of one root object never fetch from the same offset, and a first page started while a
/// next page is under way comes after it. Storing a missing default filter also takes
/// `filterWriteLock`, the saved filters' lock of the root object (the filter operations never
/// take the list's turn, so the two cannot wait on each other). Keeps no state; must outlive
/// the tasks it returns.
class InvoicesInteractor final : public QorInvoices {
public:
    static constexpr std::int32_t kPageSize = 10;

    InvoicesInteractor(std::shared_ptr<InvoicesRepository> invoicesRepository,
                       std::shared_ptr<InvoicesFilterRepository> invoicesFilterRepository,
                       std::shared_ptr<GetInvoiceDefaultFiltersUseCase> getInvoiceDefaultFiltersUseCase,
                       std::shared_ptr<UserRepository> userRepository, std::shared_ptr<const FailureMapper> failureMapper,
                       std::shared_ptr<RefreshInvoicesFilterDataUseCase> refreshInvoicesFilterDataUseCase,
                       std::shared_ptr<AsyncMutex> filterWriteLock);

    Task<InvoiceDetails> getInvoiceDetails(std::int32_t invoiceId) override;
    Task<InvoicesState> getInvoices(InvoiceLoadCommand command) override;

private:
    /// Runs `body` (made but not started) once a user is known to be signed in, and raises what
    /// it fails with, the refusal included, as the failure mapper maps it.
    template <class T>
    Task<T> signedIn(Task<T> body);

    Task<InvoicesState> loadPage(InvoiceLoadCommand command);
    /// The default saved filter; a fresh one is stored when none carries the mark.
    Task<InvoicesFilter> getDefaultFilter();
    /// 0 for `INIT`; the number of invoices held for `NEXT`, which fails while none is.
    Task<std::int32_t> getOffset(InvoiceLoadCommand command);

    std::shared_ptr<InvoicesRepository> invoicesRepository_;
    std::shared_ptr<InvoicesFilterRepository> invoicesFilterRepository_;
    std::shared_ptr<GetInvoiceDefaultFiltersUseCase> getInvoiceDefaultFiltersUseCase_;
    std::shared_ptr<UserRepository> userRepository_;
    std::shared_ptr<const FailureMapper> failureMapper_;
    std::shared_ptr<RefreshInvoicesFilterDataUseCase> refreshInvoicesFilterDataUseCase_;
    std::shared_ptr<AsyncMutex> filterWriteLock_;
};

}  // namespace qorsdk
