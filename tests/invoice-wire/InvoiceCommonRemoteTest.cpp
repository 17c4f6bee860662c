// The invoice reference records: id-and-name records, users, currency, location, available
// actions, additional GL codes, tax validation and the work order with its check-in hours.
#include <cmath>
#include <concepts>
#include <limits>
#include <string>
#include <vector>

#include "data/core/remote/models/invoices/InvoiceAdditionalGlCodeRemote.h"
#include "data/core/remote/models/invoices/InvoiceAvailableActionsRemote.h"
#include "data/core/remote/models/invoices/InvoiceCategoryRemote.h"
#include "data/core/remote/models/invoices/InvoiceCurrencyRemote.h"
#include "data/core/remote/models/invoices/InvoiceLabelRemote.h"
#include "data/core/remote/models/invoices/InvoiceLocationRemote.h"
#include "data/core/remote/models/invoices/InvoiceProviderRemote.h"
#include "data/core/remote/models/invoices/InvoiceStatusRemote.h"
#include "data/core/remote/models/invoices/InvoiceTaxValidationInfoRemote.h"
#include "data/core/remote/models/invoices/InvoiceTradeRemote.h"
#include "data/core/remote/models/invoices/InvoiceWorkOrderRemote.h"
#include "invoice-wire/InvoiceWireSupport.h"
#include "workorder-json/ListReads.h"
#include "workorder-models/ReadCases.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace invoice_common_remote_test {

using namespace qorsdk;
using namespace qorsdk::remote;
using namespace qorsdk::test;
using CheckIn = InvoiceWorkOrderRemote::CheckInHoursInfo;
using SalesUseTax = InvoiceTaxValidationInfoRemote::SalesUseTaxRemote;
using JurisTax = SalesUseTax::JurisTaxRemote;

// Each member of the id-and-name family is a type of its own.
static_assert(!std::equality_comparable_with<InvoiceCategoryRemote, InvoiceTradeRemote>);
// The check runs at compile time, so merging two of these records into one shared type would stop
// the build here rather than fail a test. Label and status are worth the pair because both hold an
// id and a name, though they read them from different keys.
static_assert(!std::equality_comparable_with<InvoiceLabelRemote, InvoiceStatusRemote>);

// A case pairs input JSON with the record it must read as, or with the expected error. A third
// string, where given, is the exact text the record is written back as, so it also fixes key order
// and which keys are left out.
TEST(InvoiceIdNameRemoteJson, ReadCases) {
    // Keys match by exact case: "id":4 after "Id":3 is skipped as unknown and the id stays 3,
    // while "id" alone leaves the required key missing. A missing required key and a null under it
    // are different errors, and 3.5 is rejected rather than cut to 3.
    checkReads<InvoiceCategoryRemote>({
        {R"({"Id":3})", InvoiceCategoryRemote{.id = 3}, R"({"Id":3})"},
        {R"({"Name":null,"Id":3})", InvoiceCategoryRemote{.id = 3}, R"({"Id":3})"},
        {R"({"Id":3,"Name":""})", InvoiceCategoryRemote{.id = 3, .name = ""}, R"({"Id":3,"Name":""})"},
        {R"({"Id":3,"Name":"Repair","ShortName":"R","id":4})", InvoiceCategoryRemote{.id = 3, .name = "Repair"},
         R"({"Id":3,"Name":"Repair"})"},
        {R"({"id":3,"Name":"Repair"})", MissingKeys{{"Id"}, kInvoiceCommon + "InvoiceCategoryRemote"}},
        {R"({"Id":null})", BadValue{"$.Id"}},
        {R"({"Id":3.5})", BadValue{"$.Id"}},
    });
    // The label keeps its members under "LabelId" and "LabelText". The plain "Name" used by its
    // siblings is ignored and leaves the name null, and a plain "Id" does not satisfy the required
    // key.
    checkReads<InvoiceLabelRemote>({
        {R"({"LabelId":2,"LabelText":"Urgent"})", InvoiceLabelRemote{.id = 2, .name = "Urgent"},
         R"({"LabelId":2,"LabelText":"Urgent"})"},
        {R"({"LabelId":2,"Name":"Urgent"})", InvoiceLabelRemote{.id = 2}, R"({"LabelId":2})"},
        {R"({"Id":2,"Name":"Urgent"})", MissingKeys{{"LabelId"}, kInvoiceCommon + "InvoiceLabelRemote"}},
    });
    // The provider's text comes from "ShortName", the key that the category skips. A "Name" is
    // dropped on reading, so it does not come back when the record is written.
    checkReads<InvoiceProviderRemote>({
        {R"({"Id":4021,"ShortName":"Arctic"})", InvoiceProviderRemote{.id = 4021, .shortName = "Arctic"},
         R"({"Id":4021,"ShortName":"Arctic"})"},
        {R"({"Id":4021,"Name":"Arctic Cooling LLC"})", InvoiceProviderRemote{.id = 4021}, R"({"Id":4021})"},
        {R"({"ShortName":"Arctic"})", MissingKeys{{"Id"}, kInvoiceCommon + "InvoiceProviderRemote"}},
    });
    // The status shares its keys with the category, so the point here is the error: it must carry
    // this record's own serial name, not that of a sibling with the same shape.
    checkReads<InvoiceStatusRemote>({
        {R"({"Id":1,"Name":"On Hold"})", InvoiceStatusRemote{.id = 1, .name = "On Hold"}},
        {R"({"Name":"Open"})", MissingKeys{{"Id"}, kInvoiceCommon + "InvoiceStatusRemote"}},
    });
    // As with the status, a name without an id is refused, under the trade's own serial name.
    checkReads<InvoiceTradeRemote>({
        {R"({"Id":9,"Name":"HVAC"})", InvoiceTradeRemote{.id = 9, .name = "HVAC"}},
        {R"({"Name":"HVAC"})", MissingKeys{{"Id"}, kInvoiceCommon + "InvoiceTradeRemote"}},
    });
    // The common-categories answer is a bare array of categories.
    expectListReads<InvoiceCategoryRemote>(invoiceFixture("common-categories.json"),
                                           {{.id = 3, .name = "Repair"}, {.id = 5, .name = "Preventive Maintenance"}, {.id = 8}});
}

