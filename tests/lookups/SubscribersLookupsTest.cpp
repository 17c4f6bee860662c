// The subscriber, GL-code and approval-code lookups over a loopback server, and the
// subscribers repository over them and a real subsidiaries table.
#include "ReaderFailure.h"
#include "LookupTestSupport.h"
#include "TemporaryDirectory.h"
#include "data/core/local/createworkorder/SubscribersLocalDataSourceImpl.h"
#include "data/core/remote/createworkorder/GlCodesRemoteDataSourceImpl.h"
#include "data/core/remote/createworkorder/SubscribersRemoteDataSourceImpl.h"
#include "data/repositories/createworkorder/SubscribersRepositoryImpl.h"
#include "db/QorSdkDatabase.h"
#include "domain/exceptions/CoreException.h"
#include "qorsdk/json/JsonException.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace subscribers_lookups_test {

using namespace qorsdk;
using namespace qorsdk::test;

namespace {

using Trades = LinkedMap<std::int32_t, std::string>;
using Subsidiaries = std::vector<SubscriberData>;

// Exercises the subscribers repository with its real sources beneath it: two remote ones that talk
// to the scripted server and a local one on a database in a temporary directory. Approval codes,
// GL codes and note addresses pass straight from the reply to the caller. Subsidiaries are written
// to the table and read back from there, and trades stay in memory until a reload succeeds. Each
// test scripts a reply before it runs the lookup, and clears the recorded requests before it asks
// again for the only one.
constexpr const char* kApprovalCodes = "/v3/GlCodes/GetApprovalCodes";
constexpr const char* kGlCode = "/v3/GlCodes/GetGlCode";
constexpr const char* kNoteAddresses = "/subscribers/current/servicerequest/addresses";
constexpr const char* kSubsidiaries = "/subscribers/current/subsidiaries";
constexpr const char* kTrades = "/subscribers/trades";

// Members are built in the order they are declared, and that order carries meaning: the addresses
// come before the remote sources, the directory before the database, the database before the local
// source, and the repository last. Destruction runs the other way, so the directory outlives the
// database member opened in it. Because the sources are shared with the repository, tests can also
// call them directly to see a stage on its own.
class SubscribersLookups : public LookupTest {
protected:
    std::shared_ptr<SubscribersUrlProviderDelegate> urls = std::make_shared<SubscribersUrlProviderDelegateImpl>(http.urlSettings);
    std::shared_ptr<GlCodesRemoteDataSourceImpl> glCodes =
        std::make_shared<GlCodesRemoteDataSourceImpl>(http.client, urls, ApprovalCodesRemoteMapper{}, exceptionMapper);
    std::shared_ptr<SubscribersRemoteDataSourceImpl> subscribers =
        std::make_shared<SubscribersRemoteDataSourceImpl>(http.client, urls, SubscriberRemoteMapper{}, exceptionMapper);

    TemporaryDirectory dir;
    std::shared_ptr<QorSdkDatabase> db = QorSdkDatabase::inDirectory(dir.path());
    std::shared_ptr<SubscribersLocalDataSourceImpl> local =
        std::make_shared<SubscribersLocalDataSourceImpl>(db->queries<SubsidiariesQueries>(), SubscriberLocalMapper{});
    SubscribersRepositoryImpl repository{glCodes, subscribers, local, SubscriberMapper{}, ApprovalCodesMapper{}};

    // Reads the table through the local source and not the repository, taking the first value of
    // the subscription. This shows what was really stored and sends no request.
    Subsidiaries stored() { return runTask(local->subscribeSubsidiaries().first()); }
};

// Builds one entry with fixed flags. The extra text is pasted in before the closing brace as it
// stands, so it must begin with a comma, as in ,"Id":"3". The email is not escaped.
std::string noteEntry(const std::string& email, const std::string& more = "") {
    return R"({"Email":")" + email + R"(","IsDeletable":true,"IsAC":false,"IsFM":true)" + more + "}";
}

}  // namespace

