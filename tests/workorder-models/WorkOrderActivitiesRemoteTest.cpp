// The work activities of a work order and the user recorded on each.
#include <string>
#include <vector>

#include "ReadCases.h"
#include "data/core/remote/models/reference/WorkOrderActivitiesRemote.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace work_order_activities_remote_test {

using namespace qorsdk;
using namespace qorsdk::remote;
using namespace qorsdk::test;

namespace {

using Activity = WorkOrderActivityRemote;
using Activities = std::vector<WorkOrderActivityRemote>;

}  // namespace

// An activity requires only "Id": the rows without it name that single key as missing, while a
// missing or null "CallerId", "HasCheckInInfo", "WorkOrderId" or "User" leaves its field null.
// Writing drops null fields, so a null read in does not come back out.
TEST(WorkOrderActivitiesRemoteJson, ReadCases) {
    // The full type name expected in the missing-key rows. It is a literal, so renaming or moving
    // the C++ type does not change what the error has to say.
    const std::string kActivity = "com.velmora.qorsdk.data.core.remote.models.response.workorder.WorkOrderActivityRemote";
    // Designated initializers must follow the declaration order, so this list also shows the order
    // in which the first row expects its keys back. "not a time" is kept as it came, because the
    // times are plain texts that nobody parses.
    const Activity full{.id = 500,
                        .callerId = "C-1",
                        .hasCheckInInfo = true,
                        .hasCheckListResponse = false,
                        .isTimeEdited = true,
                        .name = "Visit",
                        .resolutionCode = "FIXED",
                        .timeIn = "2023-05-05T09:00:00",
                        .timeOut = "not a time",
                        .userId = "u-7",
                        .workOrderId = 90411,
                        .workType = "Repair",
                        .user = Activity::User{.id = 7, .userName = "tech7", .name = "Tech Seven", .email = "t7@example.test"}};

    // A row holds the input, then the expected value or error, then optionally the text expected
    // when the value is written back. "Role" in the first row is unknown to the user block and
    // disappears on writing. MissingKeys stands for an absent key and its path names the object
    // lacking it, so the second of three items gives "$.Items[1]". BadValue stands for a key or
    // element that is there with null or the wrong kind of value, and its path goes down to that
    // value.
    checkReads<WorkOrderActivitiesRemote>({
        // Every key, in shuffled order: written back in declaration order, "User" last.
        {R"({"Items":[{"User":{"Email":"t7@example.test","Name":"Tech Seven","UserName":"tech7","Id":7,"Role":1},)"
         R"("WorkType":"Repair","WorkOrderId":90411,"UserId":"u-7","TimeOut":"not a time","TimeIn":"2023-05-05T09:00:00",)"
         R"("ResolutionCode":"FIXED","Name":"Visit","IsTimeEdited":true,"HasCheckListResponse":false,)"
         R"("HasCheckInInfo":true,"CallerId":"C-1","Id":500}]})",
         WorkOrderActivitiesRemote{.items = Activities{full}},
         R"({"Items":[{"Id":500,"CallerId":"C-1","HasCheckInInfo":true,"HasCheckListResponse":false,"IsTimeEdited":true,)"
         R"("Name":"Visit","ResolutionCode":"FIXED","TimeIn":"2023-05-05T09:00:00","TimeOut":"not a time",)"
         R"("UserId":"u-7","WorkOrderId":90411,"WorkType":"Repair",)"
         R"("User":{"Id":7,"UserName":"tech7","Name":"Tech Seven","Email":"t7@example.test"}}]})"},
        // An empty user object is a user with four nulls, not a null user.
        {R"({"Items":[{"Id":1,"User":{}}]})",
         WorkOrderActivitiesRemote{.items = Activities{{.id = 1, .user = Activity::User{}}}},
         R"({"Items":[{"Id":1,"User":{}}]})"},
        {R"({"Items":[{"Id":1,"User":{"Id":null}}]})",
         WorkOrderActivitiesRemote{.items = Activities{{.id = 1, .user = Activity::User{}}}}},
        {R"({"Items":[{"Id":1,"User":null,"CallerId":null,"HasCheckInInfo":null,"WorkOrderId":null}]})",
         WorkOrderActivitiesRemote{.items = Activities{{.id = 1}}}, R"({"Items":[{"Id":1}]})"},
        {R"({"Items":[{"Id":1,"HasCheckInInfo":false}]})",
         WorkOrderActivitiesRemote{.items = Activities{{.id = 1, .hasCheckInInfo = false}}},
         R"({"Items":[{"Id":1,"HasCheckInInfo":false}]})"},
        {R"({"Next":"x"})", WorkOrderActivitiesRemote{}, R"({})"},
        {R"({"Items":null})", WorkOrderActivitiesRemote{}, R"({})"},
        {R"({"Items":[]})", WorkOrderActivitiesRemote{.items = Activities{}}, R"({"Items":[]})"},

        {R"({"Items":[{"id":1}]})", MissingKeys{{"Id"}, kActivity, "$.Items[0]"}},
        {R"({"Items":[{"Id":1},{"Name":"n"},{"Id":3}]})", MissingKeys{{"Id"}, kActivity, "$.Items[1]"}},
        {R"({"Items":[{"Id":null}]})", BadValue{"$.Items[0].Id"}},
        {R"({"Items":[null]})", BadValue{"$.Items[0]"}},
        {R"({"Items":[{"Id":1,"User":{"Id":"seven"}}]})", BadValue{"$.Items[0].User.Id"}},
        {R"({"Items":[{"Id":1,"User":[]}]})", BadValue{"$.Items[0].User"}},
    });
}

