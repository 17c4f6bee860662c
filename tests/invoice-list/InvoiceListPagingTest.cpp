// The list operations over the real root: the first page after sign-in, start-over and
// append, a next page with nothing held, the paging flag, failures that leave the list as it
// was, the sign-in guard, and loads that overlap.
#include <gtest/gtest.h>

#include <atomic>

#include <boost/asio/bind_cancellation_slot.hpp>
#include <boost/asio/cancellation_signal.hpp>

#include "InvoiceListFixture.h"
#include "qorsdk/api/exceptions/InvoicesException.h"
#include "qorsdk/api/exceptions/SdkException.h"
#include "qorsdk/api/exceptions/UserFeatureException.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace invoice_list_paging_test {

namespace {

namespace q = qorsdk;
namespace qt = qorsdk::test;
using q::InvoiceLoadCommand;
using qt::InvoiceIds;

/// Starts a load on the loop; `finished` counts 1 for a success and 100 for a failure.
void startListLoad(q::InvoicesInteractor& list, InvoiceLoadCommand command, int& finished) {
    // Runs list loads on the main loop and compares three views of the outcome: the state a load
    // returns, the state held in the cache, and the requests the server recorded. What a load does
    // depends on what was stored before it: without held rows it first refreshes the references,
    // and without a default filter it stores one. The held rows also set a next page's offset, so
    // tests prepare them before starting a load. Lists made from one root share its repository and
    // load lock, which the overlapping tests rely on. `FiltersWithFixedDefault` stands in for the
    // saved filters where a test needs a default the store would not give.
    q::launch(q::MainLoop::instance().executor(), list.getInvoices(command),
              [&finished](std::exception_ptr e, q::InvoicesState) { finished += e ? 100 : 1; });
}

// Both ends are included: 1 to 10 gives ten ids. A `from` above `to` gives none.
InvoiceIds idRange(std::int32_t from, std::int32_t to) {
    InvoiceIds ids;
    for (std::int32_t id = from; id <= to; ++id) ids.push_back(id);
    return ids;
}

/// The real saved filters, except that the default one is always `fixedDefault`, none included.
class FiltersWithFixedDefault final : public q::InvoicesFilterRepository {
public:
    // Passing no filter makes the default look missing even after one has been stored through the
    // real repository.
    FiltersWithFixedDefault(std::shared_ptr<q::InvoicesFilterRepository> real,
                            std::optional<q::InvoicesFilter> fixedDefault)
        : real_(std::move(real)), fixedDefault_(std::move(fixedDefault)) {}

    // Never asks the real repository, so storing or choosing another default does not change this
    // answer.
    q::Task<std::optional<q::InvoicesFilter>> getDefaultFilter() override { co_return fixedDefault_; }

