// The list page request through the data source against the loopback service: the body built
// from one table of filters, the two filters that cannot be sent, and the page read back.
#include <gtest/gtest.h>

#include <functional>

#include "InvoiceListFixture.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace invoice_list_request_test {

namespace {

namespace q = qorsdk;
namespace qt = qorsdk::test;
using Selection = q::InvoiceFilterSelectedItemsState;

/// Sorted by invoice date over the last six months, nothing else chosen.
q::InvoicesFilter plainListFilter() {
    // The id, name and default flag set here do not show up in any expected body. The range of 6
    // months is what listBodyWith writes as "DateRange":6, so both must change together.
    q::InvoicesFilter filter;
    filter.id = 3;
    filter.isDefault = true;
    filter.name = "Mine";
    filter.monthsAgo = 6;
    // Exactly one item is selected, so the sort field is settled even when a case edits something
    // else. The value text is sent as the field name; the numbers 100 to 103 are not sent.
    filter.sortBy = {{100, "Amount", false}, {101, "InvoiceDate", true}, {102, "Trade", false}, {103, "Status", false}};
    return filter;
}

// The comparison is exact, and every item is rewritten. A key that is not in the list therefore
// leaves nothing selected, and the request then fails instead of being sent.
void selectOnlySort(q::InvoicesFilter& filter, const std::string& key) {
    for (auto& item : filter.sortBy) item.isSelected = item.value == key;
}

// These five arrays are sent even when empty, whereas amounts and the assignee leave out their
// keys. Bodies are compared as text, so the order of keys matters as much as their values.
const std::string kNoChoices = R"("Status":[],"Districts":[],"Trade":[],"Category":[],"Provider":[])";

/// The whole body of a first page of ten.
std::string listBodyWith(const std::string& field, const std::string& direction, const std::string& filter) {
    // The limit 10 and offset 0 are the ones bodySentFor asks for. The filter text must be
    // complete key-value pairs without a trailing comma, because the closing braces follow it
    // directly.
    return R"({"Limit":10,"Offset":0,"SortBy":{"Field":")" + field + R"(","Direction":")" + direction +
           R"("},"Filter":{"DateRange":6,)" + filter + "}}";
}

// One row of the table: an edit applied to a fresh plain filter, and the entire body expected
// after it. The text in what is only printed when the comparison fails.
struct ListBodyCase {
    const char* what;
    std::function<void(q::InvoicesFilter&)> edit;
    std::string body;
};

// Each test gets its own instance, and with it its own server and data source, so recorded
// requests never carry over from one test to the next.
class InvoiceListRequest : public ::testing::Test {
protected:
    // Any offset is answered with an empty page and a total of 0. The reply only has to be
    // readable, since most tests here look at the request alone.
    InvoiceListRequest() { root.servePages([](std::int32_t) { return qt::ScriptedReply::json(qt::invoiceListPageJson({}, 0)); }); }

    /// The body the data source sends for `filter`.
    std::string bodySentFor(q::InvoicesFilter filter) {
        // The table test calls this many times on one server. Without clearing, the count below
        // would include the requests of earlier cases.
        root.stack.server.clear();
        qt::runTask(root.remote->getInvoices(std::move(filter), 10, 0));
        const auto requests = root.stack.server.requests();
        // Any count but one returns a marker such as "<0 requests>", which can equal no expected
        // body. The comparison then fails with a readable text, and front() is never called on an
        // empty list.
        return requests.size() == 1 ? requests.front().body : "<" + std::to_string(requests.size()) + " requests>";
    }

    qt::InvoiceListRoot root;
};