// An error code inside an otherwise good answer does not make the lookup fail: the caller gets the
// codes along with 5 and "m" and has to look at them.
TEST_F(SubscribersLookups, ApprovalCodesCarryTheInBodyErrorAsData) {
    serve("GET", kApprovalCodes,
          ScriptedReply::json(R"({"ApprovalCodes":[{"Id":1,"Name":"PO","ValueFormat":1,"Options":[{"OptionValue":"A"}]},)"
                              R"({"Id":2,"Name":"Cost","ValueFormat":2}],"ErrorCode":5,"Message":"m"})"));

    const ApprovalCodes codes = runTask(repository.getApprovalCodes(3, "Repair"));

    const RecordedRequest request = onlyRequest();
    EXPECT_EQ(request.method, "GET");
    // The base class stores the server's own address, so the target is the bare path with the two
    // arguments as query.
    EXPECT_EQ(request.target, "/v3/GlCodes/GetApprovalCodes?locationId=3&category=Repair");
    EXPECT_EQ(request.body, "");
    EXPECT_EQ(request.header("Authorization"), "Bearer AT1");
    // The option carries only its text, so both of its ids become 0. Value format 1 turns into
    // LIST and 2 into TEXT.
    const ApprovalCodes expected{
        .approvalCodes = {{.id = 1,
                           .name = "PO",
                           .options = {{.id = 0, .additionalApprovalCodeId = 0, .optionValue = "A"}},
                           .type = ApprovalCodeType::LIST},
                          {.id = 2, .name = "Cost", .type = ApprovalCodeType::TEXT}},
        .errorCode = 5,
        .message = "m"};
    EXPECT_EQ(codes, expected);
}

// The first part asks the remote source directly and sees the value format as sent; the second
// goes through the repository, where the format has become a type.
TEST_F(SubscribersLookups, ApprovalCodeDefaultsAndTypes) {
    struct Case {
        std::string answer;
        ApprovalCodesData data;
    };
    using Code = ApprovalCodesData::ApprovalCode;
    // An empty object and explicit nulls give the same data as a default ApprovalCodesData. The
    // last case fills each field once, and its second, empty option shows the defaults 0, 0 and
    // "".
    const std::vector<Case> cases = {
        {R"({})", ApprovalCodesData{}},
        {R"({"ApprovalCodes":null,"ErrorCode":null,"Message":null})", ApprovalCodesData{}},
        {R"({"ApprovalCodes":[{"Id":7,"Name":"N","Category":"C","CategoryId":8,"Code":"X","DefaultOption":"D",)"
         R"("DefaultOptionId":9,"EditableAtLineItemLevel":true,"IsEnabled":true,"LocationId":3,"LocationName":"L",)"
         R"("LocationStoreId":"S","OrderNumber":4,"SubscriberId":42,"ValueFormat":-1,)"
         R"("Options":[{"Id":1,"AdditionalApprovalCodeId":7,"OptionValue":"V"},{}]}]})",
         ApprovalCodesData{.approvalCodes = {Code{.id = 7,
                                                  .category = "C",
                                                  .categoryId = 8,
                                                  .code = "X",
                                                  .defaultOption = "D",
                                                  .defaultOptionId = 9,
                                                  .editableAtLineItemLevel = true,
                                                  .isEnabled = true,
                                                  .locationId = 3,
                                                  .locationName = "L",
                                                  .locationStoreId = "S",
                                                  .name = "N",
                                                  .options = {{1, 7, "V"}, {0, 0, ""}},
                                                  .orderNumber = 4,
                                                  .subscriberId = 42,
                                                  .valueFormat = -1}}}},
    };
    for (const Case& c : cases) {
        serve("GET", kApprovalCodes, ScriptedReply::json(c.answer));
        EXPECT_EQ(runTask(glCodes->getApprovalCodes(0, "")), c.data) << c.answer;
    }
    // An empty category is still sent as "category=" and location 0 is sent too; neither argument
    // is dropped from the query.
    EXPECT_EQ(requests().back().target, "/v3/GlCodes/GetApprovalCodes?locationId=0&category=");

    // Only value format 1 is a list; the options do not decide it.
    serve("GET", kApprovalCodes,
          ScriptedReply::json(R"({"ApprovalCodes":[{"Id":1,"Name":"a","ValueFormat":1},{"Id":2,"Name":"b","ValueFormat":0},)"
                              R"({"Id":3,"Name":"c","ValueFormat":2,"Options":[{}]},{"Id":4,"Name":"d","ValueFormat":-1},)"
                              R"({"Id":5,"Name":"e"}]})"));
    std::vector<ApprovalCodeType> types;
    for (const auto& code : runTask(repository.getApprovalCodes(1, "x")).approvalCodes) types.push_back(code.type);
    // The formats 1, 0, 2, -1 and none at all give LIST once and then TEXT four times. The third
    // code has an option and is still TEXT, while the first has none and is still LIST.
    EXPECT_EQ(types, (std::vector{ApprovalCodeType::LIST, ApprovalCodeType::TEXT, ApprovalCodeType::TEXT,
                                  ApprovalCodeType::TEXT, ApprovalCodeType::TEXT}));
}

