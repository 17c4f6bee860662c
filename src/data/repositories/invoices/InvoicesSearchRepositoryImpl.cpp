/*
 * Looks up invoices by number at the remote data source and returns them as public models. The
 * results go only to the caller and are stored nowhere here. The mapper and the local user source
 * are used after suspensions, so the repository must outlive the task.
 */
#include "data/repositories/invoices/InvoicesSearchRepositoryImpl.h"

#include <optional>
#include <utility>

namespace qorsdk {

InvoicesSearchRepositoryImpl::InvoicesSearchRepositoryImpl(
    std::shared_ptr<InvoicesSearchRemoteDataSource> remoteDataSource, InvoicesMapper invoicesMapper,
    std::shared_ptr<UserLocalDataSource> userLocalDataSource)
    : remoteDataSource_(std::move(remoteDataSource)), invoicesMapper_(std::move(invoicesMapper)),
      userLocalDataSource_(std::move(userLocalDataSource)) {}

Task<std::vector<Invoice>> InvoicesSearchRepositoryImpl::searchInvoicesByNumber(std::string number) {
    const std::vector<InvoiceData> rows = co_await remoteDataSource_->searchInvoicesByNumber(std::move(number));
    std::vector<Invoice> invoices;
    invoices.reserve(rows.size());
    for (const InvoiceData& row : rows) {
        // The permission is awaited for each row: 3 rows cost 3 feature reads, plus 3 profile
        // reads when the switch is on.
        const bool canReturn = co_await isReturnPermissionEnabled();
        invoices.push_back(invoicesMapper_.map(row, canReturn));
    }
    co_return invoices;
}

Task<bool> InvoicesSearchRepositoryImpl::isReturnPermissionEnabled() {
    const std::optional<FeaturesData> features = co_await userLocalDataSource_->getFeatures();
    if (!features || !features->isMLIReturnButtonForOpenInvoice) co_return false;
    const std::optional<UserData> user = co_await userLocalDataSource_->getUser();
    co_return user && user->isMliUser;
}

}  // namespace qorsdk
