// The details of one invoice through the list operations against the loopback service: the
// request, the mapping of its answer, the assembly with the stored switches and profile, and
// the return permission that rows and details share.
#include <gtest/gtest.h>

#include <algorithm>

#include "InvoiceListFixture.h"
#include "qorsdk/api/exceptions/SdkException.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace invoice_details_test {

namespace {

namespace q = qorsdk;
namespace qt = qorsdk::test;

// Each test scripts the server's answer with `answerDetails` or a route of its own, and only then
// reads invoice 42, because the read runs to its end inside the call. `details()` goes through the
// interactor and gives the assembled result, while `detailsData()` asks the remote source directly
// and gives the mapped answer before any stored switch or profile plays a part. The fixture's
// tests share one stored user; the permission test builds a new root for each case, because there
// a missing user is a case too.
constexpr const char* kDetailsPath = "/invoices/42/ExtendedInfo";

/// Invoice 42 with every action allowed, its work order and `extra` keys ("," first).
std::string detailsJson(const std::string& extra = "") {
    // `extra` lands between the closed work order and the last brace. With `,"Provider":{"Id":5}`
    // the body ends in `"WorkOrder":{"TrackingNumber":7},"Provider":{"Id":5}}`; without `extra` it
    // is already complete.
    return R"({"Id":42,"Number":"INV-42","AvailableActions":{"CanOnHold":true,"CanApprove":true,"CanReject":true,)"
           R"("CanReturn":true},"WorkOrder":{"TrackingNumber":7})" +
           extra + "}";
}

bool offersReturn(const std::vector<q::InvoiceAvailableStatusAction>& actions) {
    // An empty list gives false, so no actions at all counts as return not offered.
    return std::any_of(actions.begin(), actions.end(),
                       [](const auto& a) { return a.action == q::InvoiceStatusAction::RETURN; });
}

class InvoiceDetailsRequest : public ::testing::Test {
protected:
    // `root` is declared last but is fully built before this body runs. The first false makes the
    // user a non-MLI one.
    InvoiceDetailsRequest() { root.storeUser(false, false); }

    void answerDetails(const std::string& body, int status = 200) {
        // The handler keeps copies of the body and status because it runs after this call has
        // returned. Tests call this repeatedly for the same path and rely on the newest answer
        // being served.
        root.stack.server.route("GET", kDetailsPath, [body, status](const qt::RecordedRequest&) {
            return qt::ScriptedReply::json(body, status);
        });
    }
    q::InvoiceDetails details() { return qt::runTask(root.list->getInvoiceDetails(42)); }
    // Skips the interactor and the repository, so a wrong value seen here comes from the request
    // or the mapping, not from the assembly.
    q::InvoiceDetailsData detailsData() { return qt::runTask(root.remote->getInvoiceDetails(42)); }