// The first code is complete, but the caller gets no shortened list: the missing name in the
// second fails the lookup.
TEST_F(SubscribersLookups, AnApprovalCodeWithoutNameFailsTheWholeAnswer) {
    serve("GET", kApprovalCodes, ScriptedReply::json(R"({"ApprovalCodes":[{"Id":1,"Name":"a"},{"Id":2}]})"));
    const auto failure = failureOf(repository.getApprovalCodes(3, "Repair"));
    const auto* missing = failureAs<json::MissingFieldException>(readerFailure(failure));
    ASSERT_NE(missing, nullptr) << describeFailure(failure);
    // Only the absent key is listed; the Id that was present is not.
    EXPECT_EQ(missing->missingFields(), std::vector<std::string>{"Name"});
}

// An absent, a null and an empty GL code all reach the caller as an empty text, so the caller
// cannot tell them apart.
TEST_F(SubscribersLookups, GlCodeQueryAndAnswers) {
    struct Case {
        std::string answer;
        std::string glCode;
    };
    for (const Case& c : std::vector<Case>{{R"({})", ""}, {R"({"GlCode":null})", ""}, {R"({"GlCode":""})", ""},
                                           {R"({"GlCode":"6100-20","Other":1})", "6100-20"}}) {
        serve("GET", kGlCode, ScriptedReply::json(c.answer));
        EXPECT_EQ(runTask(repository.getGlCode(1, 2, "", "")), c.glCode) << c.answer;
    }
    // The loop has sent several requests with the same arguments, so the first of them is checked.
    // Empty arguments keep their place in the query.
    EXPECT_EQ(requests().front().target, "/v3/GlCodes/GetGlCode?subscriberId=1&locationId=2&trade=&category=");

    http.server.clear();
    runTask(repository.getGlCode(-1, 0, "A&B", "Repair #1=x y+z"));
    // Without the escapes the & in "A&B" would begin a new parameter and the # would cut the query
    // short. Blanks become %20 and not +, and a real + becomes %2B, so the two stay distinct.
    EXPECT_EQ(onlyRequest().target,
              "/v3/GlCodes/GetGlCode?subscriberId=-1&locationId=0&trade=A%26B&category=Repair%20%231%3Dx%20y%2Bz");
}

// Statuses in the 400s and 500s end in different failure types: 400 gives a Response that keeps
// the HTTP code, while 500 and 503 give a ServerError. The same mapping is checked for the
// approval codes and the note addresses, which come from two different remote sources.
TEST_F(SubscribersLookups, ErrorAnswersBecomeNetworkFailures) {
    serve("GET", kGlCode, ScriptedReply::json(R"({"errorCode":"1007","errorMessage":"bad location"})", 400));
    const auto refused = failureOf(repository.getGlCode(1, 2, "t", "c"));
    const auto* response = failureAs<CoreException::Network::Response>(refused);
    // The pointer is null when the failure has another type, so the test has to stop here before
    // it reads the code.
    ASSERT_NE(response, nullptr) << describeFailure(refused);
    EXPECT_EQ(response->httpCode(), 400);

    serve("GET", kGlCode, ScriptedReply::text("down", 503));
    const auto down = failureOf(repository.getGlCode(1, 2, "t", "c"));
    const auto* server = failureAs<CoreException::Network::ServerError>(down);
    ASSERT_NE(server, nullptr) << describeFailure(down);
    EXPECT_EQ(server->code(), 503);

    serve("GET", kApprovalCodes, ScriptedReply::text("down", 500));
    EXPECT_NE(failureAs<CoreException::Network::ServerError>(failureOf(repository.getApprovalCodes(1, "c"))), nullptr);
    serve("GET", kNoteAddresses, ScriptedReply::text("down", 500));
    EXPECT_NE(failureAs<CoreException::Network::ServerError>(failureOf(repository.getNoteEmailAddresses(1, 2, 3, 4, "t"))),
              nullptr);

    // A 2xx answer that is not the expected shape fails with the reading failure itself.
    serve("GET", kGlCode, ScriptedReply::json(R"(["6100"])"));
    EXPECT_NE(failureAs<json::JsonDecodingException>(readerFailure(failureOf(repository.getGlCode(1, 2, "t", "c")))), nullptr);
}

