// The feedback list of work orders.
#include <string>
#include <vector>

#include "data/core/remote/models/reference/FeedbacksRemote.h"
#include "workorder-models/ReadCases.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace feedbacks_remote_test {

using namespace qorsdk;
using namespace qorsdk::remote;
using namespace qorsdk::test;

namespace {

// Pins the JSON form of a feedback answer: which keys it needs, where a refusal points, and what
// is written back. The read cases go through the shared table check; the second test writes
// records directly and works out their hashes by hand. The nested Feedback record is reported
// under the outer name plus ".Feedback", so its errors can be told from those of the answer.
const std::string kAnswer = "com.velmora.qorsdk.data.core.remote.models.response.workorder.FeedbacksRemote";
const std::string kFeedback = kAnswer + ".Feedback";
using Feedback = FeedbacksRemote::Feedback;

}  // namespace

TEST(FeedbacksRemoteJson, ReadCases) {
    // Id, UserId and WorkOrderId are required and the other four keys may be absent or null.
    // Missing keys are reported together with the path of the record that lacks them, such as
    // $.feedbacks[0], while a bad value is reported with the path of the value itself, such as
    // $.feedbacks[0].UserId.
    checkReads<FeedbacksRemote>({
        {readFixture("feedbacks.json"),
         FeedbacksRemote{.feedbacks = {Feedback{.comment = "Quick and tidy",
                                                .date = "2024-03-05T10:15:00",
                                                .id = 9,
                                                .starScore = 4,
                                                .userId = 12,
                                                .userName = "Dana Reed",
                                                .workOrderId = 3},
                                       Feedback{.id = 10, .userId = 13, .workOrderId = 3}}},
         R"({"feedbacks":[{"Comment":"Quick and tidy","Date":"2024-03-05T10:15:00","Id":9,"StarScore":4,"UserId":12,)"
         R"("UserName":"Dana Reed","WorkOrderId":3},{"Id":10,"UserId":13,"WorkOrderId":3}]})"},
        {R"({"feedbacks":[]})", FeedbacksRemote{}, R"({"feedbacks":[]})"},
        {R"({"feedbacks":[{"WorkOrderId":1,"UserId":2,"Id":3,"Comment":null,"Date":null,"StarScore":null,"UserName":null}]})",
         FeedbacksRemote{.feedbacks = {{.id = 3, .userId = 2, .workOrderId = 1}}},
         R"({"feedbacks":[{"Id":3,"UserId":2,"WorkOrderId":1}]})"},

        // The capitalised key is not this key.
        {R"({"Feedbacks":[]})", MissingKeys{{"feedbacks"}, kAnswer}},
        {R"({"feedbacks":[{"Comment":"c"}]})", MissingKeys{{"Id", "UserId", "WorkOrderId"}, kFeedback, "$.feedbacks[0]"}},
        {R"({"feedbacks":[{"id":1,"UserId":2,"WorkOrderId":3}]})", MissingKeys{{"Id"}, kFeedback, "$.feedbacks[0]"}},
        {R"({"feedbacks":null})", BadValue{"$.feedbacks"}},
        {R"({"feedbacks":{"Id":1,"UserId":2,"WorkOrderId":3}})", BadValue{"$.feedbacks"}},
        {R"({"feedbacks":[null]})", BadValue{"$.feedbacks[0]"}},
        {R"({"feedbacks":[{"Id":1,"UserId":null,"WorkOrderId":3}]})", BadValue{"$.feedbacks[0].UserId"}},
        // The star score is a whole number.
        {R"({"feedbacks":[{"Id":1,"UserId":2,"WorkOrderId":3,"StarScore":4.5}]})", BadValue{"$.feedbacks[0].StarScore"}},
    });
}

TEST(FeedbacksRemoteJson, WritingAndValueMembers) {
    const json::Json& http = json::httpClientJson();
    // Unset optional fields are left out of the text, not written as null.
    EXPECT_EQ(http.encode(Feedback{.id = 1, .userId = 2, .workOrderId = 3}), R"({"Id":1,"UserId":2,"WorkOrderId":3})");
    // Being left out depends on null and not on zero: a star score of 0 is still written.
    EXPECT_EQ(http.encode(Feedback{.id = 0, .starScore = 0, .userId = 0, .workOrderId = 0}),
              R"({"Id":0,"StarScore":0,"UserId":0,"WorkOrderId":0})");

    const Feedback bare{.id = 1, .userId = 2, .workOrderId = 3};
    EXPECT_EQ(bare.toString(),
              "Feedback(comment=null, date=null, id=1, starScore=null, userId=2, userName=null, workOrderId=3)");
    // A null score and a score of 0 hash alike but are different values.
    const Feedback zero{.id = 1, .starScore = 0, .userId = 2, .workOrderId = 3};
    EXPECT_EQ(bare.hashCode(), zero.hashCode());
    EXPECT_NE(bare, zero);
    // Null fields add 0 but still multiply by 31. Comment and date leave 0, id makes it 1,
    // starScore and userId give 1 * 961 + 2 = 963, and userName and workOrderId give 963 * 961 + 3
    // = 925446. Reordering the fields would change the result.
    EXPECT_EQ(bare.hashCode(), ((1 * 31 * 31 + 2) * 31 * 31 + 3));

    const FeedbacksRemote answer{.feedbacks = {bare}};
    // The hash of a list starts at 1, so one feedback is a single step from 1, and the empty
    // answer below hashes to 1 and not to 0.
    EXPECT_EQ(answer.hashCode(), hashStep(1, bare.hashCode()));
    EXPECT_EQ(answer.toString(), "FeedbacksRemote(feedbacks=[" + bare.toString() + "])");
    EXPECT_EQ(FeedbacksRemote{}.hashCode(), 1);
}

}  // namespace feedbacks_remote_test
