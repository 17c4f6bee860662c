#pragma once
// Hands out the five invoice features: the list with the details, the look-ups, the saved
// filters, the status actions and the search by number. Each call builds a new interactor over
// new repositories, data sources, use cases and mappers; the HTTP client, the URL provider, the
// local sources, the user repository, the failure mapper, the cache provider and the two invoice
// locks come from the root container, so every feature object of one root object sees the same
// list, the same saved filters and the same signed-in user. The component keeps nothing of a call.
#include <memory>

namespace qorsdk {

class RootContainer;
class QorInvoices;
class QorInvoicesInfo;
class QorInvoiceFilters;
class QorInvoiceUpdate;
class QorInvoicesSearch;

class InvoicesComponent {
public:
    explicit InvoicesComponent(std::shared_ptr<RootContainer> root);

    std::shared_ptr<QorInvoices> provideInvoices();
    std::shared_ptr<QorInvoicesInfo> provideInvoiceInfo();
    std::shared_ptr<QorInvoiceFilters> provideInvoiceFilters();
    std::shared_ptr<QorInvoiceUpdate> provideInvoiceUpdate();
    std::shared_ptr<QorInvoicesSearch> provideInvoiceSearch();

private:
    std::shared_ptr<RootContainer> root_;
};

}  // namespace qorsdk
