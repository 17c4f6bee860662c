#pragma once
// The invoice look-ups and the search over a real root container: a database file in a
// temporary folder, the root's HTTP client, local sources, user repository and failure mapper,
// and a session whose base addresses point at a loopback server that plays the service. The
// client's engine notes the address of every request in the order the requests are started.
#include <cstdint>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <SQLiteCpp/Database.h>

#include "HostFixture.h"
#include "HttpStack.h"
#include "LoopHelpers.h"
#include "RemoteTestHelpers.h"
#include "data/core/remote/invoices/InvoicesInfoRemoteDataSourceImpl.h"
#include "data/core/remote/invoices/InvoicesSearchRemoteDataSourceImpl.h"
#include "data/repositories/invoices/InvoicesInfoRepositoryImpl.h"
#include "data/repositories/invoices/InvoicesSearchRepositoryImpl.h"
#include "di/components/root/RootContainer.h"
#include "domain/interactor/InvoicesInfoInteractor.h"
#include "domain/interactor/InvoicesSearchInteractor.h"
#include "domain/usecase/invoices/GetInvoiceUpdatingInfoUseCase.h"

namespace qorsdk::test {

/// Notes the address of every request it is handed, then hands it to the library's engine.
class InvoiceInfoStartedRequests final : public http::HttpEngine {
public:
    InvoiceInfoStartedRequests(std::shared_ptr<http::HttpEngine> inner, std::shared_ptr<std::vector<std::string>> started)
        : inner_(std::move(inner)), started_(std::move(started)) {}

    Task<http::HttpResponseData> execute(std::shared_ptr<const http::HttpRequest> request, http::Timeouts limits) override {
        started_->push_back(request->url);
        return inner_->execute(std::move(request), limits);
    }
    bool isPlatformEngine() const noexcept override { return inner_->isPlatformEngine(); }

private:
    std::shared_ptr<http::HttpEngine> inner_;
    std::shared_ptr<std::vector<std::string>> started_;
};

struct InvoiceInfoRoot {
    /// Signed in unless told otherwise; nothing of the user is stored until asked.
    explicit InvoiceInfoRoot(bool signedIn = true) {
        stack.useServerAsBase();
        if (signedIn) stack.signIn();
    }

    RootContainer::Values rootValues() {
        RootContainer::Values values = host.values(stack.store);
        values.httpConfig = [started = started](std::vector<http::EngineConfigurationStep> steps) {
            return std::make_shared<InvoiceInfoStartedRequests>(http::curlEngineFactory()(std::move(steps)), started);
        };
        return values;
    }

    /// Answers `method` requests to `path` with `reply` from now on.
    void serve(const std::string& method, const std::string& path, ScriptedReply reply) {
        stack.server.route(method, path, [reply](const RecordedRequest&) { return reply; });
    }

    /// Stores the feature switch for returning open invoices and, unless absent, the profile's
    /// MLI flag.
    void storeReturnSwitches(bool returnSwitch, std::optional<bool> isMliUser) {
        FeaturesData features;
        features.isMLIReturnButtonForOpenInvoice = returnSwitch;
        runTask(container.userLocalDataSource()->saveFeatures(features));
        if (!isMliUser) return;
        UserData user;
        user.id = 42;
        user.name = "jdoe";
        user.subscriberId = 1042;
        user.isMliUser = *isMliUser;
        runTask(container.userLocalDataSource()->saveUser(user));
    }

    /// Removes a table of the database file behind the library's back, so that any later read
    /// of it fails.
    void dropTable(const std::string& table) {
        const auto file = host.dataDirectory.path() / "qorsdkdatabase.db";
        // The library creates its file at its first use.
        if (!std::filesystem::exists(file)) runTask(container.userLocalDataSource()->getFeatures());
        SQLite::Database(file.string(), SQLite::OPEN_READWRITE).exec("DROP TABLE " + table);
    }

    /// The addresses of the requests started so far, each without the base address.
    std::vector<std::string> startedPaths() const {
        std::vector<std::string> paths;
        for (const std::string& url : *started) paths.push_back(url.substr(stack.server.baseUrl().size()));
        return paths;
    }

    HttpStack stack;
    RootValues host;
    std::shared_ptr<std::vector<std::string>> started = std::make_shared<std::vector<std::string>>();
    RootContainer container{rootValues()};

    std::shared_ptr<InvoicesInfoRemoteDataSourceImpl> infoRemote = std::make_shared<InvoicesInfoRemoteDataSourceImpl>(
        container.invoicesUrlProviderDelegate(), container.httpClient(), container.httpExceptionMapper());
    std::shared_ptr<InvoicesInfoRepositoryImpl> infoRepository = std::make_shared<InvoicesInfoRepositoryImpl>(infoRemote);
    std::shared_ptr<GetInvoiceUpdatingInfoUseCase> updatingInfo =
        std::make_shared<GetInvoiceUpdatingInfoUseCase>(infoRepository);
    std::shared_ptr<InvoicesInfoInteractor> info = std::make_shared<InvoicesInfoInteractor>(
        infoRepository, container.userRepository(), container.failureMapper(), updatingInfo);

    std::shared_ptr<InvoicesSearchRemoteDataSourceImpl> searchRemote = std::make_shared<InvoicesSearchRemoteDataSourceImpl>(
        container.httpClient(), container.httpExceptionMapper(), container.invoicesUrlProviderDelegate());
    std::shared_ptr<InvoicesSearchRepositoryImpl> searchRepository = std::make_shared<InvoicesSearchRepositoryImpl>(
        searchRemote, InvoicesMapper{}, container.userLocalDataSource());
    std::shared_ptr<InvoicesSearchInteractor> search = std::make_shared<InvoicesSearchInteractor>(
        searchRepository, container.userRepository(), container.failureMapper(), container.emptyValueValidator());
};

/// `task` with its value dropped, for the helpers that take a task without one.
template <class T>
Task<void> discardValueOf(Task<T> task) {
    co_await std::move(task);
}

}  // namespace qorsdk::test
