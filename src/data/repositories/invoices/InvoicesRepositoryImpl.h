#pragma once
#include <memory>

#include "data/datasources/local/user/UserLocalDataSource.h"
#include "data/datasources/remote/invoices/InvoicesRemoteDataSource.h"
#include "data/mapper/invoices/response/InvoicesMapper.h"
#include "domain/repository/InvoicesRepository.h"
#include "qorsdk/providers/GlobalCacheProvider.h"

namespace qorsdk {

/// Keeps no state of its own: the accumulated list lives in the cache provider, read and
/// replaced without a suspension point in between, and replaced only after the page and every
/// permission read succeeded. `loadLock` is this root object's list lock (one per root object,
/// shared by every list facade). Must outlive the tasks it returns.
class InvoicesRepositoryImpl final : public InvoicesRepository {
public:
    InvoicesRepositoryImpl(std::shared_ptr<InvoicesRemoteDataSource> invoicesRemoteDataSource,
                           InvoicesMapper invoicesMapper, InvoicesCurrencyMapper invoicesCurrencyMapper,
                           InvoiceDetailsMapper invoiceDetailsMapper,
                           std::shared_ptr<UserLocalDataSource> userLocalDataSource,
                           std::shared_ptr<GlobalCacheProvider> globalCacheProvider,
                           std::shared_ptr<AsyncMutex> loadLock);

    bool isInvoicesCacheEmpty() const override;
    /// RETURN is offered only with the stored switch and profile allowing it; the work order's
    /// assignee is shown only with the stored assignee switch on.
    Task<InvoiceDetails> getInvoiceDetails(std::int32_t invoiceId) override;
    Task<InvoicesState> getInvoices(InvoicesFilter filter, std::int32_t pageSize, std::int32_t offset,
                                    bool startOver) override;
    Task<std::int32_t> getLoadedCount() override;
    Task<AsyncMutex::Guard> awaitLoadTurn() override;

private:
    /// Maps the page's rows (reading the permission anew for each) and merges them into the
    /// stored list.
    Task<InvoicesState> mapInvoicesResponse(InvoicesPageData page, bool startOver);
    /// The stored feature switch and the stored profile both allow returning invoices; an
    /// absent record counts as false, and the profile is read only when the switch is on.
    Task<bool> isReturnPermissionEnabled();
    InvoiceDetails assembleDetails(const InvoiceDetailsData& data, bool showAssignee, bool canReturn) const;

    std::shared_ptr<InvoicesRemoteDataSource> remote_;
    InvoicesMapper invoicesMapper_;
    InvoicesCurrencyMapper currencyMapper_;
    InvoiceDetailsMapper detailsMapper_;
    std::shared_ptr<UserLocalDataSource> userLocal_;
    std::shared_ptr<GlobalCacheProvider> cache_;
    std::shared_ptr<AsyncMutex> loadLock_;
};

}  // namespace qorsdk
