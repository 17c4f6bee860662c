// The priority list.
#include <string>
#include <vector>

#include "ReadCases.h"
#include "data/core/remote/models/reference/PrioritiesRemote.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace priorities_remote_test {

using namespace qorsdk;
using namespace qorsdk::remote;
using namespace qorsdk::test;

// Checks how the priority list is read and written, and how its records compare, hash and print.
// The first test passes JSON texts through checkReads, which also writes each accepted record back
// and reads it again; the second encodes single priorities directly and pins hash and text values.
// Id is the one field a priority must have. The others may be null, and a null field is dropped on
// writing.
TEST(PrioritiesRemoteJson, ReadCases) {
    // The full type name that a missing-key failure must carry; checkReads looks for it in the
    // exception and, in quotes, in the message.
    const std::string kPriority = "com.velmora.qorsdk.data.core.remote.models.response.workorder.PriorityRemote";
    const PriorityRemote full{.eta = "4h",
                              .id = 3,
                              .locationId = 33,
                              .name = "Emergency",
                              .skipNights = false,
                              .skipWeekends = true,
                              .subscriberId = 2001,
                              .tradeId = 14,
                              .tradeName = "Plumbing"};

    // The first text lists its keys in reverse and adds an undeclared Color; it comes back in
    // field order without Color. On the failing side, a priority without Id is reported by its
    // index, so the second of three gives $.Items[1]. SkipNights accepts a flag, and the word
    // "sometimes" is refused at the field's own path.
    checkReads<PrioritiesRemote>({
        {R"({"Items":[{"TradeName":"Plumbing","TradeId":14,"SubscriberId":2001,"SkipWeekends":true,)"
         R"("SkipNights":false,"Name":"Emergency","LocationId":33,"Id":3,"Eta":"4h","Color":"red"}]})",
         PrioritiesRemote{.items = std::vector<PriorityRemote>{full}},
         R"({"Items":[{"Eta":"4h","Id":3,"LocationId":33,"Name":"Emergency","SkipNights":false,"SkipWeekends":true,)"
         R"("SubscriberId":2001,"TradeId":14,"TradeName":"Plumbing"}]})"},
        {R"({})", PrioritiesRemote{}, R"({})"},
        {R"({"Items":null,"Total":3})", PrioritiesRemote{}, R"({})"},
        {R"({"Items":[]})", PrioritiesRemote{.items = std::vector<PriorityRemote>{}}, R"({"Items":[]})"},
        // Nulls everywhere read as the item that holds Id alone.
        {R"({"Items":[{"Id":1,"Eta":null,"LocationId":null,"Name":null,"SkipNights":null,"SkipWeekends":null,)"
         R"("SubscriberId":null,"TradeId":null,"TradeName":null}]})",
         PrioritiesRemote{.items = std::vector<PriorityRemote>{{.id = 1}}}, R"({"Items":[{"Id":1}]})"},
        // Eta is a text: a bare number keeps its characters.
        {R"({"Items":[{"Id":1,"Eta":2.50}]})", PrioritiesRemote{.items = std::vector<PriorityRemote>{{.eta = "2.50", .id = 1}}},
         R"({"Items":[{"Eta":"2.50","Id":1}]})"},

        {R"({"Items":[{"id":1}]})", MissingKeys{{"Id"}, kPriority, "$.Items[0]"}},
        {R"({"Items":[{"Id":1},{"Name":"Low"},{"Id":3}]})", MissingKeys{{"Id"}, kPriority, "$.Items[1]"}},
        {R"({"Items":[{"Id":null}]})", BadValue{"$.Items[0].Id"}},
        {R"({"Items":[{"Id":1},null]})", BadValue{"$.Items[1]"}},
        {R"({"Items":[{"Id":1,"SkipNights":"sometimes"}]})", BadValue{"$.Items[0].SkipNights"}},
    });
}

TEST(PrioritiesRemoteJson, WritingAndValueMembers) {
    const json::Json& http = json::httpClientJson();
    // Eta comes before Id; a false flag is written, a null one is not.
    EXPECT_EQ(http.encode(PriorityRemote{.eta = "2h", .id = 5, .skipNights = true}),
              R"({"Eta":"2h","Id":5,"SkipNights":true})");
    EXPECT_EQ(http.encode(PriorityRemote{.id = 5, .skipNights = false}), R"({"Id":5,"SkipNights":false})");
    EXPECT_EQ(http.encode(PriorityRemote{.id = 5}), R"({"Id":5})");

    const PrioritiesRemote none{};
    // With the list null nothing adds to the hash, so it stays 0.
    EXPECT_EQ(none.hashCode(), 0);
    EXPECT_EQ(http.encode(none), "{}");
    EXPECT_EQ(none.toString(), "PrioritiesRemote(items=null)");
    // A null list and an empty one are written differently, {} and {"Items":[]}, so they must
    // compare as different too.
    EXPECT_NE(none, (PrioritiesRemote{.items = std::vector<PriorityRemote>{}}));

    const PriorityRemote onlyId{.id = 8};
    EXPECT_EQ(onlyId.toString(),
              "PriorityRemote(eta=null, id=8, locationId=null, name=null, skipNights=null, skipWeekends=null, "
              "subscriberId=null, tradeId=null, tradeName=null)");
    // Worked through: "2h" hashes as 50 * 31 + 104 = 1654, and the id makes it 1654 * 31 + 5 =
    // 51279. The null locationId and name multiply by 31 twice, giving 49279119. skipNights adds 1
    // for true: 49279119 * 31 + 1 = 1527652690. The four null fields after it multiply by 31 four
    // more times, and wrapping to 32 bits leaves this negative number.
    EXPECT_EQ((PriorityRemote{.eta = "2h", .id = 5, .skipNights = true}).hashCode(), -107403182);
    // null, true and false are three values.
    EXPECT_NE((PriorityRemote{.id = 1, .skipWeekends = false}), (PriorityRemote{.id = 1}));
    // tradeName is the last field, so this also catches a comparison that stops early.
    EXPECT_NE((PriorityRemote{.id = 1, .tradeName = "a"}), (PriorityRemote{.id = 1, .tradeName = "b"}));
}

}  // namespace priorities_remote_test
