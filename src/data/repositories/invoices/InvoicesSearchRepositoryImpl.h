#pragma once
#include <memory>

#include "data/datasources/local/user/UserLocalDataSource.h"
#include "data/datasources/remote/invoices/InvoicesSearchRemoteDataSource.h"
#include "data/mapper/invoices/response/InvoicesMapper.h"
#include "domain/repository/InvoicesSearchRepository.h"

namespace qorsdk {

/// The data source's rows as public rows, in order, each mapped with the return permission read
/// anew from the local store (nothing is read when there is no row). Keeps no state.
class InvoicesSearchRepositoryImpl final : public InvoicesSearchRepository {
public:
    InvoicesSearchRepositoryImpl(std::shared_ptr<InvoicesSearchRemoteDataSource> remoteDataSource,
                                 InvoicesMapper invoicesMapper, std::shared_ptr<UserLocalDataSource> userLocalDataSource);

    Task<std::vector<Invoice>> searchInvoicesByNumber(std::string number) override;

private:
    /// True only when the stored feature switch for returning open invoices is on and the stored
    /// profile is an MLI user; the profile is not read when the switch is off or absent.
    Task<bool> isReturnPermissionEnabled();

    std::shared_ptr<InvoicesSearchRemoteDataSource> remoteDataSource_;
    InvoicesMapper invoicesMapper_;
    std::shared_ptr<UserLocalDataSource> userLocalDataSource_;
};

}  // namespace qorsdk
