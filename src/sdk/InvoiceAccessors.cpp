// The invoice accessors of the root object and of the entry object: each call builds a new
// feature object through the root component's invoice component, and the entry object wraps it
// in a new facade.
#include "di/components/features/InvoicesComponent.h"
#include "di/components/root/RootComponent.h"
#include "qorsdk/adapters/QorInvoiceFiltersInteractor.h"
#include "qorsdk/adapters/QorInvoicesInfoIntercator.h"
#include "qorsdk/adapters/QorInvoicesInteractor.h"
#include "qorsdk/adapters/QorInvoicesSearchIntercator.h"
#include "qorsdk/adapters/QorInvoicesUpdateIntercator.h"
#include "qorsdk/sdk/IosQorSdk.h"
#include "qorsdk/sdk/QorSdk.h"

namespace qorsdk {

// The root component is asked for at each call and not kept, so after setEncryptedSettings() has
// stored a new graph the next call draws on that one, while objects handed out earlier are not
// exchanged.
std::shared_ptr<QorInvoices> QorSdk::provideInvoices() {
    return rootComponent()->invoiceComponent()->provideInvoices();
}

std::shared_ptr<QorInvoicesInfo> QorSdk::provideInvoiceInfo() {
    return rootComponent()->invoiceComponent()->provideInvoiceInfo();
}

std::shared_ptr<QorInvoiceFilters> QorSdk::provideInvoiceFilters() {
    return rootComponent()->invoiceComponent()->provideInvoiceFilters();
}

// The result belongs to the caller through its shared pointer; QorSdk keeps no reference of its
// own here.
std::shared_ptr<QorInvoiceUpdate> QorSdk::provideInvoiceUpdate() {
    return rootComponent()->invoiceComponent()->provideInvoiceUpdate();
}

std::shared_ptr<QorInvoicesSearch> QorSdk::provideInvoiceSearch() {
    return rootComponent()->invoiceComponent()->provideInvoiceSearch();
}

// The constructor fills sdk_ as its last step, so it is set before an accessor can run. The facade
// receives the feature object at construction and is not told of a later change of settings.
std::shared_ptr<QorInvoicesInteractor> IosQorSdk::provideInvoicesInteractor() {
    return std::make_shared<QorInvoicesInteractor>(sdk_->provideInvoices());
}

std::shared_ptr<QorInvoicesInfoIntercator> IosQorSdk::provideInvoiceInfoInteractor() {
    return std::make_shared<QorInvoicesInfoIntercator>(sdk_->provideInvoiceInfo());
}

std::shared_ptr<QorInvoiceFiltersInteractor> IosQorSdk::provideInvoicesFiltersInteractor() {
    return std::make_shared<QorInvoiceFiltersInteractor>(sdk_->provideInvoiceFilters());
}

// Two calls give two separate facades, so callers that must share one have to pass the pointer on.
std::shared_ptr<QorInvoicesUpdateIntercator> IosQorSdk::provideInvoicesUpdateInteractor() {
    return std::make_shared<QorInvoicesUpdateIntercator>(sdk_->provideInvoiceUpdate());
}

std::shared_ptr<QorInvoicesSearchIntercator> IosQorSdk::provideInvoicesSearchInteractor() {
    return std::make_shared<QorInvoicesSearchIntercator>(sdk_->provideInvoiceSearch());
}

}  // namespace qorsdk