// Covers text form, hash and equality, which work on the members after reading and know nothing of
// JSON keys.
TEST(InvoiceIdNameRemoteJson, ValueMembers) {
    EXPECT_EQ((InvoiceCategoryRemote{.id = 3}).toString(), "InvoiceCategoryRemote(id=3, name=null)");
    // The text form prints member names, so the label shows id and name here although its JSON
    // says "LabelId" and "LabelText".
    EXPECT_EQ((InvoiceLabelRemote{.id = 2, .name = "Urgent"}).toString(), "InvoiceLabelRemote(id=2, name=Urgent)");
    EXPECT_EQ((InvoiceProviderRemote{.id = 4, .shortName = "A"}).toString(), "InvoiceProviderRemote(id=4, shortName=A)");
    EXPECT_EQ((InvoiceStatusRemote{.id = 1}).toString(), "InvoiceStatusRemote(id=1, name=null)");
    EXPECT_EQ((InvoiceTradeRemote{.id = 9, .name = "HVAC"}).toString(), "InvoiceTradeRemote(id=9, name=HVAC)");
    // 31 × id + the text's hash, 0 for null.
    EXPECT_EQ((InvoiceCategoryRemote{.id = 3}).hashCode(), 93);
    // A one-character text hashes to its character code, so the expected value is 31 × 1 + 65 =
    // 96.
    EXPECT_EQ((InvoiceTradeRemote{.id = 1, .name = "A"}).hashCode(), 31 + 'A');
    // Two separately built records with the same members are equal; identity plays no part.
    EXPECT_EQ((InvoiceCategoryRemote{.id = 3}), (InvoiceCategoryRemote{.id = 3}));
    // A present name, even an empty one, is not the same as null. The read cases above rely on
    // this to tell the two apart after decoding.
    EXPECT_NE((InvoiceCategoryRemote{.id = 3}), (InvoiceCategoryRemote{.id = 3, .name = ""}));
}

