/*
 * Wires the five invoice features, each call building a new interactor over objects from the root
 * container. The invoice list and the filters go through a per-call module, which makes sure that
 * the interactor and its use cases work on one filter repository. Details, update and search build
 * their own chain instead, from remote data source to repository to interactor.
 */
#include "di/components/features/InvoicesComponent.h"

#include "data/core/remote/invoices/InvoiceUpdateRemoteDataSourceImpl.h"
#include "data/core/remote/invoices/InvoicesInfoRemoteDataSourceImpl.h"
#include "data/core/remote/invoices/InvoicesRemoteDataSourceImpl.h"
#include "data/core/remote/invoices/InvoicesSearchRemoteDataSourceImpl.h"
#include "data/repositories/invoices/InvoiceUpdateRepositoryImpl.h"
#include "data/repositories/invoices/InvoicesFilterRepositoryImpl.h"
#include "data/repositories/invoices/InvoicesInfoRepositoryImpl.h"
#include "data/repositories/invoices/InvoicesRepositoryImpl.h"
#include "data/repositories/invoices/InvoicesSearchRepositoryImpl.h"
#include "di/components/root/RootContainer.h"
#include "domain/interactor/InvoiceUpdateInteractor.h"
#include "domain/interactor/InvoicesFiltersInteractor.h"
#include "domain/interactor/InvoicesInfoInteractor.h"
#include "domain/interactor/InvoicesInteractor.h"
#include "domain/interactor/InvoicesSearchInteractor.h"
#include "domain/usecase/invoices/GetInvoiceDefaultFiltersUseCase.h"
#include "domain/usecase/invoices/GetInvoiceUpdatingInfoUseCase.h"
#include "domain/usecase/invoices/RefreshInvoicesFilterDataUseCase.h"

namespace qorsdk {

namespace {

// "invoicesDataModule": what one provide call builds of the shared invoice objects. The mappers
// are value types, a new one wherever a collaborator takes one; the two repositories exist once
// per module object, made at their first request; the use cases are new at every request and
// share the call's filter repository.
class InvoicesDataModule {
public:
    // Keeps a plain reference, so the module must not outlive the container. The provide methods
    // meet this by using it as a local variable while the component holds the root.
    explicit InvoicesDataModule(RootContainer& root) : root_(root) {}

    // The null test has no lock, which is enough while a module stays local to one call on one
    // thread. Sharing a module between threads would need one.
    std::shared_ptr<InvoicesFilterRepository> invoicesFilterRepository() {
        if (!invoicesFilterRepository_) {
            invoicesFilterRepository_ = std::make_shared<InvoicesFilterRepositoryImpl>(
                root_.invoiceFiltersLocalDataSource(), InvoicesFilterMapper{}, InvoicesFilterDataParamsMapper{},
                root_.categoriesLocalDataSource(), root_.subscribersLocalDataSource(),
                root_.providersLocalDataSource(), root_.userLocalDataSource());
        }
        return invoicesFilterRepository_;
    }

    // The cache provider and the load lock come from the root, not from this module, because the
    // repository is new for each module and anything made here would be private to it.
    std::shared_ptr<InvoicesRepository> invoicesRepository() {
        if (!invoicesRepository_) {
            invoicesRepository_ = std::make_shared<InvoicesRepositoryImpl>(
                invoicesRemoteDataSource(), InvoicesMapper{}, InvoicesCurrencyMapper{}, InvoiceDetailsMapper{},
                root_.userLocalDataSource(), root_.globalCacheProvider(), root_.invoicesLoadLock());
        }
        return invoicesRepository_;
    }

    // Asks for the filter repository through the accessor, not the field, which may still be null
    // if this is the first request.
    std::shared_ptr<GetInvoiceDefaultFiltersUseCase> getInvoiceDefaultFiltersUseCase() {
        return std::make_shared<GetInvoiceDefaultFiltersUseCase>(invoicesFilterRepository(), root_.userRepository(),
                                                                 root_.getDefaultUserSettingsUseCase());
    }

    std::shared_ptr<RefreshInvoicesFilterDataUseCase> refreshInvoicesFilterDataUseCase() {
        return std::make_shared<RefreshInvoicesFilterDataUseCase>(root_.userRepository(), invoicesFilterRepository(),
                                                                  root_.subscribersRepository(),
                                                                  root_.categoriesRepository(),
                                                                  root_.providersRepository());
    }

private:
    // Makes a new data source at every call, but its one caller is the guarded branch of
    // `invoicesRepository`, so a module creates at most one.
    std::shared_ptr<InvoicesRemoteDataSource> invoicesRemoteDataSource() {
        return std::make_shared<InvoicesRemoteDataSourceImpl>(
            root_.httpClient(), root_.httpExceptionMapper(), root_.invoicesUrlProviderDelegate(), InvoiceRemoteMapper{},
            InvoiceParamsRemoteMapper{}, InvoiceDetailsRemoteMapper{}, InvoicesCurrencyRemoteMapper{});
    }

