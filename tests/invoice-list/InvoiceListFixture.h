#pragma once
// The invoice list over a real root container (database file, local sources, saved filters and
// their use cases) whose base addresses point at a loopback server that plays the service.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "FiltersFixture.h"
#include "data/core/remote/invoices/InvoicesRemoteDataSourceImpl.h"
#include "data/repositories/invoices/InvoicesRepositoryImpl.h"
#include "domain/interactor/InvoicesInteractor.h"
#include "qorsdk/providers/GlobalCacheProvider.h"

namespace qorsdk::test {

using InvoiceIds = std::vector<std::int32_t>;

inline constexpr const char* kInvoiceListPath = "/invoices/GetInvoices";

/// One list row: number "INV-<id>", open, with every action allowed.
inline std::string invoiceListRowJson(std::int32_t id) {
    const std::string n = std::to_string(id);
    return R"({"Id":)" + n + R"(,"Number":"INV-)" + n + R"(","Status":{"Id":1,"Name":"Open"},)" +
           R"("AvailableActions":{"CanOnHold":true,"CanApprove":true,"CanReject":true,"CanReturn":true},)" +
           R"("WorkOrder":{"TrackingNumber":)" + n + "0}}";
}

/// A list answer with these rows, this count and these totals (a JSON array).
inline std::string invoiceListPageJson(const InvoiceIds& ids, std::int32_t totalCount, const std::string& totals = "[]") {
    std::string items;
    for (const std::int32_t id : ids) items += (items.empty() ? "" : ",") + invoiceListRowJson(id);
    return R"({"Items":[)" + items + R"(],"ItemsTotalSumList":)" + totals + R"(,"TotalRecordsNumber":)" +
           std::to_string(totalCount) + "}";
}

/// The "Offset" a list body asks for; -1 when it has none.
inline std::int32_t listOffsetOf(const RecordedRequest& request) {
    std::smatch match;
    if (!std::regex_search(request.body, match, std::regex(R"("Offset":(-?\d+))"))) return -1;
    return std::stoi(match[1]);
}

/// The ids of the rows of a state, in order.
inline InvoiceIds idsOf(const InvoicesState& state) {
    InvoiceIds ids;
    for (const auto& row : state.invoices) ids.push_back(row->id);
    return ids;
}

/// Runs `task` to its end and returns what it failed with, or null.
template <class T>
std::exception_ptr listFailureOf(Task<T> task) {
    try {
        runTask(std::move(task));
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

struct InvoiceListRoot : FiltersRoot {
    /// Signed in unless told otherwise.
    explicit InvoiceListRoot(bool signedIn = true)
        : FiltersRoot(signedIn), startedListRequests(countRequestsLeaving(*container.httpClient(), kInvoiceListPath)) {}

    /// Trades, categories and providers answer with one entry each.
    void serveReferences() {
        serve(kTradesPath, ScriptedReply::json(R"({"Trades":{"14":"HVAC"}})"));
        serve(kCategoriesPath, ScriptedReply::json(R"([{"Id":3,"Name":"Roofing"}])"));
        serve(kProvidersPath, ScriptedReply::json(R"({"value":[{"Id":5,"Name":"Fixers"}]})"));
    }
    /// The number of requests for trades, categories and providers.
    std::size_t referenceRequests() const {
        return stack.server.count(kTradesPath) + stack.server.count(kCategoriesPath) +
               stack.server.count(kProvidersPath);
    }

    /// Answers every list request with `page(offset)`.
    void servePages(std::function<ScriptedReply(std::int32_t offset)> page) {
        stack.server.route("POST", kInvoiceListPath,
                           [page](const RecordedRequest& request) { return page(listOffsetOf(request)); });
    }
    /// Ten rows a page from the offset on, `totalCount` invoices in all.
    void serveTenRowPages(std::int32_t totalCount) {
        servePages([totalCount](std::int32_t offset) {
            InvoiceIds ids;
            for (std::int32_t id = offset + 1; id <= offset + 10 && id <= totalCount; ++id) ids.push_back(id);
            return ScriptedReply::json(invoiceListPageJson(ids, totalCount));
        });
    }
    /// How many list requests the root's client has handed to its engine so far.
    int listRequestsStarted() const { return *startedListRequests; }
    /// The offsets of the list requests, in arrival order.
    std::vector<std::int32_t> requestedOffsets() const {
        std::vector<std::int32_t> out;
        for (const auto& request : stack.server.requests())
            if (request.path == kInvoiceListPath) out.push_back(listOffsetOf(request));
        return out;
    }

    /// Stores the feature switches with the return and assignee switches as given.
    void storeSwitches(bool returnButton, bool showAssignee) {
        FeaturesData features;
        features.isMLIReturnButtonForOpenInvoice = returnButton;
        features.isInvoicesWOAssignee = showAssignee;
        runTask(container.userLocalDataSource()->saveFeatures(features));
    }

    /// Makes the held list rows 1..count (hasNext true, count+100 in all, no totals).
    void holdInvoices(std::int32_t count) {
        InvoicesState state;
        for (std::int32_t id = 1; id <= count; ++id) {
            Invoice row;
            row.id = id;
            state.invoices.push_back(std::make_shared<const Invoice>(row));
        }
        state.totalCount = count + 100;
        container.globalCacheProvider()->setInvoicesState(state);
    }
    InvoicesState heldState() { return container.globalCacheProvider()->getInvoicesState(); }

    std::shared_ptr<const int> startedListRequests;
    /// One per root object.
    std::shared_ptr<AsyncMutex> loadLock = std::make_shared<AsyncMutex>();
    std::shared_ptr<InvoicesRemoteDataSourceImpl> remote = std::make_shared<InvoicesRemoteDataSourceImpl>(
        container.httpClient(), container.httpExceptionMapper(), container.invoicesUrlProviderDelegate());
    std::shared_ptr<InvoicesRepositoryImpl> invoices = std::make_shared<InvoicesRepositoryImpl>(
        remote, InvoicesMapper{}, InvoicesCurrencyMapper{}, InvoiceDetailsMapper{}, container.userLocalDataSource(),
        container.globalCacheProvider(), loadLock);

    /// A new list interactor over the shared repositories and locks, as the feature component builds it.
    std::shared_ptr<InvoicesInteractor> makeList() {
        return std::make_shared<InvoicesInteractor>(invoices, repository, defaults, container.userRepository(),
                                                    container.failureMapper(), refresh, filterWriteLock);
    }
    std::shared_ptr<InvoicesInteractor> list = makeList();
};

}  // namespace qorsdk::test