// User, user action and currency have no required key, so "{}" reads as a blank record. The
// location is the exception and needs its "Id".
TEST(InvoiceUserCurrencyLocationJson, ReadCases) {
    // The user id is text, which is why "007" keeps its leading zeros. A number is written back in
    // quotes, so 90211 returns as "90211". The leniency ends at scalars: an object under the key
    // fails with that key's path.
    checkReads<InvoiceUserRemote>({
        {"{}", InvoiceUserRemote{}, "{}"},
        // Lenient reading: a bare number under a text key is taken as its characters.
        {R"({"UserId":90211,"Name":"Dana"})", InvoiceUserRemote{.userId = "90211", .name = "Dana"},
         R"({"UserId":"90211","Name":"Dana"})"},
        {R"({"UserId":"007"})", InvoiceUserRemote{.userId = "007"}},
        {R"({"UserId":{}})", BadValue{"$.UserId"}},
    });
    // The action date is carried as plain text and not parsed, so "yesterday" passes. A user with
    // just a name is accepted inside it, but an array in place of the user object is an error, not
    // a blank user.
    checkReads<InvoiceUserActionRemote>({
        {"{}", InvoiceUserActionRemote{}, "{}"},
        {R"({"User":null,"ActionDateTimeDto":"yesterday","Extra":[1]})", InvoiceUserActionRemote{.actionDate = "yesterday"},
         R"({"ActionDateTimeDto":"yesterday"})"},
        {R"({"User":{"Name":"Dana"},"ActionDateTimeDto":"2024-03-12T08:05:00"})",
         InvoiceUserActionRemote{.user = InvoiceUserRemote{.name = "Dana"}, .actionDate = "2024-03-12T08:05:00"},
         R"({"User":{"Name":"Dana"},"ActionDateTimeDto":"2024-03-12T08:05:00"})"},
        {R"({"User":[]})", BadValue{"$.User"}},
    });
    // "DecimalCount" fills decimalPlaces. Zero places is a real value and is written back, whereas
    // null is dropped. The near-miss key "AlphabeticalCode" is ignored without an error, leaving
    // the code null.
    checkReads<InvoiceCurrencyRemote>({
        {"{}", InvoiceCurrencyRemote{}, "{}"},
        {R"({"AlphabeticCode":"USD","DecimalCount":2})", InvoiceCurrencyRemote{.alphabeticCode = "USD", .decimalPlaces = 2},
         R"({"AlphabeticCode":"USD","DecimalCount":2})"},
        {R"({"AlphabeticalCode":"USD","DecimalCount":null})", InvoiceCurrencyRemote{}, "{}"},
        {R"({"DecimalCount":0})", InvoiceCurrencyRemote{.decimalPlaces = 0}, R"({"DecimalCount":0})"},
    });
    // Output follows the record's own order, not the input's: "City" arrives first and is written
    // last. The store id is text like the user id, so the number 42 becomes "42".
    checkReads<InvoiceLocationRemote>({
        {R"({"Id":12})", InvoiceLocationRemote{.id = 12}, R"({"Id":12})"},
        {R"({"City":"Albany","StoreId":42,"Id":12,"ShortName":"Main"})",
         InvoiceLocationRemote{.id = 12, .storeId = "42", .shortName = "Main", .city = "Albany"},
         R"({"Id":12,"StoreId":"42","ShortName":"Main","City":"Albany"})"},
        {R"({"StoreId":"42","ShortName":"Main","City":"Albany"})",
         MissingKeys{{"Id"}, kInvoiceCommon + "InvoiceLocationRemote"}},
    });
    // Members that were not set print as null, so a text form shows which values the wire left
    // out.
    EXPECT_EQ((InvoiceLocationRemote{.id = 12}).toString(),
              "InvoiceLocationRemote(id=12, storeId=null, shortName=null, city=null)");
    EXPECT_EQ(InvoiceUserActionRemote{}.toString(), "InvoiceUserActionRemote(user=null, actionDate=null)");
}

