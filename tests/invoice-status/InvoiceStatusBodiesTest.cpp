// The status-change bodies as the client writes and reads them, the mappers that build them from
// the actions' parameters, and the two rejection-reason mappers.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/core/remote/mapper/invoices/InvoiceRejectionReasonRemoteMapper.h"
#include "data/mapper/invoices/params/InvoiceUpdateBulkRemoteMapper.h"
#include "data/mapper/invoices/params/InvoiceUpdateRemoteMapper.h"
#include "data/mapper/invoices/response/InvoiceRejectionReasonMapper.h"
#include "qorsdk/json/JsonException.h"

namespace qorsdk::test {
namespace {

// Every body below goes through the client's own JSON settings, so key order and the handling of
// absent fields are tested as the client applies them.
const json::Json& bodyJson() { return json::httpClientJson(); }

// The optional fields stay unset here, so each case adds just what it is about. The invoice id,
// 42, appears in none of the expected bodies.
InvoiceUpdateParams statusParams() {
    return InvoiceUpdateParams{.invoiceId = 42, .categoryName = "HVAC", .glCode = "GL-7", .comment = "ok"};
}

// Same two steps for every case: the mapper turns the parameters into the wire record, then the
// client's JSON encodes that record.
std::string writtenStatusBody(const InvoiceUpdateParams& params) {
    return bodyJson().encode(InvoiceUpdateRemoteMapper{}.map(params));
}

// Absent optionals leave their key out entirely; no null is written. The keys follow the wire
// record's order, whatever order a case sets the fields in.
TEST(InvoiceStatusBodies, OneInvoicesBodyWritesWhatTheActionGaveInTheKeysOrder) {
    // The second code has id -1 and an empty name, to show that such values are passed through and
    // not filtered out.
    const std::vector<InvoiceAdditionalGlCode> twoCodes{{.id = 3, .name = "Dept", .value = "40"},
                                                        {.id = -1, .name = "", .value = "x"}};
    struct Case {
        const char* what;
        // Each change edits a fresh copy of the base parameters. One of them captures twoCodes by
        // reference, which works because that list lives until the end of the test.
        std::function<void(InvoiceUpdateParams&)> change;
        const char* body;
    };
    const std::vector<Case> cases{
        {"an approval without codes: category, code and comment only", [](InvoiceUpdateParams&) {},
         R"({"Category":"HVAC","ApprovalCode":"GL-7","Comment":"ok"})"},
        {"empty codes are sent as []", [](InvoiceUpdateParams& p) { p.additionalGlCodes.emplace(); },
         R"({"Category":"HVAC","ApprovalCode":"GL-7","AdditionalApprovalCodes":[],"Comment":"ok"})"},
        {"each code as SetupId, Header, Value, in the given order",
         [&](InvoiceUpdateParams& p) { p.additionalGlCodes = twoCodes; },
         R"({"Category":"HVAC","ApprovalCode":"GL-7","AdditionalApprovalCodes":[{"SetupId":3,"Header":"Dept","Value":"40"},)"
         R"({"SetupId":-1,"Header":"","Value":"x"}],"Comment":"ok"})"},
        {"a rejection without addresses: false and \"\"",
         [](InvoiceUpdateParams& p) {
             p.isNotifyProvider = false;
             // emplace() makes a list that is present but empty. It is written as "", whereas a
             // list that was never set writes no key.
             p.additionalEmails.emplace();
             // The reason id is set, yet the expected body has no key for it.
             p.rejectionReasonId = 3;
         },
         R"({"Category":"HVAC","ApprovalCode":"GL-7","Comment":"ok","IsNotifyProvider":false,"AdditionalEmails":""})"},
        {"two addresses joined by one comma, nothing else",
         [](InvoiceUpdateParams& p) {
             p.isNotifyProvider = true;
             p.additionalEmails = std::vector<std::string>{"a@x.com", " b@y.com"};
         },
         R"({"Category":"HVAC","ApprovalCode":"GL-7","Comment":"ok","IsNotifyProvider":true,)"
         R"("AdditionalEmails":"a@x.com, b@y.com"})"},
        {"one address alone, empty entries kept",
         [](InvoiceUpdateParams& p) { p.additionalEmails = std::vector<std::string>{"a@x.com", "", "a@x.com"}; },
         R"({"Category":"HVAC","ApprovalCode":"GL-7","Comment":"ok","AdditionalEmails":"a@x.com,,a@x.com"})"},
        {"the GL-code change's empty comment is written", [](InvoiceUpdateParams& p) { p.comment = ""; },
         R"({"Category":"HVAC","ApprovalCode":"GL-7","Comment":""})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InvoiceUpdateParams params = statusParams();
        c.change(params);
        // Copied after the case's change, so the later comparison catches alterations by the
        // mapper alone.
        const InvoiceUpdateParams before = params;
        EXPECT_EQ(writtenStatusBody(params), c.body);
        EXPECT_EQ(params, before) << "the mapper leaves its argument as it was";
    }
}

// The bulk body has its own key order: Category comes last here, but first in the body for one
// invoice.
TEST(InvoiceStatusBodies, TheBulkBodyCopiesItsParametersWithEveryIdInOrder) {
    const InvoiceUpdateBulkRemoteMapper mapper;
    EXPECT_EQ(bodyJson().encode(mapper.map({.invoiceIds = {}, .glCode = "G", .comment = "", .category = "C"})),
              R"({"InvoiceIds":[],"ApprovalCode":"G","Comment":"","Category":"C"})");
    // The duplicate 7, the negative id and the zero all survive in place; the mapper does not
    // sort, filter or remove repeats.
    EXPECT_EQ(bodyJson().encode(mapper.map({.invoiceIds = {7, -5, 7, 0}, .glCode = "G", .comment = "c", .category = "C"})),
              R"({"InvoiceIds":[7,-5,7,0],"ApprovalCode":"G","Comment":"c","Category":"C"})");
}

TEST(InvoiceStatusBodies, ReadingNeedsEveryNonNullKeyAndReadsTheOthersAsNull) {
    // The keys are given in another order than the one used for writing, so reading has to go by
    // name.
    const auto body = bodyJson().decode<remote::InvoiceUpdateRemoteParams>(R"({"Comment":"c","Category":"k","ApprovalCode":"g"})");
    EXPECT_EQ(body, (remote::InvoiceUpdateRemoteParams{.categoryName = "k", .glCode = "g", .comment = "c"}));
    // A missing optional key reads as absent, not as an empty list or false, which keeps the
    // distinction that writing makes.
    EXPECT_FALSE(body.additionalGlCodes.has_value());
    EXPECT_FALSE(body.isNotifyProvider.has_value());
    EXPECT_FALSE(body.additionalEmails.has_value());

    // Gives the field names from the exception, or the marker "(read)" when decoding succeeded, so
    // an unexpected success shows up as a readable mismatch. The return type is spelled out
    // because a braced list cannot be deduced.
    const auto missing = [](auto decode) -> std::vector<std::string> {
        try {
            decode();
        } catch (const json::MissingFieldException& e) {
            return e.missingFields();
        }
        return {"(read)"};
    };
    // All missing required keys are reported together in the record's order, not just the first
    // one; the absent optional keys are not among them.
    EXPECT_EQ(missing([] { bodyJson().decode<remote::InvoiceUpdateRemoteParams>(R"({"Category":"k"})"); }),
              (std::vector<std::string>{"ApprovalCode", "Comment"}));
    // The outer body is complete here, so the failure comes from the nested code, and the names
    // listed are that record's own.
    EXPECT_EQ(missing([] {
                  bodyJson().decode<remote::InvoiceUpdateRemoteParams>(
                      R"({"Category":"k","ApprovalCode":"g","Comment":"c","AdditionalApprovalCodes":[{"SetupId":1}]})");
              }),
              (std::vector<std::string>{"Header", "Value"}));
    EXPECT_EQ(missing([] { bodyJson().decode<remote::InvoiceUpdateBulkRemoteParams>(R"({"InvoiceIds":[]})"); }),
              (std::vector<std::string>{"ApprovalCode", "Comment", "Category"}));
}

TEST(InvoiceStatusBodies, ParameterRecordsCompareHashAndPrintOverEveryField) {
    InvoiceUpdateParams params = statusParams();
    // One optional is set and the others stay empty, so the text shows both forms: a bracketed
    // list and null.
    params.additionalEmails = std::vector<std::string>{"a", "b"};
    EXPECT_EQ(params.toString(),
              "InvoiceUpdateParams(invoiceId=42, categoryName=HVAC, glCode=GL-7, additionalGlCodes=null, comment=ok, "
              "isNotifyProvider=null, additionalEmails=[a, b], rejectionReasonId=null)");
    InvoiceUpdateParams emptyList = params;
    // Absent and empty codes also write different bodies, so losing the difference in equality or
    // hash would hide a real change.
    emptyList.additionalGlCodes.emplace();
    EXPECT_NE(params, emptyList) << "absent codes and [] differ";
    EXPECT_NE(params.hashCode(), emptyList.hashCode());
    EXPECT_EQ((InvoiceUpdateBulkParams{.invoiceIds = {1, 2}, .glCode = "g", .comment = "c", .category = "k"}).toString(),
              "InvoiceUpdateBulkParams(invoiceIds=[1, 2], glCode=g, comment=c, category=k)");
}

// Mapping runs in two steps. The first fills defaults: an absent type becomes 0 and an absent
// description becomes "". The second turns the number into a kind. Type 7 stays 7 in the data
// record and becomes OTHER in the model, and in these rows a comment is required exactly when the
// kind is OTHER.
TEST(InvoiceStatusBodies, RejectionReasonsGetDefaultsThenAKindAndTheCommentRule) {
    struct Case {
        std::optional<std::int32_t> wireType;
        std::int32_t dataType;
        InvoiceRejectionReasonType kind;
        bool commentRequired;
    };
    const std::vector<Case> cases{
        {std::nullopt, 0, InvoiceRejectionReasonType::CUSTOM, false},
        {0, 0, InvoiceRejectionReasonType::CUSTOM, false},
        {1, 1, InvoiceRejectionReasonType::WORKORDER_NOT_INVOICEABLE, false},
        {2, 2, InvoiceRejectionReasonType::INVOICE_REQUIRES_CORRECTION, false},
        {3, 3, InvoiceRejectionReasonType::OTHER, true},
        {7, 7, InvoiceRejectionReasonType::OTHER, true},
        {-1, -1, InvoiceRejectionReasonType::OTHER, true},
    };
    for (const Case& c : cases) {
        // The first two rows both show 0 in the trace, since an absent type and a type of 0 give
        // the same data value.
        SCOPED_TRACE(c.dataType);
        // The description is left unset so that its default is tested. Retired is true because a
        // mapper that dropped it could go unnoticed with false.
        const remote::InvoiceRejectionReasonRemote wire{.id = 9, .subscriberId = 1042, .retired = true,
                                                        .reasonType = c.wireType};
        const InvoiceRejectionReasonData data = InvoiceRejectionReasonRemoteMapper{}.map(wire);
        EXPECT_EQ(data, (InvoiceRejectionReasonData{.id = 9, .subscriberId = 1042, .description = "", .retired = true,
                                                    .reasonType = c.dataType}));
        // The second mapper is fed the first one's actual output, so the two are checked as a
        // chain.
        const InvoiceRejectionReason reason = InvoiceRejectionReasonMapper{}.map(data);
        EXPECT_EQ(reason, (InvoiceRejectionReason{.id = 9, .subscriberId = 1042, .description = "", .retired = true,
                                                  .reasonType = c.kind, .isCommentRequired = c.commentRequired}));
    }
}

}  // namespace
}  // namespace qorsdk::test
