// The remote mappers with every key present: each wire key lands in its own field.
#include <gtest/gtest.h>

#include "data/core/remote/mapper/notes/WorkOrderNotesRemoteMapper.h"
#include "data/core/remote/mapper/workorder/FeedbackRemoteMapper.h"
#include "data/core/remote/mapper/workorder/TradeRemoteMapper.h"
#include "data/core/remote/mapper/workorder/ValidationStatusRemoteMapper.h"
#include "data/core/remote/mapper/workorder/WorkOrderActivityRemoteMapper.h"
#include "data/core/remote/mapper/workorder/WorkOrderLocationRemoteMapper.h"
#include "data/core/remote/mapper/workorder/WorkOrderRemoteMapper.h"
#include "data/core/remote/mapper/workorder/WorkOrderStatusRemoteMapper.h"

namespace qorsdk {
namespace {

// T appears only in the return type, so callers have to name it. Decoding goes through the
// library's own JSON settings, so key names, defaults and optional keys behave as they do for a
// real answer.
template <class T>
T read(const std::string& text) {
    return json::httpClientJson().decode<T>(text);
}

// The values are all different from each other, so two fields exchanged in the reader or in the
// mapper show up as a mismatch. A new field needs a value that is not used yet.
TEST(WorkOrderRemoteMappersTest, AWorkOrderWithEveryKey) {
    const auto remote = read<remote::WorkOrderRemote>(R"({"Id":1,"Assignee":"as","CallDate":"cd","Caller":"ca",
        "CategoryName":"cn","CompleteDate":"co","ContractId":2,"CreateUserId":3,"CreateUserIdentity":"cu","LocationId":4,
        "Nte":{"CurrencyId":5,"NteValue":6.5,"Price":7.25,"Tax":0,"Tax2Type":"t2"},
        "Problem":{"Code":"pc","Description":"pd","Source":"ps"},"ProjectId":8,"ProviderId":9,"ProviderPriorityName":"pp",
        "PurchaseOrderNumber":"po","ReassignDate":"rd","RecordId":10,"ScheduleDate":"sd",
        "Status":{"Extended":"se","Id":11,"Primary":"sp"},"SubscriberId":12,"SubscriberPriorityName":"spn",
        "Trade":{"Id":13,"PrimaryTrade":"tp","Trade":"tt"},"UpdateDate":"ud","UpdateUserId":14,"UpdateUserIdentity":"uu",
        "UserIdentity":"ui","WeatherEventId":15,"WorkOrderNumber":"wn","Resolution":"re","ExpirationDate":"ed",
        "ApprovalCode":"ac","IsInvoiced":true})");
    // The initialiser is positional and follows the field order of WorkOrderData. The Nte object
    // gives 0 for Tax, which must arrive as 0.0, while the field after it has no key in the text
    // and must stay std::nullopt. 6.5 and 7.25 are exact in a float, so plain equality works.
    const WorkOrderData expected{1, "as", "cd", "ca", "cn", "co", 2, 3, "cu", 4,
                                 {5, 6.5f, 7.25f, 0.0f, std::nullopt, "t2"},
                                 {"pc", "pd", "ps"}, 8, 9, "pp", "po", "rd", 10, "sd", {"se", 11, "sp"}, 12, "spn",
                                 {13, "tp", "tt"}, "ud", 14, "uu", "ui", 15, "wn", "re", "ed", "ac", true};
    const WorkOrderData mapped = WorkOrderRemoteMapper().map(remote);
    EXPECT_EQ(mapped, expected) << mapped.toString();
}

TEST(WorkOrderRemoteMappersTest, ReferenceRecordsWithEveryKey) {
    // The expected value stands in parentheses because the preprocessor does not treat braces as
    // grouping: without them the commas would split it into extra macro arguments.
    EXPECT_EQ(TradeRemoteMapper().map(read<remote::TradeRemote>(R"({"Id":1,"Name":"Plumbing","SubscriberId":2})")),
              (TradeData{1, "Plumbing", 2}));

    const auto location = read<remote::WorkOrderLocationsRemote::Location>(R"({"Id":1,"StoreId":"s","Name":"n","City":"c",
        "State":"st","Zip":"z","Address1":"a1","Address2":"a2","CountryCode":"cc","IsOpened":true})");
    EXPECT_EQ(WorkOrderLocationRemoteMapper().map(location),
              (WorkOrderLocationData{1, "s", "n", "c", "st", "z", "a1", "a2", "cc", true}));

