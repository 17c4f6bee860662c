// Creators of the root invoices cache module: the saved invoice filters.
#include "data/core/local/invoices/InvoiceFiltersLocalDataSourceImpl.h"
#include "data/core/local/mapper/InvoiceFilterLocalMapper.h"
#include "db/QorSdkDatabase.h"
#include "db/invoice/InvoiceFilterQueries.h"
#include "di/components/root/RootContainer.h"

namespace qorsdk {

InvoiceFilterLocalMapper RootContainer::invoiceFilterLocalMapper() { return {}; }

std::shared_ptr<InvoiceFiltersLocalDataSource> RootContainer::invoiceFiltersLocalDataSource() {
    return singletons_.get<InvoiceFiltersLocalDataSource>([this] {
        return overDatabase<InvoiceFiltersLocalDataSourceImpl>(values_.database->queries<InvoiceFilterQueries>(),
                                                               invoiceFilterLocalMapper());
    });
}

}  // namespace qorsdk
