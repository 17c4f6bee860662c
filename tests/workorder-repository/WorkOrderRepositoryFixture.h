#pragma once
// The work-order repository over its real collaborators: the work-order, asset, categories,
// providers and locations sources against one loopback server, a real database file for the
// reference lists, providers and store locations, and the library's global cache. The HTTP
// engine notes how every transfer ended, so that cancellations can be seen down to curl.
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "HttpStack.h"
#include "LoopHelpers.h"
#include "TemporaryDirectory.h"
#include "data/core/local/categories/CategoriesLocalDataSourceImpl.h"
#include "data/core/local/providers/ProvidersLocalDataSourceImpl.h"
#include "data/core/local/workorder/WorkOrderLocalDataSourceImpl.h"
#include "data/core/remote/workorder/WorkOrderRemoteDataSourceImpl.h"
#include "data/repositories/workorder/WorkOrderRepositoryImpl.h"
#include "db/QorSdkDatabase.h"
#include "qorsdk/api/workorder/WorkOrderLocation.h"
#include "qorsdk/providers/GlobalCacheProviderImpl.h"

#if __has_include("qorsdk/api/invoices/InvoicesState.h")
#include "qorsdk/api/invoices/InvoicesState.h"
#else
namespace qorsdk {
// The invoice list state is not part of this build yet; the library's cache provider needs a
// complete type, so the tests use one of the same shape. Nothing here reads it.
struct InvoicesState {
    bool hasNext = true;
    std::vector<int> invoices{};
    std::int32_t totalCount = 0;
    std::map<std::string, double> totalAmount{};
};
}  // namespace qorsdk
#endif

namespace qorsdk::test {

/// How one transfer through the engine ended: "answered", "failed" or "cancelled".
struct Transfer {
    std::string path;
    std::string outcome;
};

class WorkOrderRepositoryTest : public ::testing::Test {
protected:
    WorkOrderRepositoryTest();
    ~WorkOrderRepositoryTest() override;

    /// Answers every request to `path` (any method, query ignored) with `body` and `status`,
    /// held by `gate` when one is given.
    void answer(const std::string& path, std::string body, int status = 200,
                std::shared_ptr<AnswerGate> gate = nullptr);
    /// Called on the server's thread with the path of every request as it arrives.
    void onArrival(std::function<void(const std::string& path)> hook);

    std::vector<RecordedRequest> requests() const { return stack.server.requests(); }
    std::size_t count(std::string_view path) const { return stack.server.count(path); }
    /// The bodies of the requests to `path`, in order.
    std::vector<std::string> bodiesOf(std::string_view path) const;
    /// The paths of the requests received, in order.
    std::vector<std::string> paths() const;
    /// How the transfer to `path` ended; "" while it has not.
    std::string outcomeOf(const std::string& path) const;

    std::shared_ptr<std::mutex> transferMutex = std::make_shared<std::mutex>();
    std::shared_ptr<std::vector<Transfer>> transferLog = std::make_shared<std::vector<Transfer>>();
    HttpStack stack;
    TemporaryDirectory dir;
    std::shared_ptr<QorSdkDatabase> db = QorSdkDatabase::inDirectory(dir.path());
    std::shared_ptr<WorkOrderLocalDataSourceImpl> local;
    std::shared_ptr<WorkOrderRemoteDataSourceImpl> remote;
    std::shared_ptr<CategoriesLocalDataSourceImpl> categoriesLocal = std::make_shared<CategoriesLocalDataSourceImpl>();
    std::shared_ptr<ProvidersLocalDataSourceImpl> providersLocal;
    std::shared_ptr<GlobalCacheProviderImpl> cache = std::make_shared<GlobalCacheProviderImpl>();
    std::shared_ptr<WorkOrderRepositoryImpl> repository;

private:
    struct Route {
        std::string body;
        int status = 200;
        std::shared_ptr<AnswerGate> gate;
    };
    struct Routes {
        std::mutex mutex;
        std::map<std::string, Route> byPath;
        std::function<void(const std::string&)> arrival;
    };
    std::shared_ptr<Routes> routes_ = std::make_shared<Routes>();
};

}  // namespace qorsdk::test
