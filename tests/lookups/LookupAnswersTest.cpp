// The answers of the work-order creation lookups and of the proposals lookup, read and written
// with the HTTP client's JSON settings, and the public records they end in.
#include <string>
#include <vector>

#include "data/core/remote/models/createworkorder/ApprovalCodesRemote.h"
#include "data/core/remote/models/createworkorder/GlCodeRemote.h"
#include "data/core/remote/models/createworkorder/NoteAddressRemote.h"
#include "data/core/remote/models/createworkorder/TradesRemote.h"
#include "data/core/remote/models/proposal/ProposalRemote.h"
#include "qorsdk/api/workorder/ApprovalCodes.h"
#include "workorder-models/ReadCases.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace lookup_answers_test {

using namespace qorsdk;
using namespace qorsdk::remote;
using namespace qorsdk::test;

namespace {

// Pins down how the lookup answers turn into remote models and back into JSON text, which the
// sources rely on when they read a reply. Each ReadCases test hands checkReads a table that pairs
// an input with the model it must become and, in most such rows, the text that model is written
// back to, or with the failure it must raise and the path of the bad spot. The last two tests
// check the text forms of the records and the approval code enum. This prefix begins the class
// names that the missing-key failures are expected to carry.
const std::string kAnswers = "com.velmora.qorsdk.data.core.remote.models.response.createworkorder.";
using Trades = LinkedMap<std::int32_t, std::string>;
using NoteEmail = NoteAddressRemote::NoteEmail;
using Code = ApprovalCodesRemote::ApprovalCode;
using Option = ApprovalCodesRemote::Option;

}  // namespace

// Absent and null both leave the field unset, and an unset field is left out when written, while
// an empty text is a value of its own and survives the round trip. Keys match by exact case, so
// "glcode" is skipped. The bare number 6100 is accepted as the text "6100", but an object in its
// place is a bad value at $.GlCode.
TEST(GlCodeRemoteJson, ReadCases) {
    checkReads<GlCodeRemote>({
        {R"({})", GlCodeRemote{}, R"({})"},
        {R"({"GlCode":null})", GlCodeRemote{}, R"({})"},
        {R"({"GlCode":""})", GlCodeRemote{.glCode = ""}, R"({"GlCode":""})"},
        {R"({"GlCode":"6100-20","glcode":"x"})", GlCodeRemote{.glCode = "6100-20"}, R"({"GlCode":"6100-20"})"},
        {R"({"GlCode":6100})", GlCodeRemote{.glCode = "6100"}, R"({"GlCode":"6100"})"},
        {R"({"GlCode":{}})", BadValue{"$.GlCode"}},
    });
}

