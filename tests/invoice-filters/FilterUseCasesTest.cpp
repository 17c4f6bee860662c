// The fresh-filter use case over the real store and user repository, and the refresh of the
// filters' reference data against the loopback service through the root's real repositories.
#include <gtest/gtest.h>

#include "FiltersFixture.h"
#include "domain/exceptions/CoreException.h"
#include "qorsdk/api/exceptions/SdkException.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace filter_use_cases_test {

using namespace qorsdk;
using namespace qorsdk::test;
using Texts = std::vector<std::string>;
using Ids = std::vector<std::int32_t>;

namespace {

// Two use cases are invoked directly on a FiltersRoot. The first builds the parameters of a new
// filter from the stored filters and the profile and leaves saving to its caller. The second
// reloads trades, categories and providers side by side and then drops from the stored filters the
// ids that are no longer listed. Gates on the scripted replies hold answers back, so the refresh
// tests can fix the order in which the chains proceed. A test that needs the gate opened midway
// launches the call and polls, since waiting for its end first would block.
TEST(FreshInvoiceFilter, WithNothingStoredItIsTheMarkedDefaultWithTheDefaultCriteria) {
    FiltersRoot root;
    const InvoiceFilterParams fresh = runTask(root.defaults->invoke(Unit{}));
    const InvoiceFilterParams expected{.id = 1, .isDefault = true, .name = "Default", .monthsAgo = 1, .minAmount = "",
                                       .maxAmount = "", .sortBy = "InvoiceDate", .statuses = {"Open", "On Hold"},
                                       .assignedTo = {"ToMe", "ToAnyone"}, .districts = {}, .trades = {},
                                       .providers = {}, .categories = {}};
    EXPECT_EQ(fresh, expected);
    EXPECT_EQ(root.storedRows().size(), 0u) << "the use case stores nothing";
}

TEST(FreshInvoiceFilter, TakesTheNextIdAndCountsTheStoredFiltersForItsName) {
    FiltersRoot root;
    root.storeUser(false, true);
    for (const std::int32_t id : {1, 2, 7}) root.storeFilter(storedFilter(id));
    const InvoiceFilterParams fresh = runTask(root.defaults->invoke(Unit{}));
    // The highest id is 7, so the next is 8, and the gap from 3 to 6 is not filled. The name uses
    // the number of rows, which is 3.
    EXPECT_EQ(fresh.id, 8);
    EXPECT_EQ(fresh.name, "User filter 3");
    EXPECT_TRUE(fresh.isDefault);
    EXPECT_EQ(fresh.statuses, (Texts{"Open", "On Hold"})) << "the tax switch plays no part";
}

TEST(FreshInvoiceFilter, AnMliUserAlsoSeesReviewedAndOnlyTheirOwnInvoices) {
    FiltersRoot root;
    root.storeUser(true, false);
    const InvoiceFilterParams fresh = runTask(root.defaults->invoke(Unit{}));
    // "Reviewed" comes after the usual two statuses, while "ToAnyone" is left out of the
    // assignees.
    EXPECT_EQ(fresh.statuses, (Texts{"Open", "On Hold", "Reviewed"}));
    EXPECT_EQ(fresh.assignedTo, Texts{"ToMe"});
}

class FilterRefresh : public ::testing::Test {
protected:
    FilterRefresh() {
        root.storeUser(false, false);
        // The rows are chosen to lose something against the served lists: filter 1 keeps one of
        // two ids in each list, filter 2 loses its only trade and its only provider. "Gone" is
        // there to show that districts are not pruned.
        InvoiceFilterData first = storedFilter(1, true);
        first.trades = {12, 14};
        first.categories = {3, 4};
        first.providers = {5, 6};
        first.districts = {"North", "Gone"};
        InvoiceFilterData second = storedFilter(2);
        second.trades = {12};
        second.providers = {6};
        root.storeFilter(first);
        root.storeFilter(second);
    }

    /// The service lists trade 14 only, category 3 only and provider 5 only.
    void serveAll(std::shared_ptr<AnswerGate> gate = nullptr) {
        for (auto [path, body] : {std::pair{kTradesPath, R"({"Trades":{"14":"HVAC"}})"},
                                  std::pair{kCategoriesPath, R"([{"Id":3,"Name":"Roofing"}])"},
                                  std::pair{kProvidersPath, R"({"value":[{"Id":5,"Name":"Fixers"}]})"}}) {
            ScriptedReply reply = ScriptedReply::json(body);
            // The replies share one gate, so a single open() releases them together. Without a
            // gate they answer straight away.
            reply.heldBy = gate;
            root.serve(path, reply);
        }
    }

