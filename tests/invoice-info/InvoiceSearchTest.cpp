// The search by invoice number against a loopback service: the fixed body, the number rule
// after the sign-in guard, the return permission read per row from the stored switches and
// profile, and neither the invoice list nor the saved filters touched.
#include <gtest/gtest.h>

#include <optional>

#include "InvoiceInfoFixture.h"
#include "InvoiceWireSupport.h"
#include "data/datasources/local/invoices/InvoiceFiltersLocalDataSource.h"
#include "qorsdk/api/exceptions/InvoicesException.h"
#include "qorsdk/api/exceptions/SdkException.h"
#include "qorsdk/api/exceptions/UserFeatureException.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace invoice_search_test {

namespace {

using qorsdk::Invoice;
using qorsdk::InvoiceStatusAction;
using qorsdk::test::InvoiceInfoRoot;
using qorsdk::test::ScriptedReply;

constexpr const char* kSearchPath = "/invoices/GetInvoices";
// All three members are needed even without rows: the last test of this file shows that an answer
// lacking the total cannot be read.
constexpr const char* kNoRowsAnswer = R"({"Items":[],"ItemsTotalSumList":[],"TotalRecordsNumber":0})";

/// The search body for `numberJson`, the number as a JSON string.
std::string searchBodyFor(const std::string& numberJson) {
    // Everything but the number is constant. The number is pasted in as it is, so the caller must
    // pass it already quoted and escaped; the closing braces end the filter and then the body.
    return R"({"Limit":10000,"Offset":0,"Filter":{"DateRange":12,"Status":[],"Districts":[],"Trade":[],"Category":[],)"
           R"("Provider":[],"InvoiceNumber":)" +
           numberJson + "}}";
}

// For searches that should succeed; searchFailure is its counterpart for those that should not.
std::vector<Invoice> searchFor(InvoiceInfoRoot& root, std::string number) {
    return qorsdk::test::runTask(root.search->searchByNumber(std::move(number)));
}

std::exception_ptr searchFailure(InvoiceInfoRoot& root, std::string number) {
    // The failure helper takes a task without a value, so the list of invoices is dropped first.
    return qorsdk::test::failureOf(qorsdk::test::discardValueOf(root.search->searchByNumber(std::move(number))));
}

// An invoice without any status action gives false.
bool offersReturn(const Invoice& invoice) {
    for (const auto& action : invoice.availableStatusActions)
        if (action.action == InvoiceStatusAction::RETURN) return true;
    return false;
}

TEST(InvoiceSearch, OnePostCarriesOnlyTheNumberWhateverTheSavedFiltersHold) {
    InvoiceInfoRoot root;
    // The saved filter fills its lists and amounts and uses 3 months, while the search body has
    // empty lists and a date range of 12. Any saved value that leaked into the request would
    // change the body compared below.
    qorsdk::InvoiceFilterData saved;
    saved.id = 1;
    saved.isDefault = true;
    saved.name = "Mine";
    saved.monthsAgo = 3;
    saved.minAmount = "10";
    saved.maxAmount = "900";
    saved.sortBy = "Amount";
    saved.statuses = {"Open"};
    saved.assignedTo = {"ToMe"};
    saved.districts = {"North"};
    saved.trades = {9};
    saved.providers = {4021};
    saved.categories = {3};
    qorsdk::test::runTask(root.container.invoiceFiltersLocalDataSource()->insertFilter(saved));
    // A recognisable state is put into the cache before the search, so that a search that wrote
    // its own rows or total there would be noticed afterwards.
    qorsdk::InvoicesState held;
    held.hasNext = false;
    held.totalCount = 7;
    held.invoices.push_back(std::make_shared<const Invoice>(Invoice{.id = 1, .number = "HELD-1"}));
    root.host.cache->setInvoicesState(held);

    root.serve("POST", kSearchPath, ScriptedReply::json(qorsdk::test::invoiceFixture("invoices-page.json")));
    const std::vector<Invoice> found = searchFor(root, "INV-2024-0117");

    const auto request = qorsdk::test::onlyRequestOf(root.stack.server);
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.target, kSearchPath);
    EXPECT_EQ(request.header("Content-Type"), "application/json");
    // Trailing white space, such as a final line break in the fixture file, is not part of the
    // body and is cut before the exact comparison. The cast matters because std::isspace must not
    // be given a negative char.
    std::string expectedBody = qorsdk::test::invoiceFixture("search-request-body.json");
    while (!expectedBody.empty() && std::isspace(static_cast<unsigned char>(expectedBody.back()))) expectedBody.pop_back();
    EXPECT_EQ(request.body, expectedBody);

    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].id, 9001);
    EXPECT_EQ(found[0].number, "INV-2024-0117");
    EXPECT_EQ(found[1].id, 9002);
    EXPECT_EQ(root.host.cache->getInvoicesState(), held) << "the held invoice list is left as it was";
    // Reads the filters back from the store: still the one saved entry, with its values unchanged.
    EXPECT_EQ(qorsdk::test::runTask(root.container.invoiceFiltersLocalDataSource()->subscribe().first()),
              std::vector<qorsdk::InvoiceFilterData>{saved});
}

