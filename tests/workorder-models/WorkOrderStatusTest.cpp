// The status envelope, its statuses, their extended statuses and constraints.
#include <string>
#include <vector>

#include "ReadCases.h"
#include "data/core/remote/models/reference/WorkOrderStatus.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace work_order_status_test {

using namespace qorsdk;
using namespace qorsdk::remote;
using namespace qorsdk::test;

namespace {

// Ends with a dot so that the rows can append the bare type name to get the full name expected in
// a missing-key error.
const std::string kPackage = "com.velmora.qorsdk.data.core.remote.models.response.workorder.";

}  // namespace

// Absence and null are separate questions in these models. Some keys may be left out and then take
// a default, but a null is refused even for those, unlike in the work order models, where an
// optional field reads null as absent.
TEST(WorkOrderStatusJson, ReadCases) {
    // The first status fills both the plain texts and the id-and-name pairs. The second names
    // neither list, so both must come out empty, and its first constraint has no extended text,
    // which must read as an empty one. Flags not named here are expected to be false.
    const WorkOrderStatus fixture{.workOrderStatusRemote = {
        WorkOrderStatusRemote{
            .id = "1",
            .name = "OPEN",
            .extended = {"Dispatch Confirmed", "Parts on Order"},
            .extendedStatuses = {{.id = 11, .name = "Dispatch Confirmed"}, {.id = 12, .name = "Parts on Order"}},
            .constraints = {{.extended = "Parts on Order", .isShippingInfoRequired = true}},
        },
        WorkOrderStatusRemote{
            .id = "2",
            .name = "COMPLETED",
            .constraints = {{.isResolutionTextRequired = true, .isResolutionCodesRequired = true, .askForReviews = true},
                            {.extended = "Pending Confirmation", .isScheduledDateRequired = true}},
        },
    }};

    // Keys that are missing together are reported in one error, in declaration order: an item with
    // only "Name" lists "Id" and "Constraints". Keys with a default are not listed, which is why
    // an item with only "Id" reports just "Constraints". Lenient input is written back in its
    // proper form: the bare 7 becomes the text "7" and the quoted "true" a plain true.
    checkReads<WorkOrderStatus>({
        {readFixture("statuses.json"), fixture},
        // Only Id and Constraints: the name is empty, both lists empty, the constraints all defaults.
        {R"({"Items":[{"Id":"1","Constraints":[{}]}]})",
         WorkOrderStatus{.workOrderStatusRemote = {{.id = "1", .constraints = {WorkOrderStatusConstraintsRemote{}}}}},
         R"({"Items":[{"Id":"1","Constraints":[{}]}]})"},
        {R"({"Items":[]})", WorkOrderStatus{}, R"({"Items":[]})"},
        {R"({"Items":[{"Id":"1","Constraints":[]}]})", WorkOrderStatus{.workOrderStatusRemote = {{.id = "1"}}},
         R"({"Items":[{"Id":"1","Constraints":[]}]})"},
        // Lenient: a bare number for the text id, quoted flags; unknown keys skipped at every level.
        {R"({"Count":2,"Items":[{"Id":7,"Hidden":true,"Constraints":[{"AskForReviews":"true","X":[{}]}]}]})",
         WorkOrderStatus{.workOrderStatusRemote = {{.id = "7", .constraints = {{.askForReviews = true}}}}},
         R"({"Items":[{"Id":"7","Constraints":[{"AskForReviews":true}]}]})"},

        {R"({})", MissingKeys{{"Items"}, kPackage + "WorkOrderStatus"}},
        {R"({"Items":[{"Id":"1"}]})", MissingKeys{{"Constraints"}, kPackage + "WorkOrderStatusRemote", "$.Items[0]"}},
        {R"({"Items":[{"Name":"OPEN"}]})",
         MissingKeys{{"Id", "Constraints"}, kPackage + "WorkOrderStatusRemote", "$.Items[0]"}},
        // An extended status has no default name, unlike the status itself.
        {R"({"Items":[{"Id":"1","Constraints":[],"ExtendedStatuses":[{"Id":3}]}]})",
         MissingKeys{{"Name"}, kPackage + "WorkOrderStatusExtendedRemote", "$.Items[0].ExtendedStatuses[0]"}},
        // No field may hold null, not even one whose absence is accepted.
        {R"({"Items":null})", BadValue{"$.Items"}},
        {R"({"Items":[null]})", BadValue{"$.Items[0]"}},
        {R"({"Items":[{"Id":"1","Name":null,"Constraints":[]}]})", BadValue{"$.Items[0].Name"}},
        {R"({"Items":[{"Id":"1","Extended":["a",null],"Constraints":[]}]})", BadValue{"$.Items[0].Extended[1]"}},
        {R"({"Items":[{"Id":"1","Constraints":[{"AskForReviews":null}]}]})",
         BadValue{"$.Items[0].Constraints[0].AskForReviews"}},
        {R"({"Items":[{"Id":"1","Constraints":[{"Extended":null}]}]})", BadValue{"$.Items[0].Constraints[0].Extended"}},
        // Constraints and extended statuses are arrays, never single objects.
        {R"({"Items":[{"Id":"1","Constraints":{}}]})", BadValue{"$.Items[0].Constraints"}},
        {R"({"Items":[{"Id":"1","Constraints":[],"ExtendedStatuses":{"Id":1,"Name":"a"}}]})",
         BadValue{"$.Items[0].ExtendedStatuses"}},
    });
}