TEST_F(InvoiceListRequest, TheBodyFollowsEveryRuleOfTheFilter) {
    const std::vector<q::SelectedItem> threeTrades{{4, "HVAC", true}, {9, "Roofing", false}, {12, "Glass", true}};
    // The assignee is chosen by rank, not by list position: ToAnyone leaves the key out, ToMe
    // sends -1 and UnAssigned sends -3. With UnAssigned listed before ToMe and both selected, -1
    // is still sent. Sorting is the opposite, as the first selected item in the list decides. Only
    // InvoiceDate sorts descending.
    const std::vector<ListBodyCase> cases{
        {"invoice date sorts descending", [](auto&) {}, listBodyWith("InvoiceDate", "Desc", kNoChoices)},
        {"amount sorts ascending", [](auto& f) { selectOnlySort(f, "Amount"); }, listBodyWith("Amount", "Asc", kNoChoices)},
        {"trade sorts ascending", [](auto& f) { selectOnlySort(f, "Trade"); }, listBodyWith("Trade", "Asc", kNoChoices)},
        {"status sorts ascending", [](auto& f) { selectOnlySort(f, "Status"); }, listBodyWith("Status", "Asc", kNoChoices)},
        {"of two selected sort items the first decides",
         [](auto& f) { f.sortBy = {{1, "Status", false}, {2, "Trade", true}, {3, "InvoiceDate", true}}; },
         listBodyWith("Trade", "Asc", kNoChoices)},
        {"commas become points, nothing else changes",
         [](auto& f) {
             // The amount is treated as text and never parsed as a number: every comma is
             // replaced, so "1,000,5" becomes "1.000.5".
             f.minAmount = "12,50";
             f.maxAmount = "1,000,5";
         },
         listBodyWith("InvoiceDate", "Desc", R"("AmountFrom":"12.50","AmountTo":"1.000.5",)" + kNoChoices)},
        {"a blank amount goes as it is, an empty one not at all",
         [](auto& f) {
             // Only the empty string drops its key. A single blank is neither trimmed nor treated
             // as empty, so AmountTo is sent as " ".
             f.minAmount = "";
             f.maxAmount = " ";
         },
         listBodyWith("InvoiceDate", "Desc", R"("AmountTo":" ",)" + kNoChoices)},
        {"selected statuses in list order, repeats kept",
         [](auto& f) { f.statuses = {{1, "Open", true}, {2, "Paid", false}, {3, "On Hold", true}, {4, "Open", true}}; },
         listBodyWith("InvoiceDate", "Desc",
                      R"("Status":["Open","On Hold","Open"],"Districts":[],"Trade":[],"Category":[],"Provider":[])")},
        {"anyone wins over me",
         [](auto& f) { f.assignedTo = {{1, "ToMe", true}, {2, "ToAnyone", true}}; },
         listBodyWith("InvoiceDate", "Desc", kNoChoices)},
        {"me wins over unassigned",
         [](auto& f) { f.assignedTo = {{1, "UnAssigned", true}, {2, "ToMe", true}, {3, "ToAnyone", false}}; },
         listBodyWith("InvoiceDate", "Desc", R"("Status":[],"AssignedToId":-1,"Districts":[],"Trade":[],"Category":[],"Provider":[])")},
        {"unassigned alone",
         [](auto& f) { f.assignedTo = {{1, "UnAssigned", true}}; },
         listBodyWith("InvoiceDate", "Desc", R"("Status":[],"AssignedToId":-3,"Districts":[],"Trade":[],"Category":[],"Provider":[])")},
        {"no assignee selected", [](auto& f) { f.assignedTo = {{1, "ToMe", false}}; },
         listBodyWith("InvoiceDate", "Desc", kNoChoices)},
        {"every trade selected restricts nothing",
         [](auto& f) { f.trades = {{4, "HVAC", true}, {9, "Roofing", true}}; }, listBodyWith("InvoiceDate", "Desc", kNoChoices)},
        {"no trade selected restricts nothing",
         [](auto& f) { f.trades = {{4, "HVAC", false}, {9, "Roofing", false}}; }, listBodyWith("InvoiceDate", "Desc", kNoChoices)},
        {"two of three trades, categories and providers",
         [threeTrades](auto& f) {
             // A partial selection is sent, while all or none selected both give an empty array.
             // Trades and categories go by name, but providers go by id: 5 and 9 here, not
             // "Fixers" and "Builders".
             f.trades = threeTrades;
             f.categories = {{3, "Plumbing", false}, {7, "Paint", true}, {8, "Doors", true}};
             f.providers = {{5, "Fixers", true}, {6, "Menders", false}, {9, "Builders", true}};
         },
         listBodyWith("InvoiceDate", "Desc",
                      R"("Status":[],"Districts":[],"Trade":["HVAC","Glass"],"Category":["Paint","Doors"],"Provider":[5,9])")},
        {"all districts", [](auto& f) { f.districts = Selection::All::shared(); }, listBodyWith("InvoiceDate", "Desc", kNoChoices)},
        {"a part with nothing selected", [](auto& f) { f.districts = Selection::Part{{{100, "North", false}}}; },
         listBodyWith("InvoiceDate", "Desc", kNoChoices)},
        {"a part's selected districts",
         [](auto& f) { f.districts = Selection::Part{{{100, "North", true}, {101, "South", false}, {102, "East", true}}}; },
         listBodyWith("InvoiceDate", "Desc", R"("Status":[],"Districts":["North","East"],"Trade":[],"Category":[],"Provider":[])")},
    };
    for (const ListBodyCase& c : cases) {
        // A new filter for each case keeps the edits of one row from leaking into the next.
        q::InvoicesFilter filter = plainListFilter();
        c.edit(filter);
        EXPECT_EQ(bodySentFor(filter), c.body) << c.what;
    }
}