// Each flag has three states: true, false and not given. Folding null into false would lose the
// difference between an action that was refused and one the answer did not mention.
TEST(InvoiceAvailableActionsRemoteJson, FlagsKeepFalseApartFromNull) {
    using A = InvoiceAvailableActionsRemote;
    // The long input lists the flags out of order and the expected text puts them back in
    // declaration order. "canreject" differs in case and "CanArchive" is unknown, so both are
    // skipped and the record stays blank. Text that is not a boolean fails instead of reading as
    // false.
    checkReads<A>({
        {"{}", A{}, "{}"},
        {R"({"CanApprove":null})", A{}, "{}"},
        {R"({"CanReject":true})", A{.canReject = true}, R"({"CanReject":true})"},
        {R"({"CanPay":false})", A{.canPay = false}, R"({"CanPay":false})"},
        {R"({"canreject":true,"CanArchive":true})", A{}, "{}"},
        {R"({"CanChangeGlCode":true,"CanReturn":false,"CanPay":true,"CanReject":false,"CanApprove":true,)"
         R"("CanOnHold":false,"CanOpen":true})",
         A{.canOpen = true, .canOnHold = false, .canApprove = true, .canReject = false, .canPay = true, .canReturn = false,
           .canChangeGlCode = true},
         R"({"CanOpen":true,"CanOnHold":false,"CanApprove":true,"CanReject":false,"CanPay":true,"CanReturn":false,)"
         R"("CanChangeGlCode":true})"},
        {R"({"CanOpen":"maybe"})", BadValue{"$.CanOpen"}},
    });
    // Equality has to see the third state too; comparing the flags after a fallback to false would
    // make these two records equal.
    EXPECT_NE(A{.canOpen = false}, A{});
    // The same distinction must survive in the text form, where one prints false and the other
    // null.
    EXPECT_NE(A{.canOpen = false}.toString(), A{}.toString());
    EXPECT_EQ(A{}.toString(),
              "InvoiceAvailableActionsRemote(canOpen=null, canOnHold=null, canApprove=null, canReject=null, "
              "canPay=null, canReturn=null, canChangeGlCode=null)");
}

// The GL code record has no required key, so its id can be null as well, unlike the ids of the
// id-and-name records.
TEST(InvoiceAdditionalGlCodeRemoteJson, ReadCases) {
    using G = InvoiceAdditionalGlCodeRemote;
    // The members come from differently named keys: id from "SetupId" and name from "Header".
    // Wrong case on all three keys gives a blank record and no error, since nothing here is
    // required. A word where the id belongs does fail.
    checkReads<G>({
        {"{}", G{}, "{}"},
        {R"({"SetupId":0,"Value":""})", G{.id = 0, .value = ""}, R"({"SetupId":0,"Value":""})"},
        {R"({"Value":"CC-400","Header":"Cost Center","SetupId":11})", G{.id = 11, .name = "Cost Center", .value = "CC-400"},
         R"({"SetupId":11,"Header":"Cost Center","Value":"CC-400"})"},
        {R"({"setupId":11,"header":"h","VALUE":"v"})", G{}, "{}"},
        {R"({"SetupId":"eleven"})", BadValue{"$.SetupId"}},
    });
    // Encodes a record built in code, without reading it first. An id of 0 must be written,
    // because null, not zero, is what leaves a key out.
    EXPECT_EQ(json::httpClientJson().encode(G{.id = 0, .value = ""}), R"({"SetupId":0,"Value":""})");
    // Zero is a valid id and must not compare equal to a missing one.
    EXPECT_NE(G{.id = 0}, G{});
    EXPECT_NE(G{.value = ""}, G{});
    EXPECT_EQ(G{}.toString(), "InvoiceAdditionalGlCodeRemote(id=null, name=null, value=null)");
    // The additional-codes answer is a bare array; a null element fails it as a whole.
    expectListReads<G>(invoiceFixture("additional-gl-codes.json"),
                       {{.id = 11, .name = "Cost Center", .value = "CC-400"}, {.id = 12, .name = "Project", .value = ""}, {}});
    // An empty answer is a valid list with no elements, not an error.
    expectListReads<G>("[]", {});
    // The valid first element does not rescue the list: the exception leaves no partial result.
    // Compare the fixture above, whose last element is an empty object and is accepted as a blank
    // record.
    EXPECT_THROW(json::httpClientJson().decode<std::vector<G>>(R"([{"SetupId":1},null])"), json::JsonDecodingException);
}