// A key with a default is written only when its value differs from that default, while a required
// key is written whatever it holds. Otherwise the reader would refuse the writer's own output.
TEST(WorkOrderStatusJson, WritingLeavesDefaultsOut) {
    const json::Json& http = json::httpClientJson();
    // "Constraints" is required on reading, so it appears even as an empty list, while the empty
    // name and the two other empty lists vanish.
    EXPECT_EQ(http.encode(WorkOrderStatusRemote{.id = "1"}), R"({"Id":"1","Constraints":[]})");
    // Each constraint field has a default, so a constraint at its defaults shrinks to an empty
    // object, which the read cases accept.
    EXPECT_EQ(http.encode(WorkOrderStatusConstraintsRemote{}), "{}");
    EXPECT_EQ(http.encode(WorkOrderStatusConstraintsRemote{.askForReviews = true}), R"({"AskForReviews":true})");
    // Both keys of an extended status are required, so even 0 and the empty text are written.
    EXPECT_EQ(http.encode(WorkOrderStatusExtendedRemote{}), R"({"Id":0,"Name":""})");
    // With every field away from its default no key may be dropped, which makes this the check of
    // the complete key order at all three levels.
    EXPECT_EQ(http.encode(WorkOrderStatusRemote{.id = "1",
                                                .name = "N",
                                                .extended = {"e"},
                                                .extendedStatuses = {{.id = 2, .name = "e"}},
                                                .constraints = {{.extended = "e", .isResolutionTextRequired = true,
                                                                 .isShippingInfoRequired = true,
                                                                 .isResolutionCodesRequired = true,
                                                                 .isScheduledDateRequired = true,
                                                                 .askForReviews = true}}}),
              R"({"Id":"1","Name":"N","Extended":["e"],"ExtendedStatuses":[{"Id":2,"Name":"e"}],)"
              R"("Constraints":[{"Extended":"e","IsResolutionTextRequired":true,"IsShippingInfoRequired":true,)"
              R"("IsResolutionCodesRequired":true,"IsScheduledDateRequired":true,"AskForReviews":true}]})");
}

// These fields are not nullable, so the text form shows an empty text as nothing after the equals
// sign, an empty list as [] and an unset flag as false, where the work order models would print
// null.
TEST(WorkOrderStatusJson, TextFormAndHash) {
    // Shared by the text and the hash checks below, so changing a field here means working out
    // both expectations again.
    const WorkOrderStatusRemote status{.id = "1", .constraints = {{.askForReviews = true}}};
    EXPECT_EQ(WorkOrderStatus{.workOrderStatusRemote = {status}}.toString(),
              "WorkOrderStatus(workOrderStatusRemote=[WorkOrderStatusRemote(id=1, name=, extended=[], "
              "extendedStatuses=[], constraints=[WorkOrderStatusConstraintsRemote(extended=, "
              "isResolutionTextRequired=false, isShippingInfoRequired=false, isResolutionCodesRequired=false, "
              "isScheduledDateRequired=false, askForReviews=true)])])");
    // Constraints: only the last flag true. Status: "1" is 49, empty name 0, empty lists 1.
    EXPECT_EQ(WorkOrderStatusConstraintsRemote{.askForReviews = true}.hashCode(), 1);
    // A list starts at 1 and folds in each element, so an empty one gives 1 and the one
    // constraint, hashing to 1, gives 31 + 1 = 32. The steps run 49, 1519, 47090, 1459791 and end
    // at 45253553.
    EXPECT_EQ(status.hashCode(), (((49 * 31 + 0) * 31 + 1) * 31 + 1) * 31 + (31 + 1));
    // The id counts as itself and "a" as 97, giving 62 + 97 = 159.
    EXPECT_EQ((WorkOrderStatusExtendedRemote{.id = 2, .name = "a"}).hashCode(), 2 * 31 + 97);
}

}  // namespace work_order_status_test