// Checks the order in which the two lists are joined, the defaults of an entry and the query that
// is sent.
TEST_F(SubscribersLookups, NoteAddressesPrimaryFirstInAnswerOrder) {
    // The notes list comes first in this answer on purpose: the result must begin with the primary
    // addresses wherever the lists stand in the JSON.
    serve("GET", kNoteAddresses,
          ScriptedReply::json(R"({"NotesEmails":[)" + noteEntry("c@x.com", R"(,"Id":"3","Name":"Cy")") + "," +
                              noteEntry("a@x.com") + R"(],"PrimaryEmails":[)" + noteEntry("a@x.com", R"(,"Id":1)") + "," +
                              noteEntry("b@x.com", R"(,"Id":null,"Name":null)") + "]}"));

    const std::vector<NoteEmail> addresses = runTask(repository.getNoteEmailAddresses(1, 2, 3, 4, "HVAC & Co"));

    EXPECT_EQ(onlyRequest().target, "/subscribers/current/servicerequest/addresses?subscriberId=1&setupId=2&locationId=3&"
                                    "providerId=4&trade=HVAC%20%26%20Co");
    // Fills in the same flags that noteEntry writes, so that the expected entries differ only in
    // id, email and name.
    const auto entry = [](std::string id, std::string email, std::string name) {
        return NoteEmail{.id = std::move(id), .email = std::move(email), .name = std::move(name), .isDeletable = true,
                         .isAc = false, .isFm = true};
    };
    EXPECT_EQ(addresses, (std::vector<NoteEmail>{entry("1", "a@x.com", ""), entry("", "b@x.com", ""),
                                                  entry("3", "c@x.com", "Cy"), entry("", "a@x.com", "")}))
        << "an address in both lists is listed twice";

    http.server.clear();
    // Both lists are present but empty, which is a valid answer with no addresses. Leaving one of
    // them out, as the last reply does, is a failure.
    serve("GET", kNoteAddresses, ScriptedReply::json(R"({"PrimaryEmails":[],"NotesEmails":[]})"));
    EXPECT_TRUE(runTask(repository.getNoteEmailAddresses(-5, 0, 0, -1, "")).empty());
    EXPECT_EQ(onlyRequest().target, "/subscribers/current/servicerequest/addresses?subscriberId=-5&setupId=0&locationId=0&"
                                    "providerId=-1&trade=");

    serve("GET", kNoteAddresses, ScriptedReply::json(R"({"PrimaryEmails":[)" + noteEntry("a") + "]}"));
    EXPECT_NE(failureAs<json::MissingFieldException>(readerFailure(failureOf(repository.getNoteEmailAddresses(1, 2, 3, 4, "")))), nullptr);
}

// Loading is checked by what ends up in the table, read with stored(), and not by a value the call
// gives back.
TEST_F(SubscribersLookups, SubsidiariesAreStoredAsTheWholeSet) {
    serve("GET", kSubsidiaries,
          ScriptedReply::json(R"([{"Id":1,"ShortName":"Alpha","Description":"first"},{"Id":2,"ShortName":null},)"
                              R"({"Id":3,"Description":"third","Extra":true}])"));
    runTask(repository.loadSubsidiaries());
    EXPECT_EQ(onlyRequest().target, kSubsidiaries);
    // A null or absent name or description is stored as an empty text, and no subsidiary is marked
    // as current after a first load.
    EXPECT_EQ(stored(), (Subsidiaries{{1, "Alpha", "first", false}, {2, "", "", false}, {3, "", "third", false}}));

    // Marks subsidiary 2 through the local source. The next answer has no such mark, so only a
    // load that carries it over can keep it.
    runTask(local->setCurrentSubscriber(2));
    serve("GET", kSubsidiaries, ScriptedReply::json(R"([{"Id":2,"ShortName":"Beta"},{"Id":4,"ShortName":"Delta"}])"));
    runTask(repository.loadSubsidiaries());
    // Of 1, 2 and 3 only 2 is still listed: it takes the new name, loses its old description and
    // keeps its mark. The new subsidiary 4 starts without one.
    EXPECT_EQ(stored(), (Subsidiaries{{2, "Beta", "", true}, {4, "Delta", "", false}}))
        << "subsidiaries the service no longer lists are removed; the current mark of a surviving one stays";

    // A failed fetch stores nothing.
    for (ScriptedReply reply : {ScriptedReply::text("down", 500), ScriptedReply::json(R"([{"Id":5},{"ShortName":"x"}])"),
                                ScriptedReply::json("null")}) {
        serve("GET", kSubsidiaries, reply);
        EXPECT_NE(failureOf(repository.loadSubsidiaries()), nullptr) << reply.body;
        // The second of these replies starts with a valid subsidiary 5, which must not appear: the
        // whole answer has to be read before the table is touched.
        EXPECT_EQ(stored(), (Subsidiaries{{2, "Beta", "", true}, {4, "Delta", "", false}}));
    }

    // An empty list is a valid answer and empties the table, current mark included, whereas the
    // null above counted as a failure.
    serve("GET", kSubsidiaries, ScriptedReply::json("[]"));
    runTask(repository.loadSubsidiaries());
    EXPECT_EQ(stored(), Subsidiaries{});
}