// Tax validation nests three levels: the info holds a list of entries, and an entry holds a list
// of jurisdiction taxes. The cases check that errors carry the right path at each depth.
TEST(InvoiceTaxValidationInfoRemoteJson, ReadCases) {
    using V = InvoiceTaxValidationInfoRemote;
    // The first entry's jurisdiction amounts add up to its total, 1.5 + 1.0 = 2.5. The second
    // entry has an empty jurisdiction list rather than none, so the expected value must hold a
    // vector. Designated initialisers have to follow declaration order, or this does not compile.
    const V fixture{
        .isTaxValid = false,
        .salesUseTaxes = std::vector<SalesUseTax>{
            {.id = 7,
             .type = "s",
             .description = "State sales tax",
             .taxableAmount = 1200.5f,
             .totalAmount = 2.5f,
             .jurisTaxes = std::vector<JurisTax>{{.name = "NY", .type = "State", .rate = 4.0f, .amount = 1.5f},
                                                 {.name = "NYC", .type = "City", .rate = 4.5f, .amount = 1.0f}},
             .taxCode = "TX-NY"},
            // 2^24 + 1 has no float of its own: it reads as 2^24.
            {.id = 8, .type = "U", .totalAmount = 16777216.0f, .jurisTaxes = std::vector<JurisTax>{}}}};
    // Presence is judged at each level: an absent list is null, [] is an empty list, and an entry
    // without "Id" fails under the nested type's serial name with its index in the path. A null
    // element is an error in both lists. The float 0.1f is written as 0.1, not with the extra
    // digits of its wider value.
    checkReads<V>({
        {"{}", V{}, "{}"},
        {invoiceFixture("tax-validation.json"), fixture},
        {R"({"SalesUseTaxTotalList":[{"Id":7}]})", V{.salesUseTaxes = std::vector<SalesUseTax>{{.id = 7}}},
         R"({"SalesUseTaxTotalList":[{"Id":7}]})"},
        {R"({"IsTaxValid":null,"SalesUseTaxTotalList":[]})", V{.salesUseTaxes = std::vector<SalesUseTax>{}},
         R"({"SalesUseTaxTotalList":[]})"},
        {R"({"SalesUseTaxTotalList":[{"Id":7,"salesUseTaxFlag":"S","Amount":0.1}]})",
         V{.salesUseTaxes = std::vector<SalesUseTax>{{.id = 7, .taxableAmount = 0.1f}}},
         R"({"SalesUseTaxTotalList":[{"Id":7,"Amount":0.1}]})"},
        {R"({"SalesUseTaxTotalList":[{}]})",
         MissingKeys{{"Id"}, kInvoiceCommon + "InvoiceTaxValidationInfoRemote.SalesUseTaxRemote", "$.SalesUseTaxTotalList[0]"}},
        {R"({"SalesUseTaxTotalList":[{"Id":7,"JurisTaxes":[null]}]})", BadValue{"$.SalesUseTaxTotalList[0].JurisTaxes[0]"}},
        {R"({"SalesUseTaxTotalList":[{"Id":7},null]})", BadValue{"$.SalesUseTaxTotalList[1]"}},
        {R"({"SalesUseTaxTotalList":[{"Id":7,"TaxAmount":"NaN"}]})", BadValue{"$.SalesUseTaxTotalList[0].TaxAmount"}},
    });
    // "TaxAmount" fills `totalAmount` in an entry and `amount` in a jurisdiction tax.
    EXPECT_EQ(json::httpClientJson().decode<JurisTax>(R"({"TaxAmount":2.5})"), (JurisTax{.amount = 2.5f}));
    EXPECT_EQ(V{}.toString(), "InvoiceTaxValidationInfoRemote(isTaxValid=null, salesUseTaxes=null)");
    // A nested record prints under its short name alone, while its serial name in the missing-key
    // case above includes the enclosing type.
    EXPECT_EQ((SalesUseTax{.id = 7}).toString(),
              "SalesUseTaxRemote(id=7, type=null, description=null, taxableAmount=null, totalAmount=null, "
              "jurisTaxes=null, taxCode=null)");
    // A jurisdiction tax has no required member, so a blank one is valid and prints nulls
    // throughout.
    EXPECT_EQ(JurisTax{}.toString(), "JurisTaxRemote(name=null, type=null, rate=null, amount=null)");
}

