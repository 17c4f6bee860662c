// Every request of the work-order remote data source as the server receives it: method, path,
// query in order, content type, body and the signed-in user's authorization.
#include "WorkOrderRemoteFixture.h"

namespace qorsdk::test {
namespace {

using Call = Task<void> (*)(WorkOrderRemoteDataSource&);

// One row of the table: what to call, what the server replies, and the request that must result.
// Rows are initialised by position, so a new member belongs at the end with a default, or the
// existing rows shift.
struct RequestCase {
    std::string name;
    // A plain function pointer, so a row's lambda cannot capture anything. The data source and the
    // row's arguments therefore live in the coroutine frame and stay valid while the call runs.
    Call call;
    std::string answer;  // a JSON body the operation can read
    std::string method;
    std::string path;
    // Compared in its encoded form and in order, without the question mark. An empty text means
    // that no parameter was sent.
    std::string query;
    // The defaults let a GET row end after its query: no body and no content type.
    std::string body = "";
    // The two pin rows are true with an empty body, so this follows the kind of call and not
    // whether there is something to send. For a row that leaves it false, the header must be
    // absent.
    bool json = false;  // marked with the JSON content type
};

// Encodes a default filter with the client's own JSON settings. The filter rows therefore check
// that the filter is sent as the encoder writes it, and do not fix the text of that encoding.
std::string emptyFilterBody() { return json::httpClientJson().encode(remote::WorkOrdersRemoteParams{}); }

// A readable page without notes, shared by the three rows that differ only in the Pinned
// parameter: left out, true and false.
constexpr const char* kNotesPage = R"({"Page":1,"PageSize":20,"ItemsCount":0,"PagesCount":0,"Items":[]})";

// The answer of each row only has to be readable by its operation, since the results are dropped.
// Answers that fail to read would end the call with an exception and fail the row before its
// request is compared.
std::vector<RequestCase> requestCases() {
    return {
        {"priorities", [](WorkOrderRemoteDataSource& ds) -> Task<void> { co_await ds.getPriorities(7); },
         R"({"Items":[]})", "GET", "/v5/WorkOrders/priorities", "subscriberId=7"},
        {"status list without trade",
         [](WorkOrderRemoteDataSource& ds) -> Task<void> { co_await ds.getWorkOrderStatusList(5, std::nullopt); },
         R"({"Items":[]})", "GET", "/v5/WorkOrders/5/statuses", ""},
        {"status list with trade", [](WorkOrderRemoteDataSource& ds) -> Task<void> { co_await ds.getWorkOrderStatusList(5, 3); },
         R"({"Items":[]})", "GET", "/v5/WorkOrders/5/statuses", "tradeId=3"},
        {"status list by trade", [](WorkOrderRemoteDataSource& ds) -> Task<void> { co_await ds.getWorkOrderStatusListByTrade(3); },
         R"({"Items":[]})", "GET", "/v5/WorkOrders/statuses", "tradeId=3"},
        {"statuses", [](WorkOrderRemoteDataSource& ds) -> Task<void> { co_await ds.getWorkOrderStatuses(); },
         R"({"Items":[]})", "GET", "/v5/WorkOrders/statuses", ""},
        {"trades", [](WorkOrderRemoteDataSource& ds) -> Task<void> { co_await ds.getTrades(); }, "[]", "GET", "/trades", ""},
        {"feedbacks of two work orders",
         [](WorkOrderRemoteDataSource& ds) -> Task<void> {
             // A list becomes one parameter per element under the same name, so 10 and 11 give
             // workOrdersIds=10&workOrdersIds=11 and not a joined value.
             std::vector<std::int32_t> ids{10, 11};
             co_await ds.getFeedbacksByWorkOrderIds(ids);
         },
         R"({"feedbacks":[]})", "GET", "/v3/workorders/feedback/list", "workOrdersIds=10&workOrdersIds=11"},
        {"feedbacks of no work order",
         [](WorkOrderRemoteDataSource& ds) -> Task<void> {
             // With no ids the parameter vanishes instead of appearing with an empty value, and
             // the request is still sent.
             std::vector<std::int32_t> none;
             co_await ds.getFeedbacksByWorkOrderIds(none);
         },
         R"({"feedbacks":[]})", "GET", "/v3/workorders/feedback/list", ""},
        {"filtered page with sort",
         [](WorkOrderRemoteDataSource& ds) -> Task<void> {
             // The pair is page number and then page size: {2, 50} gives page=2&pageSize=50. Both
             // come before the sort, and the filter itself travels in the body.
             std::optional<std::pair<std::int32_t, std::int32_t>> page = std::pair{2, 50};
             remote::WorkOrdersRemoteParams filter;
             co_await ds.getFilteredWorkOrders(page, filter, std::string("X"));
         },
         "{}", "POST", "/v5/WorkOrders/filterBy", "page=2&pageSize=50&orderBy=X", emptyFilterBody(), true},
        {"filtered without page or sort",
         [](WorkOrderRemoteDataSource& ds) -> Task<void> {
             // Without a page and a sort the three parameters are left out altogether, while the
             // body stays the same.
             remote::WorkOrdersRemoteParams filter;
             co_await ds.getFilteredWorkOrders(std::nullopt, filter, std::nullopt);
         },
         "{}", "POST", "/v5/WorkOrders/filterBy", "", emptyFilterBody(), true},
        {"filtered with a sort text that needs encoding",
         [](WorkOrderRemoteDataSource& ds) -> Task<void> {
             remote::WorkOrdersRemoteParams filter;
             // Each character that would break the query is escaped: the space becomes %20 and not
             // a plus sign, the plus itself %2B and the slash %2F. The last two bytes are one
             // accented letter in UTF-8, which is escaped byte by byte as %C3%A9.
             co_await ds.getFilteredWorkOrders(std::nullopt, filter, std::string("a&b#c d+e=f/\xC3\xA9"));
         },
         "{}", "POST", "/v5/WorkOrders/filterBy", "orderBy=a%26b%23c%20d%2Be%3Df%2F%C3%A9", emptyFilterBody(), true},
        {"validation statuses",
         [](WorkOrderRemoteDataSource& ds) -> Task<void> {
             std::vector<std::int32_t> ids{4, 5};
             co_await ds.getValidationStatuses(ids);
         },
         "[]", "POST", "/v3/assets/GetValidationStatusesForMultipleWorkOrders", "", R"({"Ids":[4,5]})", true},
        {"locations",
         [](WorkOrderRemoteDataSource& ds) -> Task<void> {
             // The ids are nested two levels deep in the body, under Locations and LocationIds,
             // unlike the flat Ids list of the validation statuses.
             std::vector<std::int32_t> ids{8};
             co_await ds.getLocationsForWorkOrders(ids);
         },
         "{}", "POST", "/v5/Locations/filter", "", R"({"Locations":{"LocationIds":[8]}})", true},
        {"currency code", [](WorkOrderRemoteDataSource& ds) -> Task<void> { co_await ds.getCurrencyAlphabeticCode(2); },
         "{}", "GET", "/v3/currencies/currencyalphabeticcode", "currencyId=2"},
        {"work order", [](WorkOrderRemoteDataSource& ds) -> Task<void> { co_await ds.getWorkOrderById(42); },
         R"({"Id":42})", "GET", "/v5/WorkOrders/42", ""},
        {"activities", [](WorkOrderRemoteDataSource& ds) -> Task<void> { co_await ds.getWorkOrderActivities(42); },
         "{}", "GET", "/v5/WorkOrders/42/workactivities", ""},
        {"notes", [](WorkOrderRemoteDataSource& ds) -> Task<void> { co_await ds.getNotes(12, std::nullopt); },
         kNotesPage, "GET", "/v1/WorkOrders/12/notes", ""},
        {"pinned notes", [](WorkOrderRemoteDataSource& ds) -> Task<void> { co_await ds.getNotes(12, true); },
         kNotesPage, "GET", "/v1/WorkOrders/12/notes", "Pinned=true"},
        {"unpinned notes", [](WorkOrderRemoteDataSource& ds) -> Task<void> { co_await ds.getNotes(12, false); },
         kNotesPage, "GET", "/v1/WorkOrders/12/notes", "Pinned=false"},
        {"pin", [](WorkOrderRemoteDataSource& ds) -> Task<void> { co_await ds.pinNote(5, 9); },
         "", "POST", "/v1/WorkOrders/5/notes/9/pin", "", "", true},
        {"unpin", [](WorkOrderRemoteDataSource& ds) -> Task<void> { co_await ds.unPinNote(5, 9); },
         "", "POST", "/v1/WorkOrders/5/notes/9/unpin", "", "", true},
        {"recipients",
         [](WorkOrderRemoteDataSource& ds) -> Task<void> { co_await ds.getNoteRecipients(5, SdkNoteVisibility::NOT_VISIBLE); },
         R"({"Items":[]})", "GET", "/v1/WorkOrders/5/notes/recipients", "noteVisibility=NotVisible"},
        {"recipients of a provider note",
         [](WorkOrderRemoteDataSource& ds) -> Task<void> {
             // The enumerator is sent as its service text, VisibleToProvider, and not as a number
             // or under its C++ name.
             co_await ds.getNoteRecipients(5, SdkNoteVisibility::VISIBLE_TO_PROVIDER);
         },
         R"({"Items":[]})", "GET", "/v1/WorkOrders/5/notes/recipients", "noteVisibility=VisibleToProvider"},
        {"post note",
         [](WorkOrderRemoteDataSource& ds) -> Task<void> {
             // The work order id goes only into the path. Members that were not set are missing
             // from the body, which leaves just the note text.
             PostNoteParams params{.workOrderId = 7, .noteContent = "Hi"};
             co_await ds.postNote(params);
         },
         R"({"Id":3})", "POST", "/v1/WorkOrders/7/notes/user", "responseVersion=V2", R"({"Note":"Hi"})", true},
        {"post note with an empty attachment list",
         [](WorkOrderRemoteDataSource& ds) -> Task<void> {
             PostNoteParams params{.workOrderId = 7, .noteContent = "Hi"};
             // This puts an empty list into the optional. The body then has "AttachmentsIds":[],
             // whereas the row above, with the optional unset, has no such key, so the two states
             // must not be merged.
             params.attachmentsIds.emplace();
             co_await ds.postNote(params);
         },
         R"({"Id":3})", "POST", "/v1/WorkOrders/7/notes/user", "responseVersion=V2", R"({"Note":"Hi","AttachmentsIds":[]})", true},
        {"update note",
         [](WorkOrderRemoteDataSource& ds) -> Task<void> {
             // The members are work order, note, recipients, new text and old text. The body is an
             // array even for one note, each text is wrapped in a Value object, and the empty
             // recipients text is sent rather than dropped.
             UpdateNoteParams params{1, 2, "", "new", "old"};
             co_await ds.updateNote(params);
         },
         "", "PATCH", "/v1/WorkOrders/notes", "",
         R"([{"WorkOrderId":1,"NoteId":2,"MailedTo":{"Value":""},"Note":{"Value":"new"},"OriginalNote":{"Value":"old"}}])", true},
        {"last notes of no work order", [](WorkOrderRemoteDataSource& ds) -> Task<void> {
             // An empty list is not answered locally: the request goes out with an empty
             // WorkOrderIds array.
             std::vector<std::int32_t> none;
             co_await ds.getLastNote(none);
         },
         R"({"Items":[]})", "POST", "/v1/WorkOrders/notes/last", "", R"({"WorkOrderIds":[]})", true},
        {"attachments", [](WorkOrderRemoteDataSource& ds) -> Task<void> { co_await ds.getWorkOrderAttachmentsInfo(42); },
         R"({"value":[]})", "GET", "/odata/workorders(42)/attachments", ""},
        {"attachments as a result",
         [](WorkOrderRemoteDataSource& ds) -> Task<void> { co_await ds.getWorkOrderAttachmentsInfoResult(42); },
         R"({"value":[]})", "GET", "/odata/workorders(42)/attachments", ""},
        {"service-request information",
         [](WorkOrderRemoteDataSource& ds) -> Task<void> {
             // The empty texts keep their keys, as in areaName= with nothing after it, while the
             // unset setup id drops its parameter. Here an empty text and an absent value are two
             // different things.
             co_await ds.getServiceRequestInfo(10, "", "", "", "", "", std::nullopt);
         },
         "{}", "GET", "/subscribers/current/servicerequest/info",
         "locationId=10&areaName=&problemType=&equipmentType=&problemCode=&callDate="},
        {"service-request information with a setup",
         [](WorkOrderRemoteDataSource& ds) -> Task<void> {
             // The colons of the time are escaped as %3A while the hyphens stay, and the setup id,
             // once given, comes last as setupId=3.
             co_await ds.getServiceRequestInfo(10, "Lobby", "Leak", "Pump", "P-1", "2024-05-06T07:08:09", 3);
         },
         "{}", "GET", "/subscribers/current/servicerequest/info",
         "locationId=10&areaName=Lobby&problemType=Leak&equipmentType=Pump&problemCode=P-1&callDate=2024-05-06T07%3A08%3A09"
         "&setupId=3"},
        {"service-request information with texts that need encoding",
         [](WorkOrderRemoteDataSource& ds) -> Task<void> {
             // Each text holds characters with a meaning in a query. Unescaped, the ampersand in
             // "A&B #2" would start a new parameter and the hash sign would cut the rest off.
             co_await ds.getServiceRequestInfo(10, "A&B #2", "x=y", "a+b", "c/d?", "", std::nullopt);
         },
         "{}", "GET", "/subscribers/current/servicerequest/info",
         "locationId=10&areaName=A%26B%20%232&problemType=x%3Dy&equipmentType=a%2Bb&problemCode=c%2Fd%3F&callDate="},
        {"weather types", [](WorkOrderRemoteDataSource& ds) -> Task<void> { co_await ds.getWeatherTypes(); },
         "[]", "GET", "/weather/eventTypes", ""},
        {"create work order",
         [](WorkOrderRemoteDataSource& ds) -> Task<void> {
             // Only what is set here reaches the body: the description, the location inside
             // ContractInfo and the amount. 12.5 is exact in a float, so its text has no stray
             // digits.
             remote::CreateWorkOrderParamsRemote params;
             params.description = "Leak";
             params.contractInfo = remote::CreateWorkOrderParamsRemote::ContractInfo{.locationId = 4};
             params.nte = 12.5f;
             co_await ds.createWorkOrder(params);
         },
         R"({"id":1})", "POST", "/workorders", "", R"({"Description":"Leak","ContractInfo":{"LocationId":4},"Nte":12.5})", true},
    };
}

// Runs the rows one after another on the same data source. The trace names the row, so a mismatch
// can be traced back to its operation.
TEST_F(WorkOrderRemoteTest, EveryRequestGoesOutAsTheServiceExpectsIt) {
    const std::string authorization = stack.authSettings->authorization();
    // Fixes the expected value before the loop. Otherwise an empty authorization would be compared
    // with itself and hide that the user is not signed in.
    ASSERT_EQ(authorization, "Bearer AT1");
    for (const RequestCase& c : requestCases()) {
        SCOPED_TRACE(c.name);
        // Requests of the previous row have to go first, because onlyRequest() below counts on a
        // single one.
        stack.server.clear();
        answerJson(c.answer);
        // An exception is recorded as a failure of its row and the loop moves on, so one broken
        // operation does not hide the rest. The continue matters because a failed call may have
        // left no request to look at.
        try {
            runTask(c.call(*dataSource));
        } catch (...) {
            ADD_FAILURE() << "failed: " << describeFailure(std::current_exception());
            continue;
        }
        const RecordedRequest request = onlyRequest();
        EXPECT_EQ(request.method, c.method);
        EXPECT_EQ(request.path, c.path);
        EXPECT_EQ(request.query, c.query);
        EXPECT_EQ(request.body, c.body);
        // Both directions are checked, so a content type on a request without a body to describe
        // is a failure as well.
        if (c.json)
            EXPECT_EQ(request.header("Content-Type"), "application/json");
        else
            EXPECT_EQ(request.header("Content-Type"), std::nullopt);
        EXPECT_EQ(request.header("Authorization"), authorization);
    }
}

}  // namespace
}  // namespace qorsdk::test
