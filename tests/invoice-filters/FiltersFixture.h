#pragma once
// The saved invoice filters over a real root container: a database file in a temporary folder,
// the root's local sources and repositories, and a signed-in session whose base addresses point
// at a loopback server that plays the service.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "HostFixture.h"
#include "HttpStack.h"
#include "LoopHelpers.h"
#include "data/datasources/local/categories/CategoriesLocalDataSource.h"
#include "data/datasources/local/createworkorder/SubscribersLocalDataSource.h"
#include "data/datasources/local/invoices/InvoiceFiltersLocalDataSource.h"
#include "data/datasources/local/providers/ProvidersLocalDataSource.h"
#include "data/datasources/local/user/UserLocalDataSource.h"
#include "data/repositories/invoices/InvoicesFilterRepositoryImpl.h"
#include "di/components/root/RootContainer.h"
#include "domain/interactor/InvoicesFiltersInteractor.h"
#include "domain/repository/CategoriesRepository.h"
#include "domain/repository/ProvidersRepository.h"
#include "domain/repository/SubscribersRepository.h"
#include "domain/usecase/account/GetDefaultUserSettingsUseCase.h"
#include "exceptions/FailureMapper.h"
#include "local/LocalTestSupport.h"

namespace qorsdk::test {

using IdNames = LinkedMap<std::int32_t, std::string>;

inline constexpr const char* kTradesPath = "/subscribers/trades";
inline constexpr const char* kCategoriesPath = "/categories";
inline constexpr const char* kProvidersPath = "/odata/providerassignment/Service.GetAssigned()";

/// A stored filter with the given id and mark and nothing chosen.
inline InvoiceFilterData storedFilter(std::int32_t id, bool isDefault = false) {
    InvoiceFilterData data;
    data.id = id;
    data.isDefault = isDefault;
    data.name = "Filter " + std::to_string(id);
    data.monthsAgo = 1;
    data.sortBy = "InvoiceDate";
    return data;
}

/// "id=value" of every selected item, in order.
inline std::vector<std::string> selected(const std::vector<SelectedItem>& items) {
    std::vector<std::string> out;
    for (const SelectedItem& item : items)
        if (item.isSelected) out.push_back(std::to_string(item.id) + "=" + item.value);
    return out;
}

/// "id=value" of every item, in order.
inline std::vector<std::string> offered(const std::vector<SelectedItem>& items) {
    std::vector<std::string> out;
    for (const SelectedItem& item : items) out.push_back(std::to_string(item.id) + "=" + item.value);
    return out;
}

struct FiltersRoot {
    /// Signed in unless told otherwise; no profile is stored until `storeUser`.
    explicit FiltersRoot(bool signedIn = true) {
        stack.useServerAsBase();
        if (signedIn) stack.signIn();
    }

    /// Stores the signed-in user's profile (subscriber 1042) with the two invoice switches.
    void storeUser(bool isMliUser, bool isInvoicesTaxValidation) {
        UserData user;
        user.id = 42;
        user.name = "jdoe";
        user.subscriberId = 1042;
        user.isMliUser = isMliUser;
        user.isInvoicesTaxValidation = isInvoicesTaxValidation;
        runTask(container.userLocalDataSource()->saveUser(user));
    }
    void storeTrades(IdNames trades) { runTask(container.subscribersLocalDataSource()->saveTrades(std::move(trades))); }
    void storeCategories(IdNames categories) {
        runTask(container.categoriesLocalDataSource()->saveCategories(std::move(categories)));
    }
    void storeProviders(IdNames providers) {
        runTask(container.providersLocalDataSource()->saveProviders(std::move(providers)));
    }
    /// Answers `path` with `reply` from now on.
    void serve(const std::string& path, ScriptedReply reply) {
        stack.server.route("GET", path, [reply](const RecordedRequest&) { return reply; });
    }
    void storeFilter(InvoiceFilterData data) { runTask(filtersLocal()->insertFilter(std::move(data))); }

    /// Every stored row, in id order, as the local source reads it.
    std::vector<InvoiceFilterData> storedRows() { return runTask(filtersLocal()->subscribe().first()); }
    std::optional<InvoiceFilterData> storedRow(std::int32_t id) { return runTask(filtersLocal()->getFilter(id)); }

    std::shared_ptr<InvoiceFiltersLocalDataSource> filtersLocal() { return container.invoiceFiltersLocalDataSource(); }

    std::shared_ptr<InvoicesFilterRepositoryImpl> makeRepository() {
        return std::make_shared<InvoicesFilterRepositoryImpl>(
            container.invoiceFiltersLocalDataSource(), InvoicesFilterMapper{}, InvoicesFilterDataParamsMapper{},
            container.categoriesLocalDataSource(), container.subscribersLocalDataSource(),
            container.providersLocalDataSource(), container.userLocalDataSource());
    }

    HttpStack stack;
    RootValues host;
    RootContainer container{host.values(stack.store)};

    std::shared_ptr<InvoicesFilterRepositoryImpl> repository = makeRepository();
    std::shared_ptr<GetInvoiceDefaultFiltersUseCase> defaults = std::make_shared<GetInvoiceDefaultFiltersUseCase>(
        repository, container.userRepository(), container.getDefaultUserSettingsUseCase());
    std::shared_ptr<RefreshInvoicesFilterDataUseCase> refresh = std::make_shared<RefreshInvoicesFilterDataUseCase>(
        container.userRepository(), repository, container.subscribersRepository(), container.categoriesRepository(),
        container.providersRepository());
    /// One per root object.
    std::shared_ptr<AsyncMutex> filterWriteLock = std::make_shared<AsyncMutex>();

    /// A new interactor over the shared store, use cases and lock, as the feature component builds it.
    std::shared_ptr<InvoicesFiltersInteractor> makeInteractor() {
        return std::make_shared<InvoicesFiltersInteractor>(repository, defaults, container.failureMapper(),
                                                           container.userRepository(), refresh, filterWriteLock);
    }
    std::shared_ptr<InvoicesFiltersInteractor> interactor = makeInteractor();
};

}  // namespace qorsdk::test