TEST_F(InvoiceListRequest, AFilterWithoutAUsableSortChoiceFailsBeforeAnythingIsSent) {
    // Two lookups fail with different messages. With no selected item, or no items at all, the
    // search for the selection fails. In the last row "invoicedate" is selected but matches no
    // known field because letter case counts, and the selected "Amount" after it is not tried.
    const std::vector<std::pair<std::vector<q::SelectedItem>, std::string>> cases{
        {{{1, "InvoiceDate", false}, {2, "Amount", false}}, "Collection contains no element matching the predicate."},
        {{}, "Collection contains no element matching the predicate."},
        {{{1, "invoicedate", true}, {2, "Amount", true}}, "Array contains no element matching the predicate."},
    };
    for (const auto& [sortBy, message] : cases) {
        q::InvoicesFilter filter = plainListFilter();
        filter.sortBy = sortBy;
        // The exception stays in a named variable so that it is still alive while its message is
        // read through the pointer below.
        const std::exception_ptr failure = qt::listFailureOf(root.remote->getInvoices(filter, 10, 0));
        const auto* missing = qt::failureAs<q::NoSuchElementException>(failure);
        ASSERT_NE(missing, nullptr) << message;
        EXPECT_EQ(missing->message(), message);
    }
    // Nothing is cleared between the cases, so one check after the loop covers all three.
    EXPECT_TRUE(root.stack.server.requests().empty());
}

TEST_F(InvoiceListRequest, ThePageIsPostedAsJsonAndReadWithItsTotalsPerCurrency) {
    // Four totals make three map keys. USD with 2 decimals comes twice, a missing code becomes an
    // empty string, and a missing decimal count becomes 0, which makes the last USD a key of its
    // own.
    const std::string totals =
        R"([{"TotalSum":5,"Currency":{"AlphabeticalCode":"USD","DecimalCount":2}},)"
        R"({"TotalSum":7.5,"Currency":{"DecimalCount":2}},)"
        R"({"TotalSum":9,"Currency":{"AlphabeticalCode":"USD","DecimalCount":2}},)"
        R"({"TotalSum":1,"Currency":{"AlphabeticalCode":"USD"}}])";
    // This takes the place of the empty page set up by the fixture. It has rows 8 and 3, in that
    // order, and a total count of 12.
    root.servePages([totals](std::int32_t) { return qt::ScriptedReply::json(qt::invoiceListPageJson({8, 3}, 12, totals)); });

    const q::InvoicesPageData page = qt::runTask(root.remote->getInvoices(plainListFilter(), 10, 20));

    // With no request recorded, at() throws and the test fails here instead of reading past the
    // end.
    const qt::RecordedRequest request = root.stack.server.requests().at(0);
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, qt::kInvoiceListPath);
    EXPECT_EQ(request.header("Content-Type"), "application/json");
    EXPECT_EQ(qt::listOffsetOf(request), 20);
    ASSERT_EQ(page.invoices.size(), 2u);
    EXPECT_EQ(page.invoices[0].number, "INV-8");
    EXPECT_EQ(page.invoices[1].id, 3);
    // The count is the one the service reports for the whole list, not the two rows on this page.
    EXPECT_EQ(page.totalCount, 12);
    // The key is the code together with the decimal count. The first USD total of 5 is gone,
    // replaced by 9.
    const q::LinkedMap<q::InvoiceCurrencyData, float> expected{{{"USD", 2}, 9.0f}, {{"", 2}, 7.5f}, {{"USD", 0}, 1.0f}};
    EXPECT_EQ(page.totalAmount, expected) << page.totalAmount.toString();
    // Were the entry removed and added again, 7.5 would now come first.
    EXPECT_EQ(page.totalAmount.begin()->second, 9.0f) << "the later total replaces the earlier in its place";
}

}  // namespace

}  // namespace invoice_list_request_test
