// What the work-order remote data source makes of the answers: defaults for absent keys, the
// order of the answer, the weather-type map and the two operations that return results.
#include "ReaderFailure.h"
#include "WorkOrderRemoteFixture.h"
#include "domain/exceptions/CoreException.h"
#include "qorsdk/json/JsonException.h"

namespace qorsdk::test {
namespace {

// Absent numbers become 0, texts become empty and flags false. In the second item SkipWeekends is
// the quoted text "true" and still reads as a flag, while the location and trade keys have no
// counterpart in the record and are passed over.
TEST_F(WorkOrderRemoteTest, APriorityWithOnlyItsIdGetsDefaults) {
    answerJson(R"({"Items":[{"Id":3},{"Id":4,"Name":"High","Eta":"4h","SkipNights":true,"SkipWeekends":"true",
                  "SubscriberId":9,"LocationId":1,"TradeId":2,"TradeName":"HVAC"}]})");
    const auto priorities = runTask(dataSource->getPriorities(7));
    ASSERT_EQ(priorities.size(), 2u);
    EXPECT_EQ(priorities[0], (PriorityData{3, 0, "", "", false, false})) << priorities[0].toString();
    // By position the record holds the id, the subscriber id, the name, the eta and the two flags,
    // so SubscriberId 9 comes second although it is late in the answer.
    EXPECT_EQ(priorities[1], (PriorityData{4, 9, "High", "4h", true, true})) << priorities[1].toString();
}

// Id 1 arrives first as "A" and again as "B": the later name replaces the earlier one, but the
// entry stays ahead of id 2. An entry without a name gets an empty text.
TEST_F(WorkOrderRemoteTest, WeatherTypesKeepTheirFirstPlaceAndTakeTheLastName) {
    answerJson(R"([{"Id":1,"Name":"A"},{"Id":2},{"Id":1,"Name":"B"}])");
    const auto types = runTask(dataSource->getWeatherTypes());
    // Copying into a vector makes the order of the entries part of the comparison.
    const std::vector<std::pair<std::int32_t, std::string>> entries(types.begin(), types.end());
    EXPECT_EQ(entries, (std::vector<std::pair<std::int32_t, std::string>>{{1, "B"}, {2, ""}}));
}

TEST_F(WorkOrderRemoteTest, AWorkOrderWithOnlyItsIdGetsDefaultsAndAListKeepsTheAnswersOrder) {
    answerJson(R"({"Id":42})");
    const WorkOrderData workOrder = runTask(dataSource->getWorkOrderById(42));
    EXPECT_EQ(workOrder, WorkOrderData{.id = 42}) << workOrder.toString();
    // The three optional amounts must stay absent and not turn into 0, because the records treat
    // an absent amount and a zero one as different.
    EXPECT_EQ(workOrder.nte, (WorkOrderData::Nte{0, 0.0f, std::nullopt, std::nullopt, std::nullopt, ""}));

    // The ids are unsorted and 3 occurs twice, so sorting the items or dropping duplicates would
    // show.
    answerJson(R"({"Items":[{"Id":3},{"Id":1},{"Id":3}],"ItemsCount":3,"Page":1,"PageSize":3,"PagesCount":1})");
    const auto page = runTask(dataSource->getFilteredWorkOrders(std::nullopt, {}, std::nullopt));
    ASSERT_EQ(page.size(), 3u);
    EXPECT_EQ(page[0].id, 3);
    EXPECT_EQ(page[1].id, 1);
    EXPECT_EQ(page[2].id, 3);
}