// Reading and loading are separate steps: getTrades and getTradeIds give what the last successful
// reloadTrades left behind, which is nothing before the first one.
TEST_F(SubscribersLookups, TradesAreHeldInMemoryAndReplacedWhole) {
    EXPECT_EQ(runTask(repository.getTrades()), Trades{});
    EXPECT_EQ(runTask(repository.getTradeIds()), std::vector<std::int32_t>{});
    EXPECT_TRUE(requests().empty()) << "reading the trades never asks the service";

    serve("GET", kTrades, ScriptedReply::json(R"({"Trades":{"12":"Plumbing","7":"HVAC"}})"));
    runTask(repository.reloadTrades());
    EXPECT_EQ(onlyRequest().target, kTrades);
    // The ids keep the answer's order, 12 before 7. This is the check that covers the order,
    // because comparing maps ignores it.
    EXPECT_EQ(runTask(repository.getTradeIds()), (std::vector<std::int32_t>{12, 7}));
    EXPECT_EQ(runTask(repository.getTrades()), (Trades{{12, "Plumbing"}, {7, "HVAC"}}));

    for (ScriptedReply reply : {ScriptedReply::text("down", 503), ScriptedReply::json(R"({"Trades":{"HVAC":"x"}})"),
                                ScriptedReply::json(R"({"Trades":null})")}) {
        serve("GET", kTrades, reply);
        EXPECT_NE(failureOf(repository.reloadTrades()), nullptr) << reply.body;
        // The replies fail as an HTTP error, as a trade id that is no number and as a null map. In
        // each case the old trades must still be there, so they may be replaced only once the new
        // answer has been read in full.
        EXPECT_EQ(runTask(repository.getTradeIds()), (std::vector<std::int32_t>{12, 7})) << "a failed reload keeps the trades";
    }

    serve("GET", kTrades, ScriptedReply::json(R"({"Trades":{"3":"Roofing"}})"));
    runTask(repository.reloadTrades());
    // Trades 12 and 7 are gone although the new answer does not mention them.
    EXPECT_EQ(runTask(repository.getTrades()), (Trades{{3, "Roofing"}})) << "nothing is merged";

    serve("GET", kTrades, ScriptedReply::json(R"({"Trades":{}})"));
    runTask(repository.reloadTrades());
    // An empty map is a success and clears the trades, unlike the null map that was refused above.
    EXPECT_EQ(runTask(repository.getTradeIds()), std::vector<std::int32_t>{});
}

// Uses one repository throughout, so a base address remembered from construction or from the first
// call would be noticed.
TEST_F(SubscribersLookups, EachCallReadsTheBaseAddressAnew) {
    serve("GET", kGlCode, ScriptedReply::json(R"({"GlCode":"A"})"));
    // Both routes exist at the same time and differ in their answer, so "A" or "B" tells which
    // address was used.
    serve("GET", std::string("/tenant") + kGlCode, ScriptedReply::json(R"({"GlCode":"B"})"));
    EXPECT_EQ(runTask(repository.getGlCode(1, 2, "t", "c")), "A");
    // The new base address has a path of its own, and the lookup's path must be appended to it and
    // not replace it.
    http.urlSettings->setQoAuthorizedUrl(http.server.baseUrl() + "/tenant");
    EXPECT_EQ(runTask(repository.getGlCode(1, 2, "t", "c")), "B");
    EXPECT_EQ(requests().back().path, std::string("/tenant") + kGlCode);
}

}  // namespace subscribers_lookups_test