    // Writes reach the real store, which lets a test count the stored rows even while the default
    // is reported as missing.
    q::Task<void> addFilter(q::InvoiceFilterParams params) override { return real_->addFilter(std::move(params)); }
    q::Task<std::optional<q::InvoicesFilter>> getFilter(std::int32_t id) override { return real_->getFilter(id); }
    q::Task<std::int32_t> getFiltersCount() override { return real_->getFiltersCount(); }
    q::Task<std::int32_t> getMaxFilterId() override { return real_->getMaxFilterId(); }
    // Answered by the real store, so it can disagree with the fixed default above.
    q::Task<bool> isDefaultFilter(std::int32_t id) override { return real_->isDefaultFilter(id); }
    q::Task<void> refreshCategories(std::vector<std::int32_t> ids) override { return real_->refreshCategories(ids); }
    q::Task<void> refreshDistricts(std::set<std::string> names) override { return real_->refreshDistricts(names); }
    q::Task<void> refreshProviders(std::vector<std::int32_t> ids) override { return real_->refreshProviders(ids); }
    q::Task<void> refreshTrades(std::vector<std::int32_t> ids) override { return real_->refreshTrades(ids); }
    q::Task<void> removeFilter(std::int32_t id) override { return real_->removeFilter(id); }
    q::Task<void> setDefaultFilter(std::int32_t id) override { return real_->setDefaultFilter(id); }
    q::Flow<std::vector<q::InvoicesFilter>> subscribe() override { return real_->subscribe(); }
    q::Task<void> updateAssignedTo(std::int32_t id, std::vector<q::SelectedItem> v) override {
        return real_->updateAssignedTo(id, std::move(v));
    }
    q::Task<void> updateCategories(std::int32_t id, std::vector<q::SelectedItem> v) override {
        return real_->updateCategories(id, std::move(v));
    }
    q::Task<void> updateDistricts(std::int32_t id, std::vector<q::SelectedItem> v) override {
        return real_->updateDistricts(id, std::move(v));
    }
    q::Task<void> updateMaxAmount(std::int32_t id, std::string v) override { return real_->updateMaxAmount(id, v); }
    q::Task<void> updateMinAmount(std::int32_t id, std::string v) override { return real_->updateMinAmount(id, v); }
    q::Task<void> updateMonthsAgo(std::int32_t id, std::int32_t v) override { return real_->updateMonthsAgo(id, v); }
    q::Task<void> updateName(std::int32_t id, std::string v) override { return real_->updateName(id, v); }
    q::Task<void> updateProviders(std::int32_t id, std::vector<q::SelectedItem> v) override {
        return real_->updateProviders(id, std::move(v));
    }
    q::Task<void> updateSortBy(std::int32_t id, std::string v) override { return real_->updateSortBy(id, v); }
    q::Task<void> updateStatuses(std::int32_t id, std::vector<q::SelectedItem> v) override {
        return real_->updateStatuses(id, std::move(v));
    }
    q::Task<void> updateTrades(std::int32_t id, std::vector<q::SelectedItem> v) override {
        return real_->updateTrades(id, std::move(v));
    }

private:
    std::shared_ptr<q::InvoicesFilterRepository> real_;
    std::optional<q::InvoicesFilter> fixedDefault_;
};

class InvoiceListPaging : public ::testing::Test {
protected:
    // The references answer from the start, so a refresh succeeds unless a test replaces one of
    // the answers.
    InvoiceListPaging() {
        root.storeUser(false, false);
        root.serveReferences();
    }

    // A failed load throws from here; tests that expect a failure use `listFailureOf` instead.
    q::InvoicesState load(InvoiceLoadCommand command) { return qt::runTask(root.list->getInvoices(command)); }