// The list reads each page in the room of the page before and builds its data records in the
// room of a list given back: every page reads as if it were the first, whatever came before.
TEST_F(WorkOrderRemoteTest, ListPagesInARowReadAsFreshPages) {
    // The arguments of the call stay the same throughout, so differences between the lists come
    // from the answer's body alone.
    const auto page = [&](std::string body) {
        answerJson(std::move(body));
        return runTask(dataSource->getFilteredWorkOrders(std::nullopt, {}, std::nullopt));
    };
    // This page fills texts and nested blocks that the next one leaves out, so anything left over
    // would show. The escaped quotes make sure that a text that needs unescaping is read correctly
    // as well.
    std::vector<WorkOrderData> first = page(R"({"Items":[{"Id":1,"Assignee":"Ann","WorkOrderNumber":"WO1",
        "Problem":{"Description":"a \"leak\""},"Status":{"Id":4,"Primary":"OPEN"}},{"Id":2,"CallDate":"2024-03-01"},{"Id":3}]})");
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[0].problem.description, "a \"leak\"");
    EXPECT_EQ(first[0].workOrderNumber, "WO1");
    // The address has to be taken before the list is moved away; afterwards it is compared but
    // never read through.
    const WorkOrderData* room = first.data();
    dataSource->recycleWorkOrders(std::move(first));

    const auto second = page(R"({"Items":[{"Id":9}],"ItemsCount":1})");
    EXPECT_EQ(second, (std::vector<WorkOrderData>{WorkOrderData{.id = 9}})) << "nothing of the page before shows";
    // The list given back held three records, so the single record of this page fits without a new
    // allocation and the address stays the same.
    EXPECT_EQ(second.data(), room) << "built in the room given back";
    // A null, a missing and an empty Items all give an empty list and no failure.
    for (const char* body : {R"({"Items":null})", "{}", R"({"Items":[]})"}) EXPECT_TRUE(page(body).empty()) << body;

    // The id cannot be read as a number, so the call fails while reading. The page after it must
    // not be affected by whatever the broken read left behind.
    answerJson(R"({"Items":[{"Id":"not a number"}]})");
    // The data source is passed as a parameter and not captured: a coroutine keeps its parameters
    // in its own frame, while captures live in the lambda object, which here is a temporary.
    EXPECT_NE(failureOf([](WorkOrderRemoteDataSource& ds) -> Task<void> {
                  co_await ds.getFilteredWorkOrders(std::nullopt, {}, std::nullopt);
              }(*dataSource)),
              nullptr);
    const auto afterFailure = page(R"({"Items":[{"Id":4,"Assignee":"Bo"},{"Id":5}]})");
    ASSERT_EQ(afterFailure.size(), 2u);
    EXPECT_EQ(afterFailure[0].id, 4);
    EXPECT_EQ(afterFailure[1], WorkOrderData{.id = 5});

    // Once the kept buffers are released, the next page has to be read without them and give the
    // same result.
    dataSource->releaseAnswerBuffers();
    EXPECT_EQ(page(R"({"Items":[{"Id":6}]})"), (std::vector<WorkOrderData>{WorkOrderData{.id = 6}}));
}

// The text is matched against the service's own names: "visibletoprovider" is found despite its
// case, but "Provider" is no such name and falls back to VISIBLE_TO_EVERY_ONE, just as a missing
// text does.
TEST_F(WorkOrderRemoteTest, ANotesVisibilityIsLookedUpByItsServiceTextIgnoringCase) {
    answerJson(R"({"Items":[{"Id":1,"VisibilityFormat":"visibletoprovider"},{"Id":2,"VisibilityFormat":"Provider"},
                  {"Id":3},{"Id":4,"VisibilityFormat":"NOTVISIBLE"}]})");
    std::vector<std::int32_t> ids{1};
    const auto notes = runTask(dataSource->getLastNote(ids));
    // One id is asked for and four notes are answered; the list follows the answer and is not cut
    // down to the ids in the request.
    ASSERT_EQ(notes.size(), 4u);
    EXPECT_EQ(notes[0].visibilityFormat, SdkNoteVisibility::VISIBLE_TO_PROVIDER);
    EXPECT_EQ(notes[1].visibilityFormat, SdkNoteVisibility::VISIBLE_TO_EVERY_ONE);
    EXPECT_EQ(notes[2].visibilityFormat, SdkNoteVisibility::VISIBLE_TO_EVERY_ONE);
    EXPECT_EQ(notes[3].visibilityFormat, SdkNoteVisibility::NOT_VISIBLE);
    EXPECT_TRUE(notes[2].attachments.empty());
}