TEST(InvoiceSearch, TheNumberIsSentExactlyAsGiven) {
    InvoiceInfoRoot root;
    root.serve("POST", kSearchPath, ScriptedReply::json(kNoRowsAnswer));
    // Nothing is trimmed, and a number of blanks only counts as a number: it is sent, unlike the
    // empty one in the next test. The quote in a"b changes only in the JSON, where it is written
    // as \".
    for (const auto& [number, json] : std::vector<std::pair<std::string, std::string>>{
             {"   ", R"("   ")"}, {" inv-7 ", R"(" inv-7 ")"}, {R"(a"b)", R"("a\"b")"}}) {
        // onlyRequestOf expects a single request, so the one of the round before has to go.
        root.stack.server.clear();
        EXPECT_EQ(searchFor(root, number), std::vector<Invoice>{});
        EXPECT_EQ(qorsdk::test::onlyRequestOf(root.stack.server).body, searchBodyFor(json)) << "[" << number << "]";
    }
}

TEST(InvoiceSearch, TheSignInGuardComesBeforeTheNumberRuleAndNothingIsSent) {
    InvoiceInfoRoot signedIn;
    qorsdk::test::answerEvery(signedIn.stack.server, ScriptedReply::json(kNoRowsAnswer));
    // The empty number is refused before anything is sent, although the service would have
    // answered.
    EXPECT_EQ(searchFailure(signedIn, ""), qorsdk::InvoicesException::SearchException::EmptySearchNumberException::shared());
    EXPECT_TRUE(signedIn.stack.server.requests().empty());

    InvoiceInfoRoot signedOut(false);
    qorsdk::test::answerEvery(signedOut.stack.server, ScriptedReply::json(kNoRowsAnswer));
    // The empty number breaks both rules when signed out. Getting the sign-in error for it, and
    // not the number error, is what shows which check comes first.
    for (const std::string number : {"", "INV-1"})
        EXPECT_EQ(searchFailure(signedOut, number), qorsdk::UserFeatureException::AuthorizedUserOnlyException::shared())
            << "[" << number << "]";
    EXPECT_TRUE(signedOut.stack.server.requests().empty());
}

TEST(InvoiceSearch, EveryRowOffersReturnOnlyWithTheSwitchOnForAnMliUser) {
    struct Case {
        const char* name;
        std::optional<bool> returnSwitch;  // absent: no switches stored
        std::optional<bool> isMliUser;     // absent: no profile stored
        bool offered;
    };
    // Both values must be present and true. The first four rows each lack at least one of them,
    // and a missing profile counts like a user without the flag.
    const Case cases[] = {
        {"nothing stored", {}, {}, false},
        {"switch off, MLI user", false, true, false},
        {"switch on, no profile", true, {}, false},
        {"switch on, not an MLI user", true, false, false},
        {"switch on, MLI user", true, true, true},
    };
    for (const Case& c : cases) {
        // A new root for each case, so that switches stored for one cannot decide the next.
        InvoiceInfoRoot root;
        // Without a switch nothing is stored at all; with one, the profile is stored only if the
        // case gives a flag.
        if (c.returnSwitch) root.storeReturnSwitches(*c.returnSwitch, c.isMliUser);
        root.serve("POST", kSearchPath, ScriptedReply::json(qorsdk::test::invoiceFixture("invoices-page.json")));
        const std::vector<Invoice> found = searchFor(root, "INV");
        ASSERT_EQ(found.size(), 2u) << c.name;
        for (const Invoice& invoice : found) EXPECT_EQ(offersReturn(invoice), c.offered) << c.name << " " << invoice.id;
    }
}

TEST(InvoiceSearch, TheStoreIsReadOnlyForRowsAndTheProfileOnlyWithTheSwitchOn) {
    // A table that is gone fails every read of it: a call that succeeds did not read it.
    InvoiceInfoRoot noRows;
    // Both tables go before the search, so any local read it made would turn into a failure.
    noRows.dropTable("ProfileFeaturesLocal");
    noRows.dropTable("ProfileLocal");
    noRows.serve("POST", kSearchPath, ScriptedReply::json(kNoRowsAnswer));
    EXPECT_EQ(searchFor(noRows, "INV"), std::vector<Invoice>{}) << "no row, no local read";

    InvoiceInfoRoot switchOff;
    // The values are stored first, while the tables still exist. The stored user is an MLI user,
    // so only the switch can keep the profile from being read.
    switchOff.storeReturnSwitches(false, true);
    switchOff.dropTable("ProfileLocal");
    switchOff.serve("POST", kSearchPath, ScriptedReply::json(qorsdk::test::invoiceFixture("invoices-page.json")));
    EXPECT_EQ(searchFor(switchOff, "INV").size(), 2u) << "with the switch off the profile is not read";

    InvoiceInfoRoot switchOn;
    switchOn.storeReturnSwitches(true, true);
    switchOn.dropTable("ProfileLocal");
    switchOn.serve("POST", kSearchPath, ScriptedReply::json(qorsdk::test::invoiceFixture("invoices-page.json")));
    // Same set-up as before except for the switch. The failure shows that a read of the dropped
    // table is noticed, which gives the success with the switch off its meaning.
    EXPECT_NE(qorsdk::test::failureAs<qorsdk::SdkException::UnknownException>(searchFailure(switchOn, "INV")), nullptr)
        << "a failing profile read fails the search as an unknown error";
}

TEST(InvoiceSearch, FailuresOfTheExchangeReachTheCallerAsPublicErrors) {
    InvoiceInfoRoot root;
    // The status alone makes this a network error; the next answer arrives with success but has a
    // body that cannot be read, and ends as an unknown error instead.
    root.serve("POST", kSearchPath, ScriptedReply::json(R"({"errorMessage":"down"})", 500));
    EXPECT_NE(qorsdk::test::failureAs<qorsdk::SdkException::NetworkException>(searchFailure(root, "INV")), nullptr);

    // Replaces the 500 answer for the same address. The list is empty here too, so the missing
    // total is the only difference from the answer without rows used above.
    root.serve("POST", kSearchPath, ScriptedReply::json(R"({"Items":[],"ItemsTotalSumList":[]})"));
    EXPECT_NE(qorsdk::test::failureAs<qorsdk::SdkException::UnknownException>(searchFailure(root, "INV")), nullptr)
        << "an answer without \"TotalRecordsNumber\" cannot be read";
}

}  // namespace

}  // namespace invoice_search_test