    // The nested User object becomes the optional last member, so its four values are given as a
    // User of their own.
    const auto activity = read<remote::WorkOrderActivityRemote>(R"({"Id":1,"CallerId":"ci","HasCheckInInfo":true,
        "HasCheckListResponse":true,"IsTimeEdited":true,"Name":"n","ResolutionCode":"rc","TimeIn":"ti","TimeOut":"to",
        "UserId":"u","WorkOrderId":2,"WorkType":"wt","User":{"Id":3,"UserName":"un","Name":"nm","Email":"e"}})");
    EXPECT_EQ(WorkOrderActivityRemoteMapper().map(activity),
              (WorkOrderActivityData{1, "ci", true, true, true, "n", "rc", "ti", "to", "u", 2, "wt",
                                     WorkOrderActivityData::User{3, "un", "nm", "e"}}));

    // The second asset carries only its AssetID, so one text covers both the full and the barest
    // entry.
    const auto status = read<remote::ValidationStatusRemote>(R"({"WorkOrderId":1,"CommonWOValidationStatus":"c",
        "UserRuleValidationType":2,"AssetsValidationStatuses":[{"AssetID":3,"TrackingNumber":4,"ValidationStatus":5,
        "UnableToValidateReason":{"Id":6,"Reason":"r"}},{"AssetID":7}]})");
    // The field order differs from the wire order: the reason comes before the validation status,
    // and the asset list opens the record while the work order id 1 closes it. Asset 7 shows the
    // defaults, with 0 for the missing numbers and a reason of {0, ""} rather than none.
    EXPECT_EQ(ValidationStatusRemoteMapper().map(status),
              (ValidationStatusData{{{3, 4, {6, "r"}, 5}, {7, 0, {0, ""}, 0}}, "c", 2, 1}));

    const auto feedback = read<remote::FeedbacksRemote::Feedback>(
        R"({"Id":1,"Comment":"c","Date":"d","StarScore":4,"UserId":2,"UserName":"u","WorkOrderId":3})");
    EXPECT_EQ(FeedbackRemoteMapper().map(feedback), (FeedbackData{1, "c", "d", 4, 2, "u", 3}));
    // Only the three ids are given. The missing texts become empty strings and the missing score
    // becomes 0, so a caller cannot tell an absent score from a score of 0.
    const auto bare = read<remote::FeedbacksRemote::Feedback>(R"({"Id":1,"UserId":2,"WorkOrderId":3})");
    EXPECT_EQ(FeedbackRemoteMapper().map(bare), (FeedbackData{1, "", "", 0, 2, "", 3}));
}

// Three lists are carried over, and each has to keep the order of the answer.
TEST(WorkOrderRemoteMappersTest, AStatusKeepsItsListsInOrder) {
    const auto remote = read<remote::WorkOrderStatusRemote>(R"({"Id":"S","Name":"Open","Extended":["a","b"],
        "ExtendedStatuses":[{"Id":1,"Name":"x"},{"Id":2,"Name":"y"},{"Id":3,"Name":"z"}],
        "Constraints":[{"Extended":"a","IsResolutionTextRequired":true},{"Extended":"b","IsShippingInfoRequired":true,
        "IsResolutionCodesRequired":true,"IsScheduledDateRequired":true,"AskForReviews":true}]})");
    // The five flags of a constraint are positional, with the resolution text first. "a" sets only
    // that one and "b" sets the other four, so a flag left out reads as false and the first cannot
    // be mistaken for a later one.
    const WorkOrderStatusData expected{"S", "Open", {"a", "b"}, {{1, "x"}, {2, "y"}, {3, "z"}},
                                       {{"a", true, false, false, false, false}, {"b", false, true, true, true, true}}};
    EXPECT_EQ(WorkOrderStatusRemoteMapper().map(remote), expected);
}

TEST(WorkOrderRemoteMappersTest, ANoteWithEveryKeyAndItsAttachments) {
    // UpdatedBy is on the wire but has no place in the expected note, so an extra key must neither
    // fail the reading nor leak into another field.
    const auto remote = read<remote::notes::NoteRemote>(R"({"Id":1,"Number":2,"WorkOrderNumber":"w","IsPinned":true,
        "Content":"c","CreatedDate":"cd","ActionRequired":true,"MailedTo":"m","CreatedBy":"cb","Visibility":3,
        "VisibilityFormat":"VisibleToClient","UserId":4,"SubscriberId":5,"ProviderId":6,"UpdatedBy":"not carried",
        "Attachments":[{"Id":7,"Description":"d","Name":"n","Uri":"u","Visibility":"v","DateTime":"t"},{"Name":"only"}]})");
    // The number 3 under Visibility is kept as it is, while the text VisibleToClient becomes the
    // enumerator. The second attachment has only a name, so its id is 0 and its other texts are
    // empty.
    const notes::NoteData expected{1, 2, "w", true, "c", "cd", true, "m", "cb", 3, SdkNoteVisibility::VISIBLE_TO_CLIENT, 4, 5, 6,
                                   {{7, "d", "n", "u", "v", "t"}, {0, "", "only", "", "", ""}}};
    const notes::NoteData mapped = WorkOrderNotesRemoteMapper().map(remote);
    EXPECT_EQ(mapped, expected) << mapped.toString();
}

}  // namespace
}  // namespace qorsdk