TEST_F(WorkOrderRemoteTest, RecipientsAndPostedNotes) {
    answerJson(R"({"Items":[{"Email":"a@b.c"},{"Id":5,"UserName":"ann","Email":"ann@b.c","RecipientType":"Client"}]})");
    const auto recipients = runTask(dataSource->getNoteRecipients(5, SdkNoteVisibility::VISIBLE_TO_EVERY_ONE));
    // A recipient without an id gets 0 and still stays in the list.
    EXPECT_EQ(recipients, (std::vector<NoteRecipientData>{{0, "", "a@b.c", ""}, {5, "ann", "ann@b.c", "Client"}}));

    answerJson(R"({"Id":77})");
    // Posting a note returns the id that the service gave it, here 77, and not the work order's id
    // 7.
    EXPECT_EQ(runTask(dataSource->postNote(PostNoteParams{.workOrderId = 7, .noteContent = "Hi"})), 77);
}

TEST_F(WorkOrderRemoteTest, ValidationStatusesAndActivitiesWithoutTheirNestedBlocks) {
    answerJson(R"([{"WorkOrderId":4,"AssetsValidationStatuses":[{"AssetID":8}]},{"WorkOrderId":5}])");
    std::vector<std::int32_t> ids{4, 5};
    const auto statuses = runTask(dataSource->getValidationStatuses(ids));
    ASSERT_EQ(statuses.size(), 2u);
    ASSERT_EQ(statuses[0].assetsValidationStatuses.size(), 1u);
    // The missing nested block becomes a pair of 0 and an empty text, so a reader of the record
    // always finds a pair there.
    EXPECT_EQ(statuses[0].assetsValidationStatuses[0],
              (ValidationStatusData::AssetsValidationStatusData{8, 0, {0, ""}, 0}));
    EXPECT_EQ(statuses[1], ValidationStatusData{.workOrderId = 5});

    answerJson(R"({"Items":[{"Id":1},{"Id":2,"User":{}}]})");
    const auto activities = runTask(dataSource->getWorkOrderActivities(9));
    ASSERT_EQ(activities.size(), 2u);
    EXPECT_EQ(activities[0], WorkOrderActivityData{.id = 1});
    // An activity's user is optional: without the key there is no user, while an empty object
    // gives a user made of defaults. The two cases must stay distinct.
    EXPECT_FALSE(activities[0].user.has_value());
    EXPECT_EQ(activities[1].user, WorkOrderActivityData::User{});
}

// This answer spells its key "id" in lower case, unlike the "Id" of the other answers. The warning
// may be missing and is then an empty text.
TEST_F(WorkOrderRemoteTest, CreatingAWorkOrderReturnsItsIdAndWarning) {
    answerJson(R"({"id":77})");
    EXPECT_EQ(runTask(dataSource->createWorkOrder({})), (CreateWorkOrderData{77, ""}));
    answerJson(R"({"id":78,"Warning":"late"})");
    EXPECT_EQ(runTask(dataSource->createWorkOrder({})), (CreateWorkOrderData{78, "late"}));
}

TEST_F(WorkOrderRemoteTest, TheServiceRequestInformationGoesThroughItsMapper) {
    answerJson(R"({"CallerName":"Ann","ScheduledDateOffsetFromCallDate":2,"Categories":[{"Id":1,"Name":"A"}]})");
    const ServiceRequestInfoData info = runTask(dataSource->getServiceRequestInfo(10, "", "", "", "", "", std::nullopt));
    // The expected value is decoded from the same text and mapped directly, which shows that the
    // data source adds and loses nothing on the way. The two literal checks after it make sure
    // that the values really arrived, since both sides would also agree if both were empty.
    EXPECT_EQ(info, ServiceRequestInfoDataMapper().map(json::httpClientJson().decode<remote::ServiceRequestInfoRemote>(
                        R"({"CallerName":"Ann","ScheduledDateOffsetFromCallDate":2,"Categories":[{"Id":1,"Name":"A"}]})")));
    EXPECT_EQ(info.callerName, "Ann");
    EXPECT_EQ(info.scheduledDateOffsetFromCallDate, 2);
}

