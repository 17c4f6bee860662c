// Creators of the root invoices cache module: the saved invoice filters and the two locks that
// every invoice feature object of one root object shares.
#include "data/core/local/invoices/InvoiceFiltersLocalDataSourceImpl.h"
#include "data/core/local/mapper/InvoiceFilterLocalMapper.h"
#include "db/QorSdkDatabase.h"
#include "db/invoice/InvoiceFilterQueries.h"
#include "qorsdk/core/AsyncMutex.h"
#include "di/components/root/RootContainer.h"

namespace qorsdk {

InvoiceFilterLocalMapper RootContainer::invoiceFilterLocalMapper() { return {}; }

std::shared_ptr<InvoiceFiltersLocalDataSource> RootContainer::invoiceFiltersLocalDataSource() {
    return singletons_.get<InvoiceFiltersLocalDataSource>([this] {
        return overDatabase<InvoiceFiltersLocalDataSourceImpl>(values_.database->queries<InvoiceFilterQueries>(),
                                                               invoiceFilterLocalMapper());
    });
}

std::shared_ptr<AsyncMutex> RootContainer::invoicesFilterWriteLock() {
    struct FilterWriteTag {};
    return singletons_.get<AsyncMutex, FilterWriteTag>([] { return std::make_shared<AsyncMutex>(); });
}

std::shared_ptr<AsyncMutex> RootContainer::invoicesLoadLock() {
    struct LoadTag {};
    return singletons_.get<AsyncMutex, LoadTag>([] { return std::make_shared<AsyncMutex>(); });
}

}  // namespace qorsdk