// Both lists are required even when empty, and within an entry the email and the three flags are
// required while id and name may be absent or null. One bad entry fails the whole answer, and the
// expected path names the list and the index, such as $.PrimaryEmails[0].
TEST(NoteAddressRemoteJson, ReadCases) {
    const NoteEmail bare{.email = "a@x.com", .isDeletable = true, .isAc = false, .isFm = true};
    // The id is text in the model, so the number 17 in the input has to come out as "17" and is
    // written back with quotes.
    const NoteEmail full{.id = "17", .email = "b@x.com", .name = "Bea", .isDeletable = false, .isAc = true, .isFm = false};
    // This is the exact text the writer gives for the bare entry, without the unset Id and Name.
    // It is spliced into both inputs and expected outputs, so its key order must stay the writer's
    // order.
    const std::string bareJson = R"({"Email":"a@x.com","IsDeletable":true,"IsAC":false,"IsFM":true})";
    checkReads<NoteAddressRemote>({
        {R"({"PrimaryEmails":[],"NotesEmails":[]})", NoteAddressRemote{}, R"({"PrimaryEmails":[],"NotesEmails":[]})"},
        // Order of the lists, unknown keys at both levels, an id given as a number, quoted flags.
        {R"({"NotesEmails":[{"Id":17,"Email":"b@x.com","Name":"Bea","IsDeletable":"false","IsAC":true,"IsFM":false,)"
         R"("Extra":[1]}],"PrimaryEmails":[)" + bareJson + R"(],"Count":2})",
         NoteAddressRemote{.primaryEmails = {bare}, .notesEmails = {full}},
         R"({"PrimaryEmails":[)" + bareJson + R"(],"NotesEmails":[{"Id":"17","Email":"b@x.com","Name":"Bea",)"
         R"("IsDeletable":false,"IsAC":true,"IsFM":false}]})"},
        {R"({"PrimaryEmails":[{"Id":null,"Name":null,"Email":"a@x.com","IsDeletable":true,"IsAC":false,"IsFM":true}],)"
         R"("NotesEmails":[]})",
         NoteAddressRemote{.primaryEmails = {bare}}},

        {R"({"PrimaryEmails":[]})", MissingKeys{{"NotesEmails"}, kAnswers + "NoteAddressRemote"}},
        // "IsAc" is another key than "IsAC": skipped, so "IsAC" is missing.
        {R"({"PrimaryEmails":[{"Email":"a","IsDeletable":true,"IsAc":true,"IsFM":true}],"NotesEmails":[]})",
         MissingKeys{{"IsAC"}, kAnswers + "NoteAddressRemote.NoteEmail", "$.PrimaryEmails[0]"}},
        {R"({"PrimaryEmails":[],"NotesEmails":[{}]})",
         MissingKeys{{"Email", "IsDeletable", "IsAC", "IsFM"}, kAnswers + "NoteAddressRemote.NoteEmail", "$.NotesEmails[0]"}},
        {R"({"PrimaryEmails":null,"NotesEmails":[]})", BadValue{"$.PrimaryEmails"}},
        {R"({"PrimaryEmails":[null],"NotesEmails":[]})", BadValue{"$.PrimaryEmails[0]"}},
        {R"({"PrimaryEmails":[],"NotesEmails":[{"Email":null,"IsDeletable":true,"IsAC":true,"IsFM":true}]})",
         BadValue{"$.NotesEmails[0].Email"}},
        {R"({"PrimaryEmails":[],"NotesEmails":[{"Email":"a","IsDeletable":"yes","IsAC":true,"IsFM":true}]})",
         BadValue{"$.NotesEmails[0].IsDeletable"}},
    });
}

// The keys of Trades are JSON member names that must parse as 32-bit integers; negative ones are
// allowed. A bare number as a trade name is read as text, so 7 becomes "7". A bad value is located
// by its position and not by its key: the null under "1" is reported at entry 0.
TEST(TradesRemoteJson, ReadCases) {
    checkReads<TradesRemote>({
        {R"({"Trades":{}})", TradesRemote{}, R"({"Trades":{}})"},
        {R"({"Trades":{"3":"Plumbing","1":"HVAC","-2":"Old"},"Count":3})",
         TradesRemote{.trades = Trades{{3, "Plumbing"}, {1, "HVAC"}, {-2, "Old"}}},
         R"({"Trades":{"3":"Plumbing","1":"HVAC","-2":"Old"}})"},
        {R"({"Trades":{"5":7}})", TradesRemote{.trades = Trades{{5, "7"}}}, R"({"Trades":{"5":"7"}})"},

        {R"({})", MissingKeys{{"Trades"}, kAnswers + "TradesRemote"}},
        {R"({"Trades":null})", BadValue{"$.Trades"}},
        {R"({"Trades":[]})", BadValue{"$.Trades"}},
        {R"({"Trades":{"1":null}})", BadValue{"$.Trades[entry 0]"}},
    });
    // A member name that is no 32-bit integer fails the whole answer.
    for (const char* text : {R"({"Trades":{"HVAC":"x"}})", R"({"Trades":{"2147483648":"x"}})", R"({"Trades":{"1.5":"x"}})"}) {
        // The three names fail for different reasons: "HVAC" is no number, 2147483648 is one more
        // than the largest 32-bit value, and 1.5 is not whole.
        EXPECT_THROW(json::httpClientJson().decode<TradesRemote>(text), json::JsonDecodingException) << text;
    }
    // The order of the answer is kept, unlike equality, which ignores it.
    const auto read = json::httpClientJson().decode<TradesRemote>(R"({"Trades":{"12":"A","7":"B"}})");
    // A map sorted by key would start with 7, so finding 12 first proves that the answer's order
    // survives. The check looks at the first key because comparing whole maps would not notice a
    // changed order.
    EXPECT_EQ(read.trades.begin()->first, 12);
}