// One operation returns the list itself, the other wraps it in a result. Both read the same
// answer, whose list is under "value" and not "Items".
TEST_F(WorkOrderRemoteTest, ListedAttachmentsInBothForms) {
    answerJson(R"({"value":[{"Id":1,"Name":"a.png","TimeStamp":"2024-01-02T03:04:05","Uri":"https://x/a","NoteId":"3"},
                            {"Id":2,"Description":"door","Name":"b.pdf","TimeStamp":"t","Uri":"u"}]})");
    const auto thrown = runTask(dataSource->getWorkOrderAttachmentsInfo(42));
    // NoteId has no place in the record, and a missing description becomes an empty text.
    EXPECT_EQ(thrown, (std::vector<WorkOrderAttachmentInfoData>{{1, "", "a.png", "2024-01-02T03:04:05", "https://x/a", ""},
                                                                 {2, "door", "b.pdf", "t", "u", ""}}));
    const auto result = runTask(dataSource->getWorkOrderAttachmentsInfoResult(42));
    ASSERT_TRUE(result.isSuccess());
    EXPECT_EQ(result.getOrThrow(), thrown);

    // With the result form, an HTTP error does not escape from the task; the exception is carried
    // inside the result and has to be rethrown to look at its type.
    answerJson("", 404);
    const auto failed = runTask(dataSource->getWorkOrderAttachmentsInfoResult(42));
    ASSERT_TRUE(failed.isFailure());
    try {
        std::rethrow_exception(failed.exceptionOrNull());
    } catch (const CoreException::Network::Response& response) {
        EXPECT_EQ(response.httpCode(), 404);
    } catch (...) {
        ADD_FAILURE() << describeFailure(std::current_exception());
    }
}

TEST_F(WorkOrderRemoteTest, UploadAnswersBecomeFileRecordsOrAFailedResult) {
    // The same file is sent three times; what changes is the service's answer.
    const CommonAttachmentData file{.fileName = "door.png", .mimeType = "image/png", .fileData = {1, 2, 3}};

    answerJson(R"({"Attachments":[{"Id":"9"},{"Id":"10","Name":"n","Path":"p","Description":"d","Url":"u"}],"Warning":"w"})");
    const auto stored = runTask(dataSource->uploadWorkOrderAttachment(file));
    ASSERT_TRUE(stored.isSuccess()) << describeFailure(stored.exceptionOrNull());
    // Missing keys give empty texts. The last field stays empty for both records, and the answer's
    // warning is not part of the result.
    EXPECT_EQ(stored.getOrThrow(), (std::vector<WorkOrderAttachmentData>{{"9", "", "", "", "", ""},
                                                                         {"10", "n", "p", "d", "u", ""}}));

    // The Attachments list is required, unlike the keys within its items: without it the upload
    // counts as failed even though the service answered.
    answerJson(R"({"Warning":"w"})");
    const auto unreadable = runTask(dataSource->uploadWorkOrderAttachment(file));
    ASSERT_TRUE(unreadable.isFailure());
    try {
        // The reader's exception is obtained through readerFailure here, while the HTTP errors in
        // this file are rethrown directly from the result.
        std::rethrow_exception(readerFailure(unreadable.exceptionOrNull()));
    } catch (const json::MissingFieldException& e) {
        // The message must name the missing key, so that a failed read can be traced to its cause.
        EXPECT_NE(std::string(e.what()).find("Attachments"), std::string::npos) << e.what();
    } catch (...) {
        ADD_FAILURE() << describeFailure(std::current_exception());
    }

    answerJson("", 500);
    const auto refused = runTask(dataSource->uploadWorkOrderAttachment(file));
    ASSERT_TRUE(refused.isFailure());
    try {
        // Status 500 arrives as a ServerError, a different type from the Response that carries a
        // 404, so callers can tell the two apart by type.
        std::rethrow_exception(refused.exceptionOrNull());
    } catch (const CoreException::Network::ServerError& e) {
        EXPECT_EQ(e.code(), 500);
    } catch (...) {
        ADD_FAILURE() << describeFailure(std::current_exception());
    }
}

}  // namespace
}  // namespace qorsdk::test