// Mind the naming in this record: the key "TrackingNumber" fills the numeric id, and "WoNumber"
// fills the text member trackingNumber.
TEST(InvoiceWorkOrderRemoteJson, ReadCases) {
    using W = InvoiceWorkOrderRemote;
    // The check-in figures agree with one another: 08:30 to 10:00 is 1.5 hours for one technician,
    // and in the second entry 1.0 hours plus 1.0 premium hours match the total of 2.0. Dates and
    // times stay as text.
    const W fixture{
        .id = 884213,
        .trackingNumber = "WO-884213",
        .purchaseOrder = "PO-55120",
        .completedDate = "2024-03-14T16:20:00",
        .nte = 500.0f,
        .description = "Walk-in cooler not holding temperature",
        .calledByUser = InvoiceUserActionRemote{.user = InvoiceUserRemote{.userId = "90211", .name = "Dana Reed"},
                                                .actionDate = "2024-03-12T08:05:00"},
        .checkInHoursInfo = std::vector<CheckIn>{
            {.id = 1, .totalTime = 1.5f, .numberOfTechs = 1, .checkInTime = "08:30", .checkOutTime = "10:00",
             .workDate = "2024-03-13", .hours = 1.5f, .premHours = 0.0f, .userName = "Sam Ortiz", .lineNumber = 1,
             .workType = 2},
            {.id = 2, .totalTime = 2.0f, .numberOfTechs = 2, .checkInTime = "13:00", .checkOutTime = "14:00",
             .workDate = "2024-03-14", .hours = 1.0f, .premHours = 1.0f, .userName = "Sam Ortiz", .lineNumber = 2,
             .workType = 2}}};
    // Shared by the error cases below; the nested record's serial name is this one with
    // ".CheckInHoursInfo" appended.
    const std::string serial = kInvoiceCommon + "InvoiceWorkOrderRemote";
    // An "Id" key does not stand in for "TrackingNumber", the one required key, and "WO-1" fails
    // under it because the id is numeric. Nulls under the optional keys read as absent and are not
    // written back. Errors deep inside keep their full path, down to $.CalledByUser.User.UserId.
    checkReads<W>({
        {R"({"TrackingNumber":42})", W{.id = 42}, R"({"TrackingNumber":42})"},
        {invoiceFixture("work-order.json"), fixture},
        {R"({"TrackingNumber":42,"WoNumber":"7","PurchaseOrder":null,"CompletedDate":null,"Nte":null,)"
         R"("Description":null,"CalledByUser":null,"CheckInHoursInfo":null})",
         W{.id = 42, .trackingNumber = "7"}, R"({"TrackingNumber":42,"WoNumber":"7"})"},
        // An empty check-in list is not an absent one.
        {R"({"TrackingNumber":42,"CheckInHoursInfo":[]})", W{.id = 42, .checkInHoursInfo = std::vector<CheckIn>{}},
         R"({"TrackingNumber":42,"CheckInHoursInfo":[]})"},
        {R"({"TrackingNumber":42,"Nte":0.1})", W{.id = 42, .nte = 0.1f}, R"({"TrackingNumber":42,"Nte":0.1})"},
        {R"({"WoNumber":"WO-1","PurchaseOrder":"p","Id":42})", MissingKeys{{"TrackingNumber"}, serial}},
        {R"({"TrackingNumber":"WO-1"})", BadValue{"$.TrackingNumber"}},
        {R"({"TrackingNumber":42,"CheckInHoursInfo":[{"Id":1},null]})", BadValue{"$.CheckInHoursInfo[1]"}},
        {R"({"TrackingNumber":42,"CheckInHoursInfo":[{"id":1}]})",
         MissingKeys{{"Id"}, serial + ".CheckInHoursInfo", "$.CheckInHoursInfo[0]"}},
        {R"({"TrackingNumber":42,"CalledByUser":{"User":{"UserId":[]}}})", BadValue{"$.CalledByUser.User.UserId"}},
    });
    // The second record stands in parentheses because the preprocessor splits macro arguments at
    // commas inside braces; the first has no comma and needs none.
    EXPECT_NE(W{.id = 42}, (W{.id = 42, .checkInHoursInfo = std::vector<CheckIn>{}}));
    EXPECT_EQ(W{.id = 42}.toString(),
              "InvoiceWorkOrderRemote(id=42, trackingNumber=null, purchaseOrder=null, completedDate=null, nte=null, "
              "description=null, calledByUser=null, checkInHoursInfo=null)");
}