    FiltersRoot root;
};

TEST_F(FilterRefresh, AllThreeReloadsAreUnderWayBeforeAnyAnswers) {
    const auto gate = std::make_shared<AnswerGate>();
    serveAll(gate);
    // The optional separates a call that is still running (empty) from one that ended well
    // (holding a null exception_ptr).
    std::optional<std::exception_ptr> outcome;
    launch(MainLoop::instance().executor(), root.refresh->invoke(Unit{}), [&](std::exception_ptr e) { outcome = e; });
    // With the gate closed no request can be answered, so all three counts reach 1 only if the
    // chains run side by side. Chains run one after another would stop at the first request until
    // the time limit.
    const bool allAsked = runUntil([&] {
        return root.stack.server.count(kTradesPath) == 1 && root.stack.server.count(kCategoriesPath) == 1 &&
               root.stack.server.count(kProvidersPath) == 1;
    }, std::chrono::seconds(30));
    // Opened before the check, so that the launched call can end even when the check fails.
    gate->open();
    EXPECT_TRUE(allAsked) << "a chain waited for another one's answer";
    ASSERT_TRUE(runUntil([&] { return outcome.has_value(); }, std::chrono::seconds(30)));
    EXPECT_EQ(*outcome, nullptr);

    const auto rows = root.storedRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].trades, Ids{14});
    EXPECT_EQ(rows[1].trades, Ids{}) << "a filter whose only trade is gone ends with none";
    EXPECT_EQ(rows[0].categories, Ids{3});
    EXPECT_EQ(rows[0].providers, Ids{5});
    EXPECT_EQ(rows[1].providers, Ids{});
    EXPECT_EQ(rows[0].districts, (Texts{"North", "Gone"})) << "districts are never touched";
    // The name "HVAC" comes from the reload, since this test stored no trades itself: the chain
    // saves the reference list as well as pruning the filters.
    EXPECT_EQ(runTask(root.repository->getFilter(1))->trades, (std::vector<SelectedItem>{{14, "HVAC", true}}));
}

TEST_F(FilterRefresh, AFailingProviderReloadFailsTheCallAfterTheOtherChainsArePruned) {
    serveAll();
    const auto gate = std::make_shared<AnswerGate>();
    ScriptedReply failing = ScriptedReply::json(R"({"errorMessage":"down"})", 500);
    failing.heldBy = gate;  // answers once the other two chains have pruned
    // This replaces the provider route set by serveAll, while trades and categories keep their
    // replies without a gate.
    root.serve(kProvidersPath, failing);
    root.storeProviders({{5, "Fixers"}, {6, "Menders"}});
    Emissions<std::vector<InvoiceFilterData>> writes(root.filtersLocal()->subscribe());
    writes.awaitCount(1);

    std::optional<std::exception_ptr> outcome;
    launch(MainLoop::instance().executor(), root.interactor->refreshInvoicesFiltersData(),
           [&](std::exception_ptr e) { outcome = e; });
    // Looks at filter 1 in the latest emission, so the gate opens only after both prunings have
    // reached the table. Otherwise the failure could arrive first and cancel the other chains.
    const auto othersPrunedNow = [&] {
        const auto& latest = writes.last();
        return latest.size() == 2 && latest[0].trades == Ids{14} && latest[0].categories == Ids{3};
    };
    const bool othersPruned = runUntil(othersPrunedNow, std::chrono::seconds(30));
    gate->open();
    EXPECT_TRUE(othersPruned) << "trades and categories prune while the providers are still asked";
    ASSERT_TRUE(runUntil([&] { return outcome.has_value(); }, std::chrono::seconds(30)));
    // The call went through the interactor, which turns the failure into the public exception
    // type; the use case alone raises the inner one, as the next test shows.
    const auto* response = failureAs<SdkException::NetworkException::ResponseException>(*outcome);
    ASSERT_NE(response, nullptr);
    EXPECT_EQ(response->httpStatus(), 500);

    const auto rows = root.storedRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].trades, Ids{14}) << "a finished chain stays pruned";
    EXPECT_EQ(rows[0].categories, Ids{3});
    // Provider 6 is missing from the list serveAll first set up, so it would have been dropped had
    // the reload succeeded.
    EXPECT_EQ(rows[0].providers, (Ids{5, 6})) << "the failed chain prunes nothing";
    EXPECT_EQ(rows[1].providers, Ids{6});
    EXPECT_EQ(rows[0].districts, (Texts{"North", "Gone"}));
}

TEST_F(FilterRefresh, TheFirstFailureCancelsTheChainsStillWaiting) {
    const auto gate = std::make_shared<AnswerGate>();
    serveAll(gate);
    root.serve(kTradesPath, ScriptedReply::json(R"({"errorMessage":"down"})", 500));  // fails at once

    // The gate is still closed when this returns, so the call ends on the trades failure without
    // needing the other two answers.
    const std::exception_ptr failure = failureOf(root.refresh->invoke(Unit{}));
    // The held answers are released before the rows are read; they must no longer change anything.
    gate->open();
    ASSERT_NE(failure, nullptr);
    EXPECT_EQ(failureAs<CancellationException>(failure), nullptr) << "the failure itself, not a cancellation";
    EXPECT_NE(failureAs<CoreException>(failure), nullptr) << "raised unchanged, not yet mapped to a public one";
    const auto rows = root.storedRows();
    EXPECT_EQ(rows[0].trades, (Ids{12, 14}));
    EXPECT_EQ(rows[0].categories, (Ids{3, 4})) << "the waiting chains were cancelled before pruning";
    EXPECT_EQ(rows[0].providers, (Ids{5, 6}));
}

}  // namespace

}  // namespace filter_use_cases_test