// All members of the envelope are optional, but each code in the list needs both Id and Name. A
// null list leaves the field unset and is dropped on writing, whereas an empty list stays an empty
// list and is written as [].
TEST(ApprovalCodesRemoteJson, ReadCases) {
    // The smallest code that can be read. It also shows that the writer puts Id before Name
    // although the input below has them the other way round.
    const Code onlyRequired{.id = 4, .name = "PO"};
    // Sets each field that fullJson carries, so a key bound to the wrong field shows up. The
    // second option is empty on purpose: an option has no required keys and is written back as {}.
    const Code full{.id = 1,
                    .category = "Repair",
                    .categoryId = 8,
                    .code = "C-1",
                    .defaultOption = "A",
                    .defaultOptionId = 11,
                    .editableAtLineItemLevel = true,
                    .isEnabled = false,
                    .locationId = 3,
                    .locationName = "Store 3",
                    .locationStoreId = "0003",
                    .name = "Cost center",
                    .options = std::vector<Option>{{.additionalApprovalCodeId = 1, .id = 11, .optionValue = "A"}, {}},
                    .orderNumber = 2,
                    .subscriberId = 42,
                    .valueFormat = 1};
    // Serves as input and as expected output, so the keys have to stand in the order in which the
    // writer emits them.
    const std::string fullJson =
        R"({"Id":1,"Category":"Repair","CategoryId":8,"Code":"C-1","DefaultOption":"A","DefaultOptionId":11,)"
        R"("EditableAtLineItemLevel":true,"IsEnabled":false,"LocationId":3,"LocationName":"Store 3",)"
        R"("LocationStoreId":"0003","Name":"Cost center","Options":[{"AdditionalApprovalCodeId":1,"Id":11,)"
        R"("OptionValue":"A"},{}],"OrderNumber":2,"SubscriberId":42,"ValueFormat":1})";
    // Whole numbers are strict: 1.5 as an Id is a bad value, and so is the error code 2147483648,
    // one past the 32-bit range. In the row with two codes, "id":9 does not override "Id":4, since
    // the two are different keys.
    checkReads<ApprovalCodesRemote>({
        {R"({})", ApprovalCodesRemote{}, R"({})"},
        {R"({"ApprovalCodes":null,"ErrorCode":null,"Message":null})", ApprovalCodesRemote{}, R"({})"},
        {R"({"ApprovalCodes":[],"ErrorCode":5,"Message":"m"})",
         ApprovalCodesRemote{.approvalCodes = std::vector<Code>{}, .errorCode = 5, .message = "m"},
         R"({"ApprovalCodes":[],"ErrorCode":5,"Message":"m"})"},
        {R"({"ApprovalCodes":[)" + fullJson + R"(,{"Name":"PO","Id":4,"id":9,"Unknown":{"a":1}}]})",
         ApprovalCodesRemote{.approvalCodes = std::vector<Code>{full, onlyRequired}},
         R"({"ApprovalCodes":[)" + fullJson + R"(,{"Id":4,"Name":"PO"}]})"},

        {R"({"ApprovalCodes":[{"Id":1}]})",
         MissingKeys{{"Name"}, kAnswers + "ApprovalCodesRemote.ApprovalCode", "$.ApprovalCodes[0]"}},
        // "ID" is not "Id".
        {R"({"ApprovalCodes":[{"ID":1,"Name":"PO"}]})",
         MissingKeys{{"Id"}, kAnswers + "ApprovalCodesRemote.ApprovalCode", "$.ApprovalCodes[0]"}},
        {R"({"ApprovalCodes":[{"Id":1,"Name":null}]})", BadValue{"$.ApprovalCodes[0].Name"}},
        {R"({"ApprovalCodes":[null]})", BadValue{"$.ApprovalCodes[0]"}},
        {R"({"ApprovalCodes":[{"Id":1,"Name":"a","Options":[null]}]})", BadValue{"$.ApprovalCodes[0].Options[0]"}},
        {R"({"ApprovalCodes":[{"Id":1.5,"Name":"a"}]})", BadValue{"$.ApprovalCodes[0].Id"}},
        {R"({"ErrorCode":2147483648})", BadValue{"$.ErrorCode"}},
    });
}