// The check-in record is tested on its own here, so its paths start at the root instead of inside
// a work order.
TEST(InvoiceCheckInHoursInfoJson, ReadCases) {
    // Zeros are kept and written. Float members gain a decimal, so "TotalTime":0 returns as 0.0,
    // while whole-number members such as "NumberOfTechs" stay 0. The value 2147483648 is one more
    // than a signed 32-bit integer can hold and must fail, not wrap to a negative count.
    checkReads<CheckIn>({
        {R"({"Id":1})", CheckIn{.id = 1}, R"({"Id":1})"},
        {R"({"Id":1,"TotalTime":null,"UserName":null})", CheckIn{.id = 1}, R"({"Id":1})"},
        {R"({"Id":1,"TotalTime":0,"NumberOfTechs":0,"CheckInTime":"","Hours":0.0,"PremHours":0,"LineNumber":0,)"
         R"("WorkType":0,"CheckOutTime":"","WorkDate":"","UserName":""})",
         CheckIn{.id = 1, .totalTime = 0.0f, .numberOfTechs = 0, .checkInTime = "", .checkOutTime = "", .workDate = "",
                 .hours = 0.0f, .premHours = 0.0f, .userName = "", .lineNumber = 0, .workType = 0},
         R"({"Id":1,"TotalTime":0.0,"NumberOfTechs":0,"CheckInTime":"","CheckOutTime":"","WorkDate":"","Hours":0.0,)"
         R"("PremHours":0.0,"UserName":"","LineNumber":0,"WorkType":0})"},
        {R"({"TotalTime":1.5,"UserName":"Sam","id":1})",
         MissingKeys{{"Id"}, kInvoiceCommon + "InvoiceWorkOrderRemote.CheckInHoursInfo"}},
        {R"({"Id":1,"NumberOfTechs":2147483648})", BadValue{"$.NumberOfTechs"}},
        {R"({"Id":1,"Hours":"many"})", BadValue{"$.Hours"}},
    });
    EXPECT_EQ(CheckIn{.id = 1}.toString(),
              "CheckInHoursInfo(id=1, totalTime=null, numberOfTechs=null, checkInTime=null, checkOutTime=null, "
              "workDate=null, hours=null, premHours=null, userName=null, lineNumber=null, workType=null)");
}

// A plain float comparison would give the opposite answer in both situations tested here, so the
// records cannot rely on a memberwise == for their float members.
TEST(InvoiceCommonRemoteJson, FloatsCompareByCanonicalBits) {
    // 0.0 against -0.0 differs in equality and hash; every NaN is one value.
    const CheckIn zero{.id = 1, .hours = 0.0f}, negativeZero{.id = 1, .hours = -0.0f};
    EXPECT_NE(zero, negativeZero);
    // The two zeros differ in the sign bit alone, 0x00000000 against 0x80000000, and the hash has
    // to take that bit in.
    EXPECT_NE(zero.hashCode(), negativeZero.hashCode());
    // The two NaNs come from different sources, so the test does not merely compare one value with
    // itself.
    const CheckIn nan{.id = 1, .totalTime = std::numeric_limits<float>::quiet_NaN()},
        otherNan{.id = 1, .totalTime = otherNaN()};
    EXPECT_EQ(nan, otherNan);
    // Equal records must hash alike, so once all NaNs count as equal, the hash may not depend on
    // which NaN was stored.
    EXPECT_EQ(nan.hashCode(), otherNan.hashCode());
    // The same zero rule is checked on a second record type, since each type could treat its
    // floats differently.
    const SalesUseTax a{.id = 7, .totalAmount = 0.0f}, b{.id = 7, .totalAmount = -0.0f};
    EXPECT_NE(a, b);
    // "Amount" 0.1 is the nearest 32-bit value, not the 64-bit one.
    const auto read = json::httpClientJson().decode<SalesUseTax>(R"({"Id":7,"Amount":0.1})");
    // An assertion that ends the test, because the next lines dereference the optional and must
    // not do so when it is empty.
    ASSERT_TRUE(read.taxableAmount);
    EXPECT_EQ(*read.taxableAmount, 0.1f);
    // Widening keeps the rounding error of the 32-bit value, about 0.1000000015, so it differs
    // from the 64-bit 0.1. Equality here would mean the amount was held at a higher precision than
    // the record declares.
    EXPECT_NE(static_cast<double>(*read.taxableAmount), 0.1);
}

}  // namespace invoice_common_remote_test