    qt::InvoiceListRoot root;
};

TEST_F(InvoiceListPaging, TheFirstPageAfterSignInRefreshesStoresADefaultFilterAndAsksTenFromZero) {
    root.serveTenRowPages(25);
    const q::InvoicesState state = load(InvoiceLoadCommand::INIT);

    EXPECT_EQ(root.stack.server.count(qt::kTradesPath), 1u);
    EXPECT_EQ(root.stack.server.count(qt::kCategoriesPath), 1u);
    EXPECT_EQ(root.stack.server.count(qt::kProvidersPath), 1u);
    // No filter was stored beforehand, so this one row can only come from the load itself.
    const auto rows = root.storedRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_TRUE(rows[0].isDefault);
    const auto requests = root.stack.server.requests();
    // Must hold before `requests.back()` is read below. That the last request is the page request
    // also shows that the refresh comes before it.
    ASSERT_EQ(root.requestedOffsets(), std::vector<std::int32_t>{0});
    // Matches the start of the body as text, so the order of the keys counts as well as their
    // values.
    EXPECT_NE(requests.back().body.find(R"({"Limit":10,"Offset":0,)"), std::string::npos) << requests.back().body;
    EXPECT_EQ(qt::idsOf(state), idRange(1, 10));
    EXPECT_TRUE(state.hasNext);
    EXPECT_EQ(state.totalCount, 25);
    // The caller gets the same state that the cache now holds, so the next load continues from
    // what was returned.
    EXPECT_EQ(root.heldState(), state);
}

TEST_F(InvoiceListPaging, AFirstPageWhileInvoicesAreHeldStartsOverWithoutARefresh) {
    root.storeFilter(qt::storedFilter(1, true));
    // With 25 rows held, a load that continued would ask from 25. Starting over asks from 0 and
    // leaves ten rows in place of the 25.
    root.holdInvoices(25);
    root.serveTenRowPages(40);

    const q::InvoicesState state = load(InvoiceLoadCommand::INIT);
    EXPECT_EQ(root.referenceRequests(), 0u);
    EXPECT_EQ(root.requestedOffsets(), std::vector<std::int32_t>{0});
    EXPECT_EQ(qt::idsOf(state), idRange(1, 10));
    EXPECT_EQ(root.storedRows().size(), 1u) << "the stored default filter is used as it is";
}

TEST_F(InvoiceListPaging, ANextPageAsksFromTheHeldCountAndAppendsInOrderRepeatsKept) {
    root.storeFilter(qt::storedFilter(1, true));
    // 7 is not a multiple of the page size, so the offset must be the number of held rows and not
    // a page number times ten.
    for (const std::int32_t held : {10, 7}) {
        SCOPED_TRACE(held);
        // Drops the requests of the round before; otherwise the second round would find the
        // offsets 10 and 7 instead of 7 alone.
        root.stack.server.clear();
        root.holdInvoices(held);
        // The page repeats the first held invoice.
        root.servePages([](std::int32_t offset) {
            return qt::ScriptedReply::json(qt::invoiceListPageJson({offset + 1, 1, offset + 2}, 200));
        });
        const q::InvoicesState state = load(InvoiceLoadCommand::NEXT);
        EXPECT_EQ(root.requestedOffsets(), std::vector<std::int32_t>{held});
        // With 10 held the page brings 11, 1, 12, and the list becomes 1 to 10, 11, 1, 12. Invoice
        // 1 stays in twice, in the order received.
        InvoiceIds expected = idRange(1, held);
        expected.insert(expected.end(), {held + 1, 1, held + 2});
        EXPECT_EQ(qt::idsOf(state), expected);
        EXPECT_EQ(root.referenceRequests(), 0u);
    }
}

TEST_F(InvoiceListPaging, ANextPageWithNothingHeldRefreshesThenFailsWithoutAPageRequest) {
    root.serveTenRowPages(25);
    const std::exception_ptr failure = qt::listFailureOf(root.list->getInvoices(InvoiceLoadCommand::NEXT));

    // Equal exception pointers refer to the same object, so the failure must be the shared
    // instance itself and not just one of the same type.
    EXPECT_EQ(failure, q::InvoicesException::LoadListException::CantLoadNextPageException::shared());
    // One request each for trades, categories and providers: the refresh ran in full before the
    // load gave up.
    EXPECT_EQ(root.referenceRequests(), 3u);
    EXPECT_TRUE(root.requestedOffsets().empty());
    EXPECT_EQ(root.storedRows().size(), 1u) << "the missing default filter was stored before the failure";
    EXPECT_EQ(root.heldState(), q::InvoicesState{});
}

TEST_F(InvoiceListPaging, ThereIsANextPageExactlyWhileFewerThanTheTotalAreHeld) {
    root.storeFilter(qt::storedFilter(1, true));
    // Three rows of 3 leave nothing to fetch, three of 4 leave one, and an empty answer with total
    // 0 must not promise a page.
    const std::vector<std::pair<std::int32_t, bool>> cases{{3, false}, {4, true}, {0, false}};
    for (const auto& [total, hasNext] : cases) {
        const InvoiceIds ids = total == 0 ? InvoiceIds{} : idRange(1, 3);
        // Each round's first page replaces the rows of the round before, so only this answer's
        // rows count against its total.
        root.servePages([ids, total](std::int32_t) { return qt::ScriptedReply::json(qt::invoiceListPageJson(ids, total)); });
        EXPECT_EQ(load(InvoiceLoadCommand::INIT).hasNext, hasNext) << "total " << total;
    }
}

TEST_F(InvoiceListPaging, AFailedPageOrRefreshLeavesTheListItsTotalsAndItsFlag) {
    root.storeFilter(qt::storedFilter(1, true));
    // The total, the currency amount and the single row all differ from an empty state, so a load
    // that reset any of them before failing would show.
    q::InvoicesState held;
    held.invoices = {std::make_shared<const q::Invoice>(q::Invoice{.id = 5})};
    held.totalCount = 1;
    // The flag does not hold back a next page: the first case below still sends its request and
    // fails on the answer.
    held.hasNext = false;
    held.totalAmount.put(q::InvoiceCurrency{"EUR", 2}, 12.5f);
    // Keeps the count and the totals but no rows. Whether a refresh runs depends on the rows
    // alone.
    q::InvoicesState emptyHeld = held;
    emptyHeld.invoices.clear();  // so that the refresh runs

    struct Case {
        const char* what;
        q::InvoicesState state;
        const char* failingMethod;
        const char* failingPath;
    };
    for (const Case& c : {Case{"the page", held, "POST", qt::kInvoiceListPath},
                          Case{"the refresh", emptyHeld, "GET", qt::kTradesPath}}) {
        // Sets the state anew for each case, since the two differ in whether rows are held.
        root.container.globalCacheProvider()->setInvoicesState(c.state);
        root.stack.server.route(c.failingMethod, c.failingPath,
                                [](const qt::RecordedRequest&) { return qt::ScriptedReply::json("{}", 500); });
        const std::exception_ptr failure = qt::listFailureOf(root.list->getInvoices(InvoiceLoadCommand::NEXT));
        EXPECT_NE(qt::failureAs<q::SdkException::NetworkException>(failure), nullptr) << c.what;
        EXPECT_EQ(root.heldState(), c.state) << c.what;
        // Restores the trades answer that the second case replaces with a failure.
        root.serveReferences();
    }
}

TEST_F(InvoiceListPaging, ADefaultFilterWithoutAUsableSortChoiceFailsAsUnknownSendsNothingAndKeepsTheList) {
    // Held rows keep the refresh from running, so the check for no requests at all can hold.
    root.holdInvoices(3);
    const q::InvoicesState before = root.heldState();
    q::InvoicesFilter noneSelected;
    // Neither choice is marked as selected, so the search for the selected one already fails.
    noneSelected.sortBy = {{100, "Amount", false}, {101, "InvoiceDate", false}};
    q::InvoicesFilter otherCase;
    // Here a choice is selected, but its key is written in lower case and matches no known sort
    // key. The search fails one step later, which is why the message speaks of an array and not of
    // a collection.
    otherCase.sortBy = {{100, "invoicedate", true}};
    const std::vector<std::pair<q::InvoicesFilter, std::string>> cases{
        {noneSelected, "Collection contains no element matching the predicate."},
        {otherCase, "Array contains no element matching the predicate."}};
    for (const auto& [filter, message] : cases) {
        // Built from the same parts as `makeList`, with only the filter repository exchanged.
        q::InvoicesInteractor list(root.invoices, std::make_shared<FiltersWithFixedDefault>(root.repository, filter),
                                   root.defaults, root.container.userRepository(), root.container.failureMapper(),
                                   root.refresh, root.filterWriteLock);
        const std::exception_ptr failure = qt::listFailureOf(list.getInvoices(InvoiceLoadCommand::INIT));
        const auto* unknown = qt::failureAs<q::SdkException::UnknownException>(failure);
        ASSERT_NE(unknown, nullptr) << message;
        EXPECT_EQ(unknown->message(), message);
    }

    // A stored sort text that differs from a key in letter case selects no choice.
    qorsdk::InvoiceFilterData stored = qt::storedFilter(1, true);
    stored.sortBy = "invoicedate";
    root.storeFilter(stored);
    const std::exception_ptr failure = qt::listFailureOf(root.list->getInvoices(InvoiceLoadCommand::INIT));
    const auto* unknown = qt::failureAs<q::SdkException::UnknownException>(failure);
    ASSERT_NE(unknown, nullptr);
    // The same message as for no selection: the mismatch already shows when the stored text is
    // turned into choices, so the later key search is never reached.
    EXPECT_EQ(unknown->message(), "Collection contains no element matching the predicate.");

    // Covers all three failed loads at once: none of them got as far as sending something.
    EXPECT_TRUE(root.stack.server.requests().empty());
    EXPECT_EQ(root.heldState(), before);
}

TEST_F(InvoiceListPaging, ADefaultFilterStillMissingAfterStoringAFreshOneFailsAsRequiredValueWasNull) {
    root.serveTenRowPages(25);
    // The load stores a fresh default and then looks for it again. This repository still reports
    // none, which leads to the failure after the second look.
    const auto filters = std::make_shared<FiltersWithFixedDefault>(root.repository, std::nullopt);
    q::InvoicesInteractor list(root.invoices, filters, root.defaults, root.container.userRepository(),
                               root.container.failureMapper(), root.refresh, root.filterWriteLock);

    const std::exception_ptr failure = qt::listFailureOf(list.getInvoices(InvoiceLoadCommand::INIT));
    const auto* unknown = qt::failureAs<q::SdkException::UnknownException>(failure);
    ASSERT_NE(unknown, nullptr);
    EXPECT_EQ(unknown->message(), "Required value was null.");
    // The unknown failure keeps the original one as its cause, so the argument error can still be
    // found beneath it.
    EXPECT_NE(qt::failureAs<q::IllegalArgumentException>(unknown->cause()), nullptr);
    EXPECT_EQ(root.storedRows().size(), 1u) << "the fresh filter was stored";
    EXPECT_TRUE(root.requestedOffsets().empty());
}

TEST_F(InvoiceListPaging, ACancelledLoadRaisesTheCancellationLeavesTheListAndFreesItsTurn) {
    root.storeFilter(qt::storedFilter(1, true));
    root.holdInvoices(10);
    const auto gate = std::make_shared<qt::AnswerGate>();
    // Shared, so that copies of the handler count together. `fetch_add` returns the value before
    // adding, so 0 marks the first request.
    const auto arrivals = std::make_shared<std::atomic<int>>(0);
    root.servePages([gate, arrivals](std::int32_t offset) {
        qt::ScriptedReply reply = qt::ScriptedReply::json(qt::invoiceListPageJson({offset + 1}, 100));
        if (arrivals->fetch_add(1) == 0) reply.heldBy = gate;  // only the first answer waits
        return reply;
    });
    const q::InvoicesState before = root.heldState();

    // Empty until the load ends. This tells a load still running from one that ended without a
    // failure, which would leave a null pointer inside.
    std::optional<std::exception_ptr> outcome;
    boost::asio::cancellation_signal signal;
    q::launch(q::MainLoop::instance().executor(), root.list->getInvoices(InvoiceLoadCommand::NEXT),
              boost::asio::bind_cancellation_slot(signal.slot(),
                                                  [&outcome](std::exception_ptr e, q::InvoicesState) { outcome = e; }));
    // Waits until the request has reached the server, so the cancellation hits a load waiting for
    // its answer and not one that has yet to start.
    ASSERT_TRUE(qt::runUntil([&] { return root.requestedOffsets().size() == 1; }));
    signal.emit(boost::asio::cancellation_type::terminal);
    ASSERT_TRUE(qt::runUntil([&] { return outcome.has_value(); }));
    EXPECT_TRUE(q::isCancellation(*outcome)) << q::describeFailure(*outcome);
    EXPECT_EQ(root.heldState(), before);
    // Opened only after the checks above: the load ended while its answer was still held back, so
    // the cancellation ended it and not the answer.
    gate->open();

    // Ten rows are still held, so this load asks from 10 and gets the single row 11. If the
    // cancelled load had kept the lock, this one would never finish.
    EXPECT_EQ(qt::idsOf(load(InvoiceLoadCommand::NEXT)), idRange(1, 11)) << "the next load gets its turn";
}

TEST(InvoiceListSignedOut, BothOperationsFailBeforeAnythingIsSentOrStored) {
    qt::InvoiceListRoot root(false);
    // References and pages would answer if asked, so the list loads fail at the sign-in check and
    // not on the server's side.
    root.serveReferences();
    root.serveTenRowPages(25);
    using NotSignedIn = q::UserFeatureException::AuthorizedUserOnlyException;
    for (const InvoiceLoadCommand command : {InvoiceLoadCommand::INIT, InvoiceLoadCommand::NEXT})
        EXPECT_EQ(qt::listFailureOf(root.list->getInvoices(command)), NotSignedIn::shared());
    EXPECT_EQ(qt::listFailureOf(root.list->getInvoiceDetails(42)), NotSignedIn::shared());
    EXPECT_TRUE(root.stack.server.requests().empty());
    // Signed in, a first load stores a default filter. No row here means the check comes before
    // that step too.
    EXPECT_TRUE(root.storedRows().empty());
    EXPECT_EQ(root.heldState(), q::InvoicesState{});
}

// Loads that overlap ------------------------------------------------------------------------

TEST_F(InvoiceListPaging, TwoNextPagesStartedTogetherAskTwoOffsetsAndHoldEachPageOnce) {
    root.storeFilter(qt::storedFilter(1, true));
    root.holdInvoices(10);
    root.serveTenRowPages(100);
    // A separate interactor over the same repository, so the two loads meet only at the shared
    // lock and the held state.
    const auto other = root.makeList();  // another facade of the same root object

    int finished = 0;
    startListLoad(*root.list, InvoiceLoadCommand::NEXT, finished);
    startListLoad(*other, InvoiceLoadCommand::NEXT, finished);
    // A failure adds 100 and ends the wait at once; the check for exactly 2 then reports it.
    ASSERT_TRUE(qt::runUntil([&] { return finished >= 2; }));

    EXPECT_EQ(finished, 2);
    // The second load works out its offset only after the first has stored its page: 10 held plus
    // 10 new gives 20. If both read the held count before waiting their turn, both would ask from
    // 10.
    EXPECT_EQ(root.requestedOffsets(), (std::vector<std::int32_t>{10, 20}));
    EXPECT_EQ(qt::idsOf(root.heldState()), idRange(1, 30));
}

TEST_F(InvoiceListPaging, AFirstPageStartedWhileANextPageIsUnderWayEndsWithItsPageOnly) {
    root.storeFilter(qt::storedFilter(1, true));
    root.holdInvoices(10);
    const auto gate = std::make_shared<qt::AnswerGate>();
    root.servePages([gate](std::int32_t offset) {
        // The two kinds of page bring different ids, so the final list shows which of them it came
        // from. Only the next page is held back, while the first page would be answered at once.
        qt::ScriptedReply reply = qt::ScriptedReply::json(qt::invoiceListPageJson(
            offset == 0 ? InvoiceIds{91, 92} : InvoiceIds{11, 12}, 100));
        if (offset != 0) reply.heldBy = gate;
        return reply;
    });

    const auto other = root.makeList();
    int finished = 0;
    startListLoad(*root.list, InvoiceLoadCommand::NEXT, finished);
    // The next page must have its turn and its request sent before the first page starts, or the
    // two could run in the other order.
    ASSERT_TRUE(qt::runUntil([&] { return root.requestedOffsets().size() == 1; }));
    startListLoad(*other, InvoiceLoadCommand::INIT, finished);
    // All a first page does before its request (the default filter, the offset) runs on the loop
    // without waiting for anything else: once every ready unit has run, a first page that did not
    // wait for its turn would have handed its request to the client.
    qt::drain();
    // Counts requests as they leave the client. A count at the server could still be 1 just
    // because a second request had not arrived yet.
    EXPECT_EQ(root.listRequestsStarted(), 1) << "the first page waits for the next page under way";
    EXPECT_EQ(finished, 0);
    gate->open();
    ASSERT_TRUE(qt::runUntil([&] { return finished >= 2; }));

    EXPECT_EQ(finished, 2);
    EXPECT_EQ(root.requestedOffsets(), (std::vector<std::int32_t>{10, 0}));
    // The next page stores 11 and 12 first, then the first page replaces the whole list. Without
    // taking turns, the late next page could still add its rows after the start-over.
    EXPECT_EQ(qt::idsOf(root.heldState()), (InvoiceIds{91, 92}));
}

}  // namespace

}  // namespace invoice_list_paging_test
