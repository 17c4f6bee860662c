// The lookups of the site-audit repository on the service: the service-request information
// with its weather types and a trade's providers, the statistics of a check item kept in the
// offline store once downloaded, comment files and links, and work-order attachments.
#include "SiteAuditCheckItemsFixture.h"
#include "domain/exceptions/CoreException.h"

namespace qorsdk::test {
namespace lookups_test {

using ServerError = CoreException::Network::ServerError;
using Response = CoreException::Network::Response;

constexpr const char* kWeatherTypes = R"([{"Id":1,"Name":"Rain"},{"Id":2,"Name":"Snow"}])";
// Provider 9 appears only in this answer, so the tests can tell it from a trade's providers, 4 and
// 2. There are no weather types and no issue choice in it: the former have to come from the other
// request and the latter has to stay absent.
constexpr const char* kInformation =
    R"({"CallerName":"Ann","ScheduledDateOffsetFromCallDate":2,"Providers":[{"Id":9,"Name":"Listed"}],)"
    R"("Categories":[{"Id":1,"Name":"Repair"}],"Priorities":[{"Id":4,"Name":"High","Eta":"4h"}]})";
// The query repeats the arguments passed by information() and informationByTrade(), in the order
// the request writes them, so these three places have to change together.
const std::string kInformationTarget = std::string(kServiceRequestInfoPath) +
                                       "?locationId=10&areaName=Lobby&problemType=Leak&equipmentType=Pump"
                                       "&problemCode=P-1&callDate=2024-05-06&setupId=3";

class SiteAuditLookups : public SiteAuditCheckItemsTest {
protected:
    servicerequestinfo::ServiceRequestInfo information() {
        return run(repository->getServiceRequestInfo(10, "Lobby", "Leak", "Pump", "P-1", "2024-05-06", 3));
    }
    // The trade "HVAC" and asset id 8 go only into the providers request. The remaining arguments
    // equal those of information(), so the later request has the same target.
    servicerequestinfo::ServiceRequestInfo informationByTrade() {
        return run(
            repository->getServiceRequestInfoByTrade("HVAC", 8, 10, "Lobby", "Leak", "Pump", "P-1", "2024-05-06", 3));
    }
    static std::vector<std::int32_t> providerIds(const servicerequestinfo::ServiceRequestInfo& info) {
        std::vector<std::int32_t> ids;
        for (const auto& p : info.providerList) ids.push_back(p.id);
        return ids;
    }
};

// The two answers are merged into one record, and the requests run one after the other, weather
// types first. The second part shows that a failure of the first is raised and not replaced by a
// record without weather types.
TEST_F(SiteAuditLookups, TheInformationTakesItsWeatherTypesFromTheFirstRequestAndTheRestFromTheSecond) {
    answer("GET", kWeatherTypesPath, kWeatherTypes);
    answer("GET", kServiceRequestInfoPath, kInformation);
    const servicerequestinfo::ServiceRequestInfo info = information();
    EXPECT_EQ(info.weatherTypes, (LinkedMap<std::int32_t, std::string>{{1, "Rain"}, {2, "Snow"}}));
    EXPECT_EQ(info.callerName, "Ann");
    EXPECT_EQ(info.scheduledDateOffsetFromCallDate, 2);
    EXPECT_EQ(providerIds(info), (std::vector<std::int32_t>{9}));
    EXPECT_EQ(info.categories, (LinkedMap<std::int32_t, std::string>{{1, "Repair"}}));
    EXPECT_EQ(info.priorities,
              (std::vector<servicerequestinfo::ServiceRequestInfo::Priority>{{.id = 4, .name = "High", .eta = "4h"}}));
    EXPECT_FALSE(info.issueChoice.has_value());
    EXPECT_EQ(targets(), (std::vector<std::string>{kWeatherTypesPath, kInformationTarget}));

    // A failed request ends the lookup before the next one.
    http.server.clear();
    // After the clear, the list of targets holds only what the failing call sends, so one entry
    // proves that the information request was never made.
    answer("GET", kWeatherTypesPath, "", 500);
    EXPECT_NE(
        failureAs<ServerError>(failureOf(repository->getServiceRequestInfo(10, "", "", "", "", "", std::nullopt))),
        nullptr);
    EXPECT_EQ(targets(), (std::vector<std::string>{kWeatherTypesPath}));
}

// The providers of the trade are requested before the weather types and the information, and they
// replace the provider list of the information instead of being added to it.
TEST_F(SiteAuditLookups, ByTradeTheTradesProvidersReplaceTheListedOnesAlsoWhenThereAreNone) {
    answer("GET", kWeatherTypesPath, kWeatherTypes);
    answer("GET", kServiceRequestInfoPath, kInformation);
    // The second provider has nothing but an id, which shows that the remaining fields may be
    // missing from the answer.
    answer("GET", kProvidersByTradePath, R"({"Providers":[{"Id":4,"ProviderId":40,"Name":"Fixers"},{"Id":2}]})");
    const servicerequestinfo::ServiceRequestInfo info = informationByTrade();
    EXPECT_EQ(providerIds(info), (std::vector<std::int32_t>{4, 2}));
    EXPECT_EQ(info.providerList[0].providerId, 40);
    EXPECT_EQ(info.providerList[0].name, "Fixers");
    EXPECT_EQ(info.weatherTypes.size(), 2u);
    EXPECT_EQ(info.callerName, "Ann");
    EXPECT_EQ(targets(),
              (std::vector<std::string>{std::string(kProvidersByTradePath) + "?locationId=10&trade=HVAC&assetId=8",
                                        kWeatherTypesPath, kInformationTarget}));

    // Routing the same path again replaces its answer. An object without "Providers" counts as no
    // providers: the list becomes empty and does not fall back to provider 9 from the information.
    answer("GET", kProvidersByTradePath, "{}");
    EXPECT_TRUE(informationByTrade().providerList.empty());

    http.server.clear();
    answer("GET", kProvidersByTradePath, "", 503);
    // A 503 is raised as ServerError just like a 500, and as the providers come first, the lookup
    // ends after this single request.
    EXPECT_NE(failureAs<ServerError>(failureOf(repository->getServiceRequestInfoByTrade("HVAC", std::nullopt, 10, "",
                                                                                        "", "", "", "", std::nullopt))),
              nullptr);
    EXPECT_EQ(requests().size(), 1u);
}

// Offers two views of the same statistics: statistics() goes through the repository, which may
// download, while stored() maps what the offline store holds. Comparing them shows whether an
// answer matches what was kept.
class SiteAuditStatistics : public SiteAuditCheckItemsTest {
protected:
    void SetUp() override {
        saveAudit();
        saveItem("1-i0");
        // The empty object form suits work-order attachments. Comment attachments are answered as
        // a bare array, so tests with comments route those paths themselves.
        http.server.fallback([](const RecordedRequest&) { return ScriptedReply::json(R"({"value":[]})"); });
    }
    StatisticItemComponents statistics(std::int32_t statisticItemId) {
        return run(repository->getStatisticItemDataById(statisticItemId, "1-i0"));
    }
    StatisticItemComponents stored(std::int32_t statisticItemId) {
        return StatisticItemComponentsMapper{}.map(run(local->getStatisticItemDataById(statisticItemId)));
    }
};

// Any one of the three parts is enough for statistics to count as stored. Each case fills just one
// of them, and a quantity of {"", 0} is passed where none is meant.
TEST_F(SiteAuditStatistics, StoredStatisticsAnswerWithoutARequest) {
    struct Case {
        const char* name;
        std::vector<StatisticItemData::WorkOrder> workOrders;
        std::vector<StatisticItemData::Comment> comments;
        std::pair<std::string, std::int32_t> quantity;
    };
    const std::vector<Case> cases = {
        {"only a quantity", {}, {}, {"kg", 4}},
        {"only a work order", {{.id = 70, .description = "Tap"}}, {}, {"", 0}},
        {"only a comment", {}, {{.id = 8, .description = "Seen"}}, {"", 0}},
    };
    for (std::size_t n = 0; n < cases.size(); ++n) {
        SCOPED_TRACE(cases[n].name);
        // The cases get the ids 100, 101 and 102, so no case can be answered from what an earlier
        // one stored.
        const auto id = static_cast<std::int32_t>(100 + n);
        run(local->saveStatisticItemComponents(id, "1-i0", cases[n].workOrders, cases[n].comments, cases[n].quantity,
                                               {}, {}));
        const StatisticItemComponents answered = statistics(id);
        EXPECT_EQ(answered, stored(id));
        // Two blank records would also be equal, so this check is what shows that the stored part
        // really came back.
        EXPECT_NE(answered, StatisticItemComponents{});
    }
    EXPECT_TRUE(requests().empty());
}

// Follows a download from the item through the attachments of its work orders and comments into
// the store. The caller gets the stored form, and a repeated call needs no request.
TEST_F(SiteAuditStatistics, NothingStoredDownloadsTheItemAndItsFilesOneByOneStoresThemAndReturnsWhatIsStored) {
    // Work order 71 has no attachment route of its own and gets the empty fallback, so the item
    // combines entries with and without files on both the work-order and the comment side.
    answer("GET", "/subscribers/current/siteaudit/checkListItems/6",
           R"({"CheckListItemId":6,"Workorders":[{"Id":70,"Description":"Tap"},{"Id":71}],)"
           R"("Comments":[{"Id":8,"Description":"Seen"},{"Id":9}],"Quantity":{"Unit":"kg","Value":4}})");
    answer("GET", workOrderAttachmentsPath(70),
           R"({"value":[{"Id":31,"Name":"tap.jpg","TimeStamp":"t","Uri":"https://u/tap.jpg"}]})");
    answer("GET", "/siteaudit/comments/8/attachments",
           R"([{"Id":41,"Url":"https://u/c.jpg","UrlResized":"https://u/c-small.jpg"}])");
    answer("GET", "/siteaudit/comments/9/attachments", "[]");

    const StatisticItemComponents downloaded = statistics(6);
    // The requests run in a fixed sequence: the item, then the attachments of 70 and 71, then
    // those of comments 8 and 9, each group in the order of the item's answer.
    EXPECT_EQ(targets(),
              (std::vector<std::string>{"/subscribers/current/siteaudit/checkListItems/6", workOrderAttachmentsPath(70),
                                        workOrderAttachmentsPath(71), "/siteaudit/comments/8/attachments",
                                        "/siteaudit/comments/9/attachments"}));
    EXPECT_EQ(downloaded, stored(6));
    ASSERT_EQ(downloaded.workOrders.size(), 2u);
    EXPECT_EQ(downloaded.workOrders[0].description, "Tap");
    ASSERT_EQ(downloaded.workOrders[0].attachments.size(), 1u);
    EXPECT_EQ(downloaded.workOrders[0].attachments[0].fileName, "tap.jpg");
    ASSERT_EQ(downloaded.comments.size(), 2u);
    ASSERT_EQ(downloaded.comments[0].attachments.size(), 1u);
    EXPECT_EQ(downloaded.comments[0].attachments[0].serverId, 41);
    EXPECT_EQ(downloaded.comments[0].attachments[0].url, "https://u/c.jpg");
    EXPECT_EQ(downloaded.comments[0].attachments[0].fileName, "") << "a link is stored without a file name";
    ASSERT_TRUE(downloaded.quantity.has_value());
    EXPECT_EQ(downloaded.quantity->value, 4);

    // The recorded requests are dropped first, so an empty list afterwards speaks for the second
    // call alone.
    http.server.clear();
    EXPECT_EQ(statistics(6), downloaded);
    EXPECT_TRUE(requests().empty()) << "the second call answers from the store";
}

// The failure comes at the last step, when the item with its quantity and the attachments of 70
// have already arrived. None of it may be kept: any stored part counts as an answer, so later
// reads would return incomplete statistics without asking again.
TEST_F(SiteAuditStatistics, AFailedDownloadStoresNothing) {
    answer(
        "GET", "/subscribers/current/siteaudit/checkListItems/7",
        R"({"CheckListItemId":7,"Workorders":[{"Id":70}],"Comments":[{"Id":8}],"Quantity":{"Unit":"kg","Value":4}})");
    answer("GET", "/siteaudit/comments/8/attachments", "", 500);
    EXPECT_NE(failureAs<ServerError>(failureOf(repository->getStatisticItemDataById(7, "1-i0"))), nullptr);
    EXPECT_EQ(stored(7), StatisticItemComponents{});
    // The three are the item, the attachments of work order 70 and the failing attachments of
    // comment 8.
    EXPECT_EQ(requests().size(), 3u);
}

TEST_F(SiteAuditLookups, CommentFilesLinksAndWorkOrderAttachments) {
    answer("GET", "/siteaudit/comments/12/attachments/34/thumbnail", "", 404);
    // The length is given because the bytes contain a zero: built from the bare literal, the
    // string would end after four characters and lose the last two.
    http.server.route("GET", "/siteaudit/comments/12/attachments/35",
                      [](const RecordedRequest&) { return ScriptedReply::text(std::string("\x89PNG\0\xFF", 6)); });
    // The two file downloads hand their failure back inside a Result, so run() returns normally
    // here. The attachment list at the end of this test raises its failure, which is why it goes
    // through failureOf().
    const Result<AttachmentBody> thumbnail = run(repository->getCommentAttachmentThumbnail(12, 34, "door.png"));
    ASSERT_TRUE(thumbnail.isFailure());
    const auto* refused = failureAs<Response>(thumbnail.exceptionOrNull());
    ASSERT_NE(refused, nullptr) << describeFailure(thumbnail.exceptionOrNull());
    EXPECT_EQ(refused->httpCode(), 404);
    const Result<AttachmentBody> full = run(repository->getCommentAttachmentFullSize(12, 35, "door.png"));
    ASSERT_TRUE(full.isSuccess()) << describeFailure(full.exceptionOrNull());
    // The reply consists of bytes only, so the id 35 and the name "door.png" in the record are
    // those passed to the call.
    EXPECT_EQ(full.getOrThrow(), (AttachmentBody{35, "door.png", {0x89, 'P', 'N', 'G', 0x00, 0xFF}}));

    answer("GET", "/siteaudit/comments/12/attachments",
           R"([{"Id":4,"Url":"u","UrlResized":"r"},{"Id":5,"Url":"v","UrlResized":""}])");
    EXPECT_EQ(run(repository->getCommentAttachments(12)), (std::vector<AttachmentUrl>{{4, "u", "r"}, {5, "v", ""}}));

    answer("GET", workOrderAttachmentsPath(42),
           R"({"value":[{"Id":2,"Description":"door","Name":"b.pdf","TimeStamp":"t","Uri":"u"},)"
           R"({"Id":1,"Name":"","TimeStamp":"","Uri":""}]})");
    // The second entry has no "Description" in the answer and is expected with an empty one, so a
    // missing text and an empty text read the same.
    EXPECT_EQ(run(repository->getWorkOrderAttachmentsInfo(42)),
              (std::vector<WorkOrderAttachmentInfo>{{2, "door", "b.pdf", "t", "u", ""}, {1, "", "", "", "", ""}}));
    answer("GET", workOrderAttachmentsPath(43), "", 500);
    EXPECT_NE(failureAs<ServerError>(failureOf(repository->getWorkOrderAttachmentsInfo(43))), nullptr);
}

TEST_F(SiteAuditLookups, APreparedWorkOrderIsFoundByItsProblemTypeIgnoringCase) {
    // Unlike the statistics fixture, this one has no SetUp that saves an audit and an item, so the
    // test saves both before adding the template.
    saveAudit();
    saveItem("1-i0");
    WorkOrderTemplateData prepared;
    prepared.description = "Stop the leak";
    prepared.issueRequestInfo.problemType = "Leak";
    run(local->saveWorkOrderTemplate("1-i0", prepared, {}));

    // Stored as "Leak" and asked for as "LEAK", the template must still be found. A problem type
    // without a template gives an empty optional and not a failure, and neither lookup sends a
    // request.
    const std::optional<WorkOrderTemplate> found =
        run(repository->isWorkOrderTemplateExistsByProblemType("1-i0", "LEAK"));
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->description, "Stop the leak");
    EXPECT_FALSE(run(repository->isWorkOrderTemplateExistsByProblemType("1-i0", "Fire")).has_value());
    EXPECT_TRUE(requests().empty());
}

}  // namespace lookups_test
}  // namespace qorsdk::test