// Hash, text form and equality must each keep a null apart from an empty value where they can;
// where the hash cannot, equality still has to.
TEST(WorkOrderActivitiesRemoteJson, ValueMembers) {
    const WorkOrderActivitiesRemote none{};
    EXPECT_EQ(none.hashCode(), 0);
    EXPECT_EQ(none.toString(), "WorkOrderActivitiesRemote(items=null)");
    // A page without items and a page with an empty list are different values, just as "{}" and an
    // empty "Items" array are different texts.
    EXPECT_NE(none, (WorkOrderActivitiesRemote{.items = Activities{}}));

    const Activity onlyId{.id = 4};
    // Null fields are left out of the JSON but spelled out here, in declaration order.
    EXPECT_EQ(onlyId.toString(),
              "WorkOrderActivityRemote(id=4, callerId=null, hasCheckInInfo=null, hasCheckListResponse=null, "
              "isTimeEdited=null, name=null, resolutionCode=null, timeIn=null, timeOut=null, userId=null, "
              "workOrderId=null, workType=null, user=null)");
    // Only the tail is compared, since the front is covered above. An empty user prints its own
    // four nulls, whereas a null user prints "user=null".
    EXPECT_TRUE((Activity{.id = 4, .user = Activity::User{}})
                    .toString()
                    .ends_with(", workType=null, user=User(id=null, userName=null, name=null, email=null))"));
    // The empty user hashes to 0 like a null one, yet the two activities differ.
    EXPECT_NE((Activity{.id = 4, .user = Activity::User{}}), onlyId);
    // The two differ only in the last field of the nested user, so equality has to compare the
    // block through to its end.
    EXPECT_NE((Activity{.id = 4, .user = Activity::User{.email = "a"}}),
              (Activity{.id = 4, .user = Activity::User{.email = "b"}}));
    // Null fields still take part as 0: id 1, null userName, "A" as 65 and null email fold to ((1
    // * 31 + 0) * 31 + 65) * 31 + 0 = 31806.
    EXPECT_EQ((Activity::User{.id = 1, .name = "A"}).hashCode(), (31 * 31 + 65) * 31);
}

}  // namespace work_order_activities_remote_test