    qt::InvoiceListRoot root;
};

TEST_F(InvoiceDetailsRequest, IsAJsonGetWithoutBodyToTheInvoicesExtendedInfo) {
    answerDetails(detailsJson());
    const q::InvoiceDetails read = details();
    const auto requests = root.stack.server.requests();
    // Stops the test before `requests[0]` is read from an empty list, and also shows that one read
    // costs one request.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].target, kDetailsPath);
    EXPECT_EQ(requests[0].header("Content-Type"), "application/json");
    EXPECT_TRUE(requests[0].body.empty());
    EXPECT_EQ(read.id, 42);
    EXPECT_EQ(read.number, "INV-42");
}

TEST_F(InvoiceDetailsRequest, TheSecondTaxBlockShowsOnlyAboveZeroTheFirstWhateverItsAmount) {
    struct Case {
        const char* secondBlock;
        bool shown;
    };
    // The cases step over the limit: no amount, exactly 0, then 0.01. Only the last is above zero.
    // The first block's amount is 0 in all three, yet it must show each time.
    for (const Case& c : {Case{R"({"Tax2Name":"PST"})", false}, Case{R"({"Tax2Amount":0,"Tax2Name":"PST"})", false},
                          Case{R"({"Tax2Amount":0.01,"Tax2Name":"PST"})", true}}) {
        answerDetails(detailsJson(R"(,"Currency":{"AlphabeticCode":"CAD","DecimalCount":2},)"
                                  R"("TaxDetails":{"Tax1Details":{"Amount":0,"Items":[{"ApprovalCode":"GL1","Amount":0}]},)"
                                  R"("Tax2Details":)" + std::string(c.secondBlock) + "}"));
        const q::InvoiceDetails read = details();
        EXPECT_TRUE(read.taxInfo.has_value()) << c.secondBlock;
        EXPECT_EQ(read.taxCanadaInfo.has_value(), c.shown) << c.secondBlock;
    }
    // Without any tax details the first block is absent too, so its presence depends on the block
    // and not on an amount.
    answerDetails(detailsJson());
    const q::InvoiceDetails untaxed = details();
    EXPECT_FALSE(untaxed.taxInfo);
    EXPECT_FALSE(untaxed.taxCanadaInfo);
}

TEST_F(InvoiceDetailsRequest, LineGroupsTakeTheFirstBlocksTaxesOfTheirKindAndNoneWithoutIt) {
    // The groups differ in shape on purpose: labor with an empty item list, materials with a
    // subtotal only, freight as an empty object, and travel missing altogether.
    const std::string groups =
        R"("LineItemsInfo":{"Labors":{"Items":[],"SubTotal":10},"Materials":{"SubTotal":4},"Freights":{}})";
    // Labor gets both values, materials only an amount, and travel a percent without a group to
    // carry it. That percent must not bring a travel group into being.
    answerDetails(detailsJson(R"(,"TaxDetails":{"Tax1Details":{"LaborTaxPercent":5,"LaborTaxAmount":0.5,)"
                              R"("MaterialTaxAmount":0.2,"TravelTaxPercent":3}},)" + groups));
    const q::InvoiceDetailsData taxed = detailsData();
    ASSERT_TRUE(taxed.labors && taxed.materials && taxed.freight);
    EXPECT_EQ(taxed.labors->taxPercent, 5.0f);
    EXPECT_EQ(taxed.labors->taxAmount, 0.5f);
    EXPECT_EQ(taxed.materials->taxPercent, std::nullopt);
    // 0.2 has no exact binary form, so this equality holds only if the parsed number ends up as
    // the same float as the literal.
    EXPECT_EQ(taxed.materials->taxAmount, 0.2f);
    EXPECT_FALSE(taxed.travels) << "a group the answer lacks stays absent";
    ASSERT_TRUE(taxed.taxDetails && taxed.taxDetails->taxInfo);
    // A tax block without a name still counts as a block; only its name stays empty.
    EXPECT_EQ(taxed.taxDetails->taxInfo->name, std::nullopt);

    answerDetails(detailsJson("," + groups));
    const q::InvoiceDetailsData untaxed = detailsData();
    ASSERT_TRUE(untaxed.labors && untaxed.materials && untaxed.freight);
    EXPECT_FALSE(untaxed.taxDetails);
    // The three pairs must have the same type, or the braced list could not be looped over.
    for (const auto& [percent, amount] : {std::pair{untaxed.labors->taxPercent, untaxed.labors->taxAmount},
                                          std::pair{untaxed.materials->taxPercent, untaxed.materials->taxAmount},
                                          std::pair{untaxed.freight->taxPercent, untaxed.freight->taxAmount}}) {
        EXPECT_EQ(percent, std::nullopt);
        EXPECT_EQ(amount, std::nullopt);
    }
}

TEST_F(InvoiceDetailsRequest, MissingPartsGetTheirDefaults) {
    // Each object carries only its id. A missing label or proposal name becomes an empty text,
    // while a missing provider name stays absent.
    answerDetails(detailsJson(R"(,"Label":{"LabelId":7},"Proposal":{"Id":3},"Provider":{"Id":5})"));
    const q::InvoiceDetailsData data = detailsData();
    EXPECT_EQ(data.label, (std::pair<std::int32_t, std::string>{7, ""}));
    EXPECT_EQ(data.proposal, (q::InvoiceDetailsData::ProposalData{3, "", 0}));
    EXPECT_EQ(data.providerName, std::nullopt);
    EXPECT_EQ(data.totalAmount, 0.0f);

    // Reads the same answer again, now through the interactor, to check the defaults that remain
    // after assembly.
    const q::InvoiceDetails read = details();
    EXPECT_EQ(read.location, "");
    EXPECT_EQ(read.proposal, (q::InvoiceDetails::Proposal{3, "", 0}));
    EXPECT_EQ(read.lineItems, q::InvoiceLineItems{}) << "no line group still gives the line items";
    EXPECT_FALSE(read.checkInOutInfo);
    EXPECT_FALSE(read.clientRatesInfo);
    EXPECT_EQ(read.status, q::InvoiceStatus::UNKNOWN);
}

TEST_F(InvoiceDetailsRequest, TheAssigneeShowsOnlyWithItsSwitchOn) {
    const std::string assignee = R"(,"WoAssigneeUser":{"UserId":"9","Name":"Sam"})";
    struct Case {
        bool storeSwitches;
        bool switchOn;
        std::string extra;
        std::optional<std::string> shown;
    };
    // The order matters: the root is shared and stored switches stay stored, so the case without
    // any must come first. The last case has the switch on but no assignee in the answer.
    for (const Case& c : {Case{false, false, assignee, std::nullopt}, Case{true, false, assignee, std::nullopt},
                          Case{true, true, assignee, "Sam"}, Case{true, true, "", std::nullopt}}) {
        if (c.storeSwitches) root.storeSwitches(false, c.switchOn);
        answerDetails(detailsJson(c.extra));
        EXPECT_EQ(details().woAssigneeUser, c.shown) << c.storeSwitches << c.switchOn << c.extra;
    }
}

TEST_F(InvoiceDetailsRequest, AServiceErrorReachesTheCallerAsTheNetworkFailure) {
    answerDetails(R"({"message":"No such invoice"})", 404);
    const std::exception_ptr failure = qt::listFailureOf(root.list->getInvoiceDetails(42));
    const auto* response = qt::failureAs<q::SdkException::NetworkException::ResponseException>(failure);
    // The pointer is null when the failure is of another kind, so the test must stop before
    // reading the status.
    ASSERT_NE(response, nullptr) << q::describeFailure(failure);
    EXPECT_EQ(response->httpStatus(), 404);
}

TEST(InvoiceReturnPermission, RowsAndDetailsOfferReturnOnlyWithTheStoredSwitchAndProfileBothOn) {
    struct Case {
        const char* what;
        std::optional<bool> returnSwitch;  // none: no switches stored
        std::optional<bool> mliUser;       // none: no profile stored
        bool offered;
    };
    // The answers allow a return in every case, yet only the last case expects one: the service's
    // permission alone is not enough. A value that is missing and one stored as false are separate
    // cases with the same outcome.
    for (const Case& c : {Case{"nothing stored", std::nullopt, std::nullopt, false},
                          Case{"switch on, no profile", true, std::nullopt, false},
                          Case{"no switches, MLI user", std::nullopt, true, false},
                          Case{"switch off", false, true, false},
                          Case{"not an MLI user", true, false, false},
                          Case{"both on", true, true, true}}) {
        // A fresh root for each case keeps the switch or profile of one case from reaching the
        // next.
        qt::InvoiceListRoot root;
        // Tests whether a value is given, not whether it is true, so a given false is really
        // stored as false.
        if (c.mliUser) root.storeUser(*c.mliUser, false);
        if (c.returnSwitch) root.storeSwitches(*c.returnSwitch, false);
        root.storeFilter(qt::storedFilter(1, true));
        root.holdInvoices(1);  // no refresh
        root.serveTenRowPages(3);
        root.stack.server.route("GET", kDetailsPath,
                                [](const qt::RecordedRequest&) { return qt::ScriptedReply::json(detailsJson()); });

        const q::InvoicesState state = qt::runTask(root.list->getInvoices(q::InvoiceLoadCommand::INIT));
        // Three rows, not four: the first page replaces the held row. The check also keeps the
        // loop below from passing on an empty list.
        ASSERT_EQ(state.invoices.size(), 3u) << c.what;
        for (const auto& row : state.invoices) EXPECT_EQ(offersReturn(row->availableStatusActions), c.offered) << c.what;
        EXPECT_EQ(offersReturn(qt::runTask(root.list->getInvoiceDetails(42)).availableStatusActions), c.offered)
            << c.what;
    }
}

}  // namespace

}  // namespace invoice_details_test