    RootContainer& root_;
    std::shared_ptr<InvoicesFilterRepository> invoicesFilterRepository_;
    std::shared_ptr<InvoicesRepository> invoicesRepository_;
};

}  // namespace

InvoicesComponent::InvoicesComponent(std::shared_ptr<RootContainer> root) : root_(std::move(root)) {}

std::shared_ptr<QorInvoices> InvoicesComponent::provideInvoices() {
    InvoicesDataModule data(*root_);
    // C++ does not fix the order in which these arguments are evaluated. The filter repository is
    // needed three times here: directly, for the default filters and for the refresh. Whichever
    // request comes first creates it and the other two get the same object.
    return std::make_shared<InvoicesInteractor>(data.invoicesRepository(), data.invoicesFilterRepository(),
                                                data.getInvoiceDefaultFiltersUseCase(), root_->userRepository(),
                                                root_->failureMapper(), data.refreshInvoicesFilterDataUseCase(),
                                                root_->invoicesFilterWriteLock());
}

std::shared_ptr<QorInvoicesInfo> InvoicesComponent::provideInvoiceInfo() {
    // One data source and one repository per call, shared by the interactor and its use case.
    auto remote = std::make_shared<InvoicesInfoRemoteDataSourceImpl>(
        root_->invoicesUrlProviderDelegate(), root_->httpClient(), root_->httpExceptionMapper(),
        InvoicesAttachmentRemoteMapper{}, InvoicesAdditionalGlCodeRemoteMapper{});
    auto repository = std::make_shared<InvoicesInfoRepositoryImpl>(std::move(remote), InvoicesAdditionalGlCodeMapper{},
                                                                   InvoicesAttachmentMapper{});
    // Copies the repository pointer, so this must come before the move in the next statement;
    // afterwards `repository` is empty and the use case would receive null.
    auto updatingInfo = std::make_shared<GetInvoiceUpdatingInfoUseCase>(repository);
    return std::make_shared<InvoicesInfoInteractor>(std::move(repository), root_->userRepository(),
                                                    root_->failureMapper(), std::move(updatingInfo));
}

std::shared_ptr<QorInvoiceFilters> InvoicesComponent::provideInvoiceFilters() {
    // Nothing below asks for the invoices repository, so thanks to its lazy creation neither it
    // nor its remote data source is built for this feature.
    InvoicesDataModule data(*root_);
    // The filter repository here is a different object from the one a `provideInvoices` call
    // builds. The write lock is therefore taken from the same root accessor in both methods; a
    // lock made per module could not coordinate them.
    return std::make_shared<InvoicesFiltersInteractor>(data.invoicesFilterRepository(),
                                                       data.getInvoiceDefaultFiltersUseCase(), root_->failureMapper(),
                                                       root_->userRepository(), data.refreshInvoicesFilterDataUseCase(),
                                                       root_->invoicesFilterWriteLock());
}

std::shared_ptr<QorInvoiceUpdate> InvoicesComponent::provideInvoiceUpdate() {
    // The update chain needs no filters and no use case, so it bypasses the module. Each link is
    // moved into the next, leaving the interactor's side as the owner of the chain.
    auto remote = std::make_shared<InvoiceUpdateRemoteDataSourceImpl>(
        root_->httpClient(), root_->httpExceptionMapper(), root_->invoicesUrlProviderDelegate(),
        InvoiceUpdateRemoteMapper{}, InvoiceUpdateBulkRemoteMapper{}, InvoiceRejectionReasonRemoteMapper{});
    auto repository = std::make_shared<InvoiceUpdateRepositoryImpl>(std::move(remote), InvoiceRejectionReasonMapper{});
    return std::make_shared<InvoiceUpdateInteractor>(std::move(repository), root_->failureMapper(),
                                                     root_->userRepository());
}

std::shared_ptr<QorInvoicesSearch> InvoicesComponent::provideInvoiceSearch() {
    auto remote = std::make_shared<InvoicesSearchRemoteDataSourceImpl>(
        root_->httpClient(), root_->httpExceptionMapper(), root_->invoicesUrlProviderDelegate(), InvoiceRemoteMapper{});
    // Uses the same mapper types as the invoice list, InvoiceRemoteMapper above and InvoicesMapper
    // here, so a change to either also affects search results. Unlike the list repository, this
    // one is given no cache provider and no load lock.
    auto repository = std::make_shared<InvoicesSearchRepositoryImpl>(std::move(remote), InvoicesMapper{},
                                                                     root_->userLocalDataSource());
    // Besides the repositories and the failure mapper, search also takes the root's empty-value
    // validator, which the other invoice features are not given.
    return std::make_shared<InvoicesSearchInteractor>(std::move(repository), root_->userRepository(),
                                                      root_->failureMapper(), root_->emptyValueValidator());
}

}  // namespace qorsdk
