// The invoice look-ups against a loopback service: where each request goes and what it carries,
// how the text answers of the e-mails and the default GL code are read, how the maps and lists
// are built, how failures reach the caller, and the sign-in guard.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

#include "InvoiceInfoFixture.h"
#include "InvoiceWireSupport.h"
#include "qorsdk/api/exceptions/SdkException.h"
#include "qorsdk/api/exceptions/UserFeatureException.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace invoice_info_requests_test {

namespace {

using qorsdk::InvoiceAttachment;
using qorsdk::LinkedMap;
using qorsdk::Task;
using qorsdk::test::InvoiceInfoRoot;
using qorsdk::test::RecordedRequest;
using qorsdk::test::ScriptedReply;
using InfoTexts = std::vector<std::string>;
using InfoCall = std::function<Task<void>(qorsdk::InvoicesInfoInteractor&)>;

/// The five operations of the interactor, each with the arguments the tests use.
std::vector<std::pair<std::string, InfoCall>> invoiceInfoOperations() {
    using qorsdk::test::discardValueOf;
    // The operations return different value types, so discardValueOf turns each into a Task<void>
    // that one std::function type can hold. The interactor is handed in at the call rather than
    // captured, which lets the same list run against the signed-in root and the signed-out one.
    // The names label the failure messages of the loops over this list.
    return {
        {"getEmails", [](auto& info) { return discardValueOf(info.getEmails(42)); }},
        {"getAttachments", [](auto& info) { return discardValueOf(info.getAttachments(42)); }},
        {"getCategories", [](auto& info) { return discardValueOf(info.getCategories({42, 43})); }},
        {"getPredeterminedGlCodes", [](auto& info) { return discardValueOf(info.getPredeterminedGlCodes(5)); }},
        {"getUpdateInfo", [](auto& info) { return discardValueOf(info.getUpdateInfo(42, "Repair")); }},
    };
}

/// The query's parameters with their names and values percent-decoded, in order.
std::vector<std::pair<std::string, std::string>> invoiceInfoQueryOf(const std::string& query) {
    // Only %XX sequences are decoded. A '+' stays a '+', so a blank sent as '+' would not match
    // the expected name. For "a%20b" the loop copies 'a', turns "20" read as base 16 into a blank,
    // and goes on at 'b'.
    const auto decode = [](std::string_view text) {
        std::string out;
        for (std::size_t i = 0; i < text.size(); ++i) {
            // Both hex digits must lie inside the text. In "50%" the sign is at index 2 and 2 + 2
            // < 3 is false, so it is copied as it stands.
            if (text[i] == '%' && i + 2 < text.size()) {
                out += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
                // Skips the two digits; the loop's own step then passes the percent sign.
                i += 2;
            } else {
                out += text[i];
            }
        }
        return out;
    };
    std::vector<std::pair<std::string, std::string>> parameters;
    // The loop works on views into the query, which outlives it, and splits before it decodes. An
    // encoded '&' or '=' inside a value therefore cannot be taken for a separator.
    std::string_view rest = query;
    while (!rest.empty()) {
        // Without another '&' the find gives npos and the piece runs to the end of the query.
        const std::string_view piece = rest.substr(0, rest.find('&'));
        const std::size_t equals = piece.find('=');
        // A piece without '=' becomes a name with an empty value, so "category" and "category="
        // give the same pair.
        parameters.emplace_back(decode(piece.substr(0, equals)),
                                equals == std::string_view::npos ? "" : decode(piece.substr(equals + 1)));
        // Drops the piece and the '&' after it. The last piece has no '&', and removing more than
        // is left would be undefined, hence the minimum: for "category=A" it is min(10, 11) = 10,
        // which empties the rest and ends the loop.
        rest.remove_prefix(std::min(rest.size(), piece.size() + 1));
    }
    return parameters;
}

template <class K, class V>
std::vector<std::pair<K, V>> entriesOf(const LinkedMap<K, V>& map) {
    // Copying the entries in iteration order makes a comparison check their order as well as their
    // content.
    return {map.begin(), map.end()};
}

// GoogleTest builds a new fixture object for each test, so routes, recorded requests and stored
// data do not carry over from one test to the next.
class InvoiceInfoRequests : public ::testing::Test {
protected:
    InvoiceInfoRoot root;
    // Bound to a member of root, so it must stay declared after root: members are initialised in
    // the order of their declaration.
    qorsdk::InvoicesInfoInteractor& info = *root.info;
};

TEST_F(InvoiceInfoRequests, EveryLookUpGoesToItsAddressWithItsBody) {
    // The routes are set once for all cases. The loopback service answers 404 to an address it was
    // not told about, so a look-up that goes elsewhere fails.
    root.serve("GET", "/invoices/42/providerNotificationEmails", ScriptedReply::json(R"("a@x.com")"));
    root.serve("GET", "/invoices/Attachments/42", ScriptedReply::json("[]"));
    root.serve("POST", "/invoices/GetCommonCategories", ScriptedReply::json("[]"));
    root.serve("GET", "/invoices/Trades/5/PredeterminedApprovalCodes", ScriptedReply::json("{}"));
    root.serve("GET", "/invoices/42/AdditionalApprovalCodes", ScriptedReply::json("[]"));
    root.serve("GET", "/invoices/42/defaultApprovalCode", ScriptedReply::json(R"("6100")"));

    // The call is kept as a function so that its request is made inside the loop, after the record
    // has been cleared. An empty contentType means that the header must be absent.
    struct Case {
        std::function<Task<void>()> call;
        std::vector<std::string> targets;  // method and path with query, in the order sent
        std::optional<std::string> contentType;
        std::string body;
    };
    using qorsdk::test::discardValueOf;
    // The ids of the categories go out as given, with order and repeats kept: {42, 7, 42} becomes
    // [42,7,42]. An empty list is still sent, as []. The predetermined codes are a GET that
    // carries a JSON content type with an empty body.
    const std::vector<Case> cases = {
        {[&] { return discardValueOf(info.getEmails(42)); }, {"GET /invoices/42/providerNotificationEmails"}, {}, ""},
        {[&] { return discardValueOf(info.getAttachments(42)); }, {"GET /invoices/Attachments/42"}, {}, ""},
        {[&] { return discardValueOf(info.getPredeterminedGlCodes(5)); },
         {"GET /invoices/Trades/5/PredeterminedApprovalCodes"}, "application/json", ""},
        {[&] { return discardValueOf(info.getCategories({42, 7, 42})); }, {"POST /invoices/GetCommonCategories"},
         "application/json", "[42,7,42]"},
        {[&] { return discardValueOf(info.getCategories({})); }, {"POST /invoices/GetCommonCategories"},
         "application/json", "[]"},
        {[&] { return discardValueOf(info.getUpdateInfo(42, "Repair")); },
         {"GET /invoices/42/defaultApprovalCode?category=Repair", "GET /invoices/42/AdditionalApprovalCodes?category=Repair"},
         {}, ""},
    };
    for (const Case& c : cases) {
        // Forgets the requests of the case before, so that the list read below belongs to this
        // call alone.
        root.stack.server.clear();
        qorsdk::test::runTask(c.call());
        const auto requests = root.stack.server.requests();
        std::vector<std::string> targets;
        for (const RecordedRequest& request : requests) targets.push_back(request.method + " " + request.target);
        // The two requests of getUpdateInfo run together and may be recorded in either order.
        // Sorting both sides makes the comparison independent of that; the order in which they
        // start is checked in the update information tests.
        std::sort(targets.begin(), targets.end());
        std::vector<std::string> expected = c.targets;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(targets, expected);
        // Header and body are compared only for a case with a single request. The check also keeps
        // requests[0] from being read when nothing arrived, because the EXPECT above does not stop
        // the test.
        if (requests.size() != 1) continue;
        EXPECT_EQ(requests[0].header("Content-Type"), c.contentType) << c.targets[0];
        EXPECT_EQ(requests[0].body, c.body) << c.targets[0];
        EXPECT_TRUE(requests[0].header("Authorization").has_value()) << "sent through the signed-in client";
    }
}

TEST_F(InvoiceInfoRequests, TheCategoryNameIsSentAsExactlyOneEncodedParameter) {
    root.serve("GET", "/invoices/42/AdditionalApprovalCodes", ScriptedReply::json("[]"));
    root.serve("GET", "/invoices/42/defaultApprovalCode", ScriptedReply::json(R"("6100")"));
    // The names hold characters with a meaning in a query. Left unencoded, "Repair & Maintenance =
    // Fixes" would split at the '&' into "category" with "Repair " and a second parameter "
    // Maintenance " with " Fixes".
    for (const std::string name : {"", "Repair & Maintenance = Fixes", "  two  blanks ", "100%?#/+"}) {
        root.stack.server.clear();
        qorsdk::test::runTask(qorsdk::test::discardValueOf(info.getUpdateInfo(42, name)));
        const auto requests = root.stack.server.requests();
        ASSERT_EQ(requests.size(), 2u);
        for (const RecordedRequest& request : requests) {
            // The raw text is checked here because the decoded pairs cannot tell "category=" from
            // a bare "category".
            if (name.empty()) {
                EXPECT_EQ(request.query, "category=") << request.path;
            }
            EXPECT_EQ(invoiceInfoQueryOf(request.query), (std::vector<std::pair<std::string, std::string>>{{"category", name}}))
                << request.target;
        }
    }
}

TEST_F(InvoiceInfoRequests, TextAnswersAreReadAsTheServiceWritesThem) {
    const std::vector<std::pair<std::string, InfoTexts>> emails = {
        {R"("a@x.com;b@y.com")", {"a@x.com", "b@y.com"}},
        {"", {}},
        {R"("")", {}},
        {R"(; ;"";  " ;;)", {}},
        {"a@x.com; b@y.com", {"a@x.com", " b@y.com"}},
        {"a@x.com;   ;b@y.com ", {"a@x.com", "b@y.com "}},
        {R"("a\"b@x.com")", {R"(a\b@x.com)"}},
    };
    for (const auto& [answer, expected] : emails) {
        root.serve("GET", "/invoices/42/providerNotificationEmails", ScriptedReply::json(answer));
        EXPECT_EQ(qorsdk::test::runTask(root.infoRepository->getEmails(42)), expected) << answer;
    }

    // getUpdateInfo asks both addresses, so this one needs an answer too; a 404 here would fail
    // the call before the default code could be compared.
    root.serve("GET", "/invoices/42/AdditionalApprovalCodes", ScriptedReply::json("[]"));
    // One pair of quotes is taken off, and only when the text both starts and ends with one and is
    // at least two characters long. A lone quote stays, a blank before the first quote keeps both,
    // and "61"00" loses the outer pair but not the inner quote.
    const std::vector<std::pair<std::string, std::string>> defaultCodes = {
        {R"("6100")", "6100"}, {"6100", "6100"},   {R"(")", R"(")"},          {R"("")", ""},
        {R"("6100)", R"("6100)"}, {R"(6100")", R"(6100")"}, {R"( "6100")", R"( "6100")"}, {R"("61"00")", R"(61"00)"},
    };
    for (const auto& [answer, expected] : defaultCodes) {
        root.serve("GET", "/invoices/42/defaultApprovalCode", ScriptedReply::text(answer));
        EXPECT_EQ(qorsdk::test::runTask(info.getUpdateInfo(42, "Repair")).defaultGlCode, expected) << answer;
    }
}

TEST_F(InvoiceInfoRequests, MapsKeepTheFirstPlaceOfARepeatedKeyWithItsLaterValue) {
    // Id 3 comes first as "Repair" and last as "Fix", so it keeps the first place with the later
    // value. A missing name and a null one both become an empty text.
    root.serve("POST", "/invoices/GetCommonCategories",
               ScriptedReply::json(R"([{"Id":3,"Name":"Repair"},{"Id":8},{"Id":5,"Name":null},{"Id":3,"Name":"Fix"}])"));
    EXPECT_EQ(entriesOf(qorsdk::test::runTask(info.getCategories({1}))),
              (std::vector<std::pair<std::int32_t, std::string>>{{3, "Fix"}, {8, ""}, {5, ""}}));
    root.serve("POST", "/invoices/GetCommonCategories", ScriptedReply::json(qorsdk::test::invoiceFixture("common-categories.json")));
    EXPECT_EQ(entriesOf(qorsdk::test::runTask(info.getCategories({}))),
              (std::vector<std::pair<std::int32_t, std::string>>{{3, "Repair"}, {5, "Preventive Maintenance"}, {8, ""}}));

    using Codes = std::vector<std::pair<std::string, std::string>>;
    // Header is the key and Value the text. In the fourth answer "" first gets "Unnamed" and
    // "6100" gets "A"; then {} sets "" to an empty text and the last item sets "6100" to "B".
    // Absent, null and empty Items all give an empty map.
    const std::vector<std::pair<std::string, Codes>> predetermined = {
        {"{}", {}},
        {R"({"Items":null})", {}},
        {R"({"Items":[]})", {}},
        {R"({"Items":[{"Value":"Unnamed"},{"Header":"6100","Value":"A"},{},{"Header":"6100","Value":"B"}]})",
         {{"", ""}, {"6100", "B"}}},
        {qorsdk::test::invoiceFixture("predetermined-gl-codes.json"), {{"6100", "Refrigeration labour"}, {"", ""}}},
    };
    for (const auto& [answer, expected] : predetermined) {
        root.serve("GET", "/invoices/Trades/5/PredeterminedApprovalCodes", ScriptedReply::json(answer));
        EXPECT_EQ(entriesOf(qorsdk::test::runTask(info.getPredeterminedGlCodes(5))), expected) << answer;
    }
}

TEST_F(InvoiceInfoRequests, ListsKeepTheAnswersOrderWithTheirDefaults) {
    root.serve("GET", "/invoices/Attachments/42", ScriptedReply::json(qorsdk::test::invoiceFixture("attachments.json")));
    EXPECT_EQ(qorsdk::test::runTask(info.getAttachments(42)),
              (std::vector<InvoiceAttachment>{{"invoice.pdf", "https://files.example.com/a/1", "2024-03-15T09:00:00"},
                                              {"photo.jpg", "https://files.example.com/a/2", ""},
                                              {"note.txt", "https://files.example.com/a/3", ""}}));
    root.serve("GET", "/invoices/Attachments/42", ScriptedReply::json("[]"));
    EXPECT_EQ(qorsdk::test::runTask(info.getAttachments(42)), std::vector<InvoiceAttachment>{});

    // The first attachment is complete and only the second lacks "Uri", yet no shortened list is
    // returned.
    root.serve("GET", "/invoices/Attachments/42",
               ScriptedReply::json(R"([{"Name":"a.pdf","Uri":"u1"},{"Name":"b.pdf","Date":"2024-01-01"}])"));
    const auto failure = qorsdk::test::failureOf(qorsdk::test::discardValueOf(info.getAttachments(42)));
    EXPECT_NE(qorsdk::test::failureAs<qorsdk::SdkException::UnknownException>(failure), nullptr)
        << "an attachment without \"Uri\" fails the whole call";

    root.serve("GET", "/invoices/42/defaultApprovalCode", ScriptedReply::json(R"("6100")"));
    root.serve("GET", "/invoices/42/AdditionalApprovalCodes",
               ScriptedReply::json(qorsdk::test::invoiceFixture("additional-gl-codes.json")));
    const qorsdk::InvoiceUpdateInfo updateInfo = qorsdk::test::runTask(info.getUpdateInfo(42, "Repair"));
    // The last code is expected with id 0 and empty texts: a row of defaults is kept in its place,
    // not left out.
    EXPECT_EQ(updateInfo, (qorsdk::InvoiceUpdateInfo{"6100", {{11, "Cost Center", "CC-400"}, {12, "Project", ""}, {0, "", ""}}}));
}

TEST_F(InvoiceInfoRequests, AServiceRefusalReachesTheCallerAsThePublicNetworkError) {
    // The loopback service answers 404 to every address it was not told about.
    for (const auto& [name, call] : invoiceInfoOperations()) {
        const auto failure = qorsdk::test::failureOf(call(info));
        const auto* refusal = qorsdk::test::failureAs<qorsdk::SdkException::NetworkException::ResponseException>(failure);
        // The cast gives null for another kind of failure, so the test must stop here before the
        // status is read.
        ASSERT_NE(refusal, nullptr) << name;
        EXPECT_EQ(refusal->httpStatus(), 404) << name;
    }
    // And a 404 on one of the two requests of the update information alone.
    root.serve("GET", "/invoices/42/defaultApprovalCode", ScriptedReply::json(R"("6100")"));
    const auto failure = qorsdk::test::failureOf(qorsdk::test::discardValueOf(info.getUpdateInfo(42, "Repair")));
    EXPECT_NE(qorsdk::test::failureAs<qorsdk::SdkException::NetworkException::ResponseException>(failure), nullptr);
}

TEST(InvoiceInfoSignedOut, EveryLookUpFailsWithTheSignInErrorAndSendsNothing) {
    // Built by hand because the fixture's root is signed in.
    InvoiceInfoRoot root(false);
    // Every address would answer, so a failure below cannot come from a refused request.
    qorsdk::test::answerEvery(root.stack.server, ScriptedReply::json("[]"));
    for (const auto& [name, call] : invoiceInfoOperations()) {
        const auto failure = qorsdk::test::failureOf(call(*root.info));
        // Comparing exception pointers asks for the very same shared exception object, not merely
        // for one of the same type.
        EXPECT_EQ(failure, qorsdk::UserFeatureException::AuthorizedUserOnlyException::shared()) << name;
    }
    EXPECT_TRUE(root.stack.server.requests().empty());
    // The engine notes a request when it starts, so this also rules out one that was started but
    // never reached the service.
    EXPECT_TRUE(root.started->empty());
}

}  // namespace

}  // namespace invoice_info_requests_test