// Only "ID" is required here, spelled in capitals unlike the "Id" of the approval codes. With
// "Id":7 and "ID":1 in one object the result is 1, and "Id" alone counts as a missing key. The
// creation date is kept as plain text.
TEST(ProposalRemoteJson, ReadCases) {
    const std::string kProposal = "com.velmora.qorsdk.data.core.remote.models.response.proposal.ProposalRemote";
    checkReads<ProposalRemote>({
        {R"({"ID":1,"CreatedDateDto":"2024-01-02T03:04:05","WorkOrder":9})",
         ProposalRemote{.id = 1, .createdDate = "2024-01-02T03:04:05", .workOrderId = 9},
         R"({"ID":1,"CreatedDateDto":"2024-01-02T03:04:05","WorkOrder":9})"},
        {R"({"Id":7,"ID":1,"ProposalNumber":"P-1","Status":"Approved","WorkOrder":null,"CreatedDateDto":null})",
         ProposalRemote{.id = 1, .proposalNumber = "P-1", .status = "Approved"},
         R"({"ID":1,"ProposalNumber":"P-1","Status":"Approved"})"},

        {R"({"Id":1})", MissingKeys{{"ID"}, kProposal}},
        {R"({"ID":null})", BadValue{"$.ID"}},
    });
    // The answer is a bare array: one element without "ID" fails all of it.
    const json::Json& http = json::httpClientJson();
    // Neither sorting nor removal of duplicates takes place: the ids 2, 1, 2 come back as 2, 1, 2.
    EXPECT_EQ(http.decode<std::vector<ProposalRemote>>(R"([{"ID":2},{"ID":1},{"ID":2}])"),
              (std::vector<ProposalRemote>{{.id = 2}, {.id = 1}, {.id = 2}}));
    // The first element is valid, yet no partial list is returned.
    EXPECT_THROW(http.decode<std::vector<ProposalRemote>>(R"([{"ID":1},{"Id":1}])"), json::MissingFieldException);
    // A single object is not taken as a list of one, and null below is not taken as an empty list.
    EXPECT_THROW(http.decode<std::vector<ProposalRemote>>(R"({"ID":1})"), json::JsonDecodingException);
    EXPECT_THROW(http.decode<std::vector<ProposalRemote>>("null"), json::JsonDecodingException);
}

// The remote models print an unset field as null, while the public record prints the defaults that
// replace it, such as an empty text or 0.
TEST(LookupRecords, TextForms) {
    EXPECT_EQ(GlCodeRemote{}.toString(), "GlCodeRemote(glCode=null)");
    // Flags that are not set here print as false, so only isAc shows true.
    EXPECT_EQ((NoteEmail{.email = "a", .isAc = true}).toString(),
              "NoteEmail(id=null, email=a, name=null, isDeletable=false, isAc=true, isFm=false)");
    // The text follows insertion order, so 3 comes before 1.
    EXPECT_EQ((TradesRemote{.trades = Trades{{3, "A"}, {1, "B"}}}).toString(), "TradesRemote(trades={3=A, 1=B})");
    EXPECT_EQ((ProposalRemote{.id = 1, .workOrderId = 9}).toString(),
              "ProposalRemote(id=1, proposalNumber=null, createdDate=null, status=null, workOrderId=9)");
    // Only a few fields are given, so the expected text also fixes the defaults of the rest. The
    // public record ends in a type where the remote model has a value format.
    const ApprovalCodes codes{.approvalCodes = {{.id = 1,
                                                 .name = "PO",
                                                 .options = {{.id = 0, .additionalApprovalCodeId = 0, .optionValue = "A"}},
                                                 .type = ApprovalCodeType::LIST}},
                              .errorCode = 5,
                              .message = "m"};
    EXPECT_EQ(codes.toString(),
              "ApprovalCodes(approvalCodes=[ApprovalCode(id=1, category=, categoryId=0, code=, defaultOption=, "
              "defaultOptionId=0, editableAtLineItemLevel=false, isEnabled=false, locationId=0, locationName=, "
              "locationStoreId=, name=PO, options=[Option(id=0, additionalApprovalCodeId=0, optionValue=A)], "
              "orderNumber=0, subscriberId=0, type=LIST)], errorCode=5, message=m)");
}

// Fixes the order and the names of the enum values; toString above prints those names, as in
// type=LIST.
TEST(ApprovalCodeType, ValuesInDeclarationOrder) {
    constexpr auto all = values(ApprovalCodeType{});
    // A third value stops the build here, which forces whoever adds it to extend the checks below.
    static_assert(all.size() == 2);
    EXPECT_EQ(all[0], ApprovalCodeType::TEXT);
    EXPECT_EQ(all[1], ApprovalCodeType::LIST);
    EXPECT_EQ(textOf(ApprovalCodeType::TEXT), "TEXT");
    EXPECT_EQ(textOf(ApprovalCodeType::LIST), "LIST");
}

}  // namespace lookup_answers_test
