// The smaller invoice answers: attachments (a bare array), predetermined approval codes and
// rejection reasons.
#include <cstdint>
#include <string>
#include <vector>

#include "data/core/remote/models/invoices/InvoiceAttachmentRemote.h"
#include "data/core/remote/models/invoices/InvoicePredeterminedGlCodesRemote.h"
#include "data/core/remote/models/invoices/InvoiceRejectionReasonListRemote.h"
#include "invoice-wire/InvoiceWireSupport.h"
#include "workorder-json/ListReads.h"
#include "workorder-models/ReadCases.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace invoice_answer_remotes_test {

using namespace qorsdk;
using namespace qorsdk::remote;
using namespace qorsdk::test;
using Attachment = InvoiceAttachmentRemote;
using Codes = InvoicePredeterminedGlCodesRemote;
using Code = Codes::PredeterminedGlCodeRemote;
using Reason = InvoiceRejectionReasonRemote;
using Reasons = InvoiceRejectionReasonListRemote;

TEST(InvoiceAttachmentRemoteJson, ReadCases) {
    // The full serial name, which the missing-key cases expect to find in the error.
    const std::string name = kInvoiceResponse + "InvoiceAttachmentRemote";
    // A successful case gives the input, the value read and the text written back; a failing one
    // gives the expected error. Writing uses a fixed key order whatever the input had, and a null
    // date is left out while an empty one is kept. When several required keys are missing, one
    // error lists them together.
    checkReads<Attachment>({
        {R"({"Uri":"u","Name":"n"})", Attachment{.name = "n", .uri = "u"}, R"({"Name":"n","Uri":"u"})"},
        {R"({"Name":"n","Uri":"u","Date":null})", Attachment{.name = "n", .uri = "u"}, R"({"Name":"n","Uri":"u"})"},
        {R"({"Name":"n","Uri":"u","Date":""})", Attachment{.name = "n", .uri = "u", .date = ""},
         R"({"Name":"n","Uri":"u","Date":""})"},
        {R"({"Name":"n","Date":"d"})", MissingKeys{{"Uri"}, name}},
        {R"({"Date":"d"})", MissingKeys{{"Name", "Uri"}, name}},
        {R"({"Name":null,"Uri":"u"})", BadValue{"$.Name"}},
        {R"({"Name":"n","Uri":["u"]})", BadValue{"$.Uri"}},
    });
    expectListReads<Attachment>(invoiceFixture("attachments.json"),
                                {{.name = "invoice.pdf", .uri = "https://files.example.com/a/1", .date = "2024-03-15T09:00:00"},
                                 {.name = "photo.jpg", .uri = "https://files.example.com/a/2"},
                                 {.name = "note.txt", .uri = "https://files.example.com/a/3", .date = ""}});
    expectListReads<Attachment>("[]", {});
    const json::Json& http = json::httpClientJson();
    // One bad element fails the whole list, even after a good one. A null element and an element
    // without "Uri" are told apart by exception type.
    EXPECT_THROW(http.decode<std::vector<Attachment>>(R"([{"Name":"n","Uri":"u"},null])"), json::JsonDecodingException);
    EXPECT_THROW(http.decode<std::vector<Attachment>>(R"([{"Name":"n","Uri":"u"},{"Name":"m"}])"),
                 json::MissingFieldException);
    // null against "" for the date: unequal, hashed alike.
    const Attachment noDate{.name = "n", .uri = "u"}, emptyDate{.name = "n", .uri = "u", .date = ""};
    EXPECT_NE(noDate, emptyDate);
    // A null date and an empty one both add 0 to the hash. Equal hashes are allowed for unequal
    // values, so code using the hash must still compare.
    EXPECT_EQ(noDate.hashCode(), emptyDate.hashCode());
    EXPECT_EQ(noDate.toString(), "InvoiceAttachmentRemote(name=n, uri=u, date=null)");
}

TEST(InvoicePredeterminedGlCodesRemoteJson, ReadCases) {
    // An absent and a null "Items" both mean no list and are written as {}, while [] survives as
    // an empty list. "Header" fills `id` and "Value" fills `name`; the keys "Id" and "Name" are
    // ignored, giving an empty entry. Unquoted numbers and booleans are accepted as text, so 6100
    // becomes "6100" and true becomes "true", but an object there is refused.
    checkReads<Codes>({
        {"{}", Codes{}, "{}"},
        {R"({"Items":null})", Codes{}, "{}"},
        {R"({"Items":[]})", Codes{.predeterminedGlCodes = std::vector<Code>{}}, R"({"Items":[]})"},
        {invoiceFixture("predetermined-gl-codes.json"),
         Codes{.predeterminedGlCodes = std::vector<Code>{{.id = "6100", .name = "Refrigeration labour"}, {.name = "Unnamed"}, {}}},
         R"({"Items":[{"Header":"6100","Value":"Refrigeration labour"},{"Value":"Unnamed"},{}]})"},
        {R"({"Items":[{"Id":"6100","Name":"x"}]})", Codes{.predeterminedGlCodes = std::vector<Code>{{}}}, R"({"Items":[{}]})"},
        {R"({"Items":[{"Header":6100,"Value":true}]})", Codes{.predeterminedGlCodes = std::vector<Code>{{.id = "6100", .name = "true"}}}},
        {R"({"Items":[{},null]})", BadValue{"$.Items[1]"}},
        {R"({"Items":{}})", BadValue{"$.Items"}},
        {R"({"Items":[{"Header":{}}]})", BadValue{"$.Items[0].Header"}},
    });
    // No list hashes to 0, whereas an empty list hashes to 1, the starting value of the list hash.
    // The two are also unequal, so both checks keep absent and empty apart.
    EXPECT_EQ(Codes{}.hashCode(), 0);
    EXPECT_EQ((Codes{.predeterminedGlCodes = std::vector<Code>{}}).hashCode(), 1);
    EXPECT_NE(Codes{}, (Codes{.predeterminedGlCodes = std::vector<Code>{}}));
    // Both fields are null and add nothing.
    EXPECT_EQ(Code{}.hashCode(), 0);
    EXPECT_EQ(Code{}.toString(), "PredeterminedGlCodeRemote(id=null, name=null)");
    EXPECT_EQ((Codes{.predeterminedGlCodes = std::vector<Code>{{.id = "A"}}}).toString(),
              "InvoicePredeterminedGlCodesRemote(predeterminedGlCodes=[PredeterminedGlCodeRemote(id=A, name=null)])");
}

TEST(InvoiceRejectionReasonRemoteJson, ReadCases) {
    const std::string reasonName = kInvoiceResponse + "InvoiceRejectionReasonRemote";
    // Unlike the approval codes, this list is required: leaving it out is a missing key and null
    // is a bad value. For a fault inside a row, the error gives the row's type and its path, so
    // the second row without "Retired" is reported at index 1. A row without a description is
    // accepted and written back without that key.
    checkReads<Reasons>({
        {R"({"InvoiceRejectionReasons":[]})", Reasons{}, R"({"InvoiceRejectionReasons":[]})"},
        {invoiceFixture("rejection-reasons.json"),
         Reasons{.reasonList = {{.id = 1, .subscriberId = 2, .description = "Duplicate invoice", .retired = false, .reasonType = 0},
                                {.id = 4, .subscriberId = 2, .retired = true, .reasonType = 3}}},
         R"({"InvoiceRejectionReasons":[{"Id":1,"SubscriberId":2,"Description":"Duplicate invoice","Retired":false,)"
         R"("ReasonType":0},{"Id":4,"SubscriberId":2,"Retired":true,"ReasonType":3}]})"},
        {"{}", MissingKeys{{"InvoiceRejectionReasons"}, kInvoiceResponse + "InvoiceRejectionReasonListRemote"}},
        {R"({"InvoiceRejectionReasons":null})", BadValue{"$.InvoiceRejectionReasons"}},
        {R"({"InvoiceRejectionReasons":[{"Id":1,"SubscriberId":2,"Retired":false},null]})",
         BadValue{"$.InvoiceRejectionReasons[1]"}},
        {R"({"InvoiceRejectionReasons":[{"Id":1,"SubscriberId":2,"Retired":false},{"Id":2,"SubscriberId":2}]})",
         MissingKeys{{"Retired"}, reasonName, "$.InvoiceRejectionReasons[1]"}},
    });
    // Unknown keys such as "Note" are skipped and the order of the input does not matter. A null
    // description reads like an absent one, but type 0 is a real value: it is kept and written
    // back, not treated as missing.
    checkReads<Reason>({
        {R"({"Retired":false,"SubscriberId":2,"Id":1,"Note":"x"})", Reason{.id = 1, .subscriberId = 2},
         R"({"Id":1,"SubscriberId":2,"Retired":false})"},
        {R"({"Id":1,"SubscriberId":2,"Retired":false,"Description":null,"ReasonType":0})",
         Reason{.id = 1, .subscriberId = 2, .reasonType = 0}, R"({"Id":1,"SubscriberId":2,"Retired":false,"ReasonType":0})"},
        {R"({"Retired":true})", MissingKeys{{"Id", "SubscriberId"}, reasonName}},
        {R"({"Id":1,"SubscriberId":2,"Retired":null})", BadValue{"$.Retired"}},
    });
}

TEST(InvoiceRejectionReasonRemoteJson, ValueMembers) {
    const Reason row{.id = 1, .subscriberId = 2, .retired = false};
    // The five fields are combined with the factor 31, so the id is weighted by 31 to the fourth,
    // 923521, and the subscriber by 31 cubed, 29791. The null description, false flag and null
    // type add 0, which gives 923521 + 59582 = 983103.
    EXPECT_EQ(row.hashCode(), 1 * 923521 + 2 * 29791);
    Reason retired = row;
    retired.retired = true;
    // The flag is the last field but one, so its weight is 31, and true counts as 1 against 0 for
    // false.
    EXPECT_EQ(retired.hashCode(), row.hashCode() + 31);
    // A list hash starts at 1 and is multiplied by 31 before a row is added, so one row gives 31
    // plus its own hash.
    EXPECT_EQ((Reasons{.reasonList = {row}}).hashCode(), 31 + row.hashCode());
    EXPECT_NE(row, retired);
    // Null fields are printed as the word null and not left out, in contrast to the JSON form.
    EXPECT_EQ(row.toString(), "InvoiceRejectionReasonRemote(id=1, subscriberId=2, description=null, retired=false, reasonType=null)");
    EXPECT_EQ((Reasons{.reasonList = {row}}).toString(),
              "InvoiceRejectionReasonListRemote(reasonList=[InvoiceRejectionReasonRemote(id=1, subscriberId=2, "
              "description=null, retired=false, reasonType=null)])");
}

}  // namespace invoice_answer_remotes_test
