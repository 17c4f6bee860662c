// The template repository, which keeps check-list and check-item templates in the offline
// store once fetched, and the completed-audit repository, over a real store and the real
// site-audit data source on a loopback server.
#include "SiteAuditCheckItemsFixture.h"
#include "data/repositories/siteaudit/SiteAuditCompletedAuditsRepositoryImpl.h"
#include "data/repositories/siteaudit/SiteAuditTemplatesRepositoryImpl.h"
#include "db/siteaudit/AuditCheckItemTemplateQueries.h"
#include "domain/exceptions/CoreException.h"

namespace qorsdk::test {
namespace templates_and_completed_audits_test {

constexpr const char* kCheckListTemplatesPath = "/subscribers/current/locations/auditinfo/checklist/templates";
constexpr const char* kCheckItemTemplatesPath = "/subscribers/current/locations/auditinfo/checklistitem/templates";
// The second entry has a "System" of 9 and no "Range", to cover a rating system the mapper does
// not know and a missing list.
constexpr const char* kCheckItemTemplatesAnswer =
    R"([{"Name":"Hinge","Description":"Moves freely","System":3,"Date":"","Unlisted":false,"PassThreshold":2,)"
    R"("Range":[1,2,3]},{"Name":"Lock","Description":"","System":9,"Date":"","Unlisted":false,"PassThreshold":0}])";

// Runs the template repository over the fixture's own remote and local sources, so a test can
// compare what it returns with what was sent and stored.
class SiteAuditTemplates : public SiteAuditCheckItemsTest {
protected:
    // Initialized after the base constructor has run, so both sources are already set when they
    // are passed in.
    SiteAuditTemplatesRepositoryImpl templates{siteAuditRemote, local, {}, {}, {}};

    std::vector<AuditCheckListTemplate> checkLists(std::int32_t templateId) {
        return run(templates.getCheckListTemplates(templateId));
    }
    // With no `checkListId` the request covers the whole audit template and carries `templateId`
    // alone in its query.
    std::vector<AuditCheckItemTemplate> checkItems(std::int32_t templateId, std::optional<std::int32_t> checkListId) {
        return run(templates.getCheckItemTemplates(templateId, checkListId));
    }
};

// Takes template 9 through an empty answer, a filled one and a call served from the store, then
// lets the service fail for template 10.
TEST_F(SiteAuditTemplates, CheckListTemplatesComeFromTheStoreOnceFetched) {
    answer("GET", kCheckListTemplatesPath, "[]");
    EXPECT_TRUE(checkLists(9).empty());
    EXPECT_TRUE(checkLists(9).empty());
    EXPECT_EQ(targets(), (std::vector<std::string>(2, std::string(kCheckListTemplatesPath) + "?templateId=9")))
        << "an empty answer leaves the next call to ask again";
    EXPECT_TRUE(run(local->getAuditCheckListTemplates(9)).empty());

    // Replaces the empty answer for the same path, so the third call is the first to receive
    // templates worth storing.
    answer("GET", kCheckListTemplatesPath,
           R"([{"Id":1,"Name":"Doors","SortOrder":2},{"Id":3,"Name":"Walls","SortOrder":1}])");
    const std::vector<AuditCheckListTemplate> fetched = {{1, "Doors", 2}, {3, "Walls", 1}};
    EXPECT_EQ(checkLists(9), fetched) << "in the service's order";
    // Empties the request log, so the check below sees just the requests of the next call.
    http.server.clear();
    std::vector<AuditCheckListTemplate> again = checkLists(9);
    // The order of stored rows is not part of the test, so they are sorted by id. `fetched` is
    // already in that order, 1 then 3.
    std::sort(again.begin(), again.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
    EXPECT_EQ(again, fetched);
    EXPECT_TRUE(requests().empty());

    // Template 10 has nothing stored, so the call has to reach the service and meet the error.
    answer("GET", kCheckListTemplatesPath, "", 500);
    EXPECT_NE(failureOf(templates.getCheckListTemplates(10)), nullptr);
    EXPECT_TRUE(run(local->getAuditCheckListTemplates(10)).empty());
}

TEST_F(SiteAuditTemplates, CheckItemTemplatesOfACheckListAreStoredUnderItAndItsTemplate) {
    answer("GET", kCheckItemTemplatesPath, kCheckItemTemplatesAnswer);
    const std::vector<AuditCheckItemTemplate> fetched = checkItems(9, 5);
    // The leading 5 comes from the argument, as the answer holds no check-list id. "System" 3
    // becomes WEIGHTED and 9 becomes UNKNOWN, and the missing "Range" gives an empty list.
    EXPECT_EQ(fetched, (std::vector<AuditCheckItemTemplate>{
                           {5, "Hinge", "Moves freely", 2, AuditCheckItemRatingSystem::WEIGHTED, {1, 2, 3}},
                           {5, "Lock", "", 0, AuditCheckItemRatingSystem::UNKNOWN, {}}}));
    EXPECT_EQ(targets(),
              (std::vector<std::string>{std::string(kCheckItemTemplatesPath) + "?templateId=9&checkListTemplateId=5"}));
    // The query selects by audit template 9, so finding both rows shows the template id was
    // stored; the loop then checks the check-list id.
    const auto rows = db->queries<AuditCheckItemTemplateQueries>().getByAuditTemplateId(9).executeAsList();
    ASSERT_EQ(rows.size(), 2u);
    for (const AuditCheckItemTemplateLocal& row : rows) EXPECT_EQ(row.auditCheckListTemplateId, 5) << row.toString();

    http.server.clear();
    EXPECT_EQ(checkItems(9, 5).size(), 2u);
    EXPECT_TRUE(requests().empty()) << "the second call answers from the store";
}

TEST_F(SiteAuditTemplates, CheckItemTemplatesOfAWholeTemplateAlwaysComeFromTheService) {
    // Seeds a row for template 9, so a lookup that went to the store first would return "Kept"
    // instead of the service's two entries.
    run(local->saveAuditCheckItemTemplates(5, 9,
                                           {AuditCheckItemTemplateData{.checkListTemplateId = 5, .name = "Kept"}}));
    answer("GET", kCheckItemTemplatesPath, kCheckItemTemplatesAnswer);
    for (int call = 0; call < 2; ++call) {
        const std::vector<AuditCheckItemTemplate> fetched = checkItems(9, std::nullopt);
        ASSERT_EQ(fetched.size(), 2u);
        EXPECT_EQ(fetched[0].name, "Hinge");
        // Without a check list in the call the id stays 0.
        EXPECT_EQ(fetched[0].checkListTemplateId, 0);
    }
    EXPECT_EQ(targets(), (std::vector<std::string>(2, std::string(kCheckItemTemplatesPath) + "?templateId=9")));
    const auto rows = db->queries<AuditCheckItemTemplateQueries>().getByAuditTemplateId(9).executeAsList();
    ASSERT_EQ(rows.size(), 1u) << "the store is not written";
    EXPECT_EQ(rows[0].name, "Kept");
}

TEST_F(SiteAuditTemplates, AuditTemplatesComeFromTheServiceOnly) {
    // The second type has no "Name", which has to come out as an empty string and not drop the
    // entry.
    answer("GET", "/subscribers/current/locations/15/siteaudit/templatetypes/",
           R"({"AuditTemplateTypesInfo":[{"AuditTemplateType":{"Id":3,"SubscriberId":1,"Name":"Safety"}},)"
           R"({"AuditTemplateType":{"Id":4,"SubscriberId":1}}]})");
    EXPECT_EQ(run(templates.getAuditInfoTemplates(15)), (std::vector<AuditInfoTemplate>{{3, "Safety"}, {4, ""}}));
    EXPECT_EQ(requests().size(), 1u);
}

// Runs the completed-audit repository over the fixture's remote source; no local source is
// involved.
class SiteAuditCompletedAudits : public SiteAuditCheckItemsTest {
protected:
    SiteAuditCompletedAuditsRepositoryImpl audits{siteAuditRemote, {}};
};

TEST_F(SiteAuditCompletedAudits, ListsKeepTheServicesOrderWithLocationAndTemplateResolved) {
    // Both answers share the locations and template types, and differ in the key that holds the
    // audits.
    const std::string envelope =
        R"("Locations":[{"Id":1,"StoreId":"0042","Name":"Main St","City":"Springfield","State":"IL"},)"
        R"({"Id":2,"Name":"Side St"}],)"
        R"("TemplateTypes":[{"Id":4,"SubscriberId":1,"Name":"Safety"},{"Id":5,"SubscriberId":1,"Name":"Hygiene"}],)";
    // The first audit refers to location 2 and type 5, which stand second in their lists, so
    // matching by position instead of id would give the wrong names.
    const std::string rows = R"([{"Id":31,"LocationId":2,"TemplateTypeId":5,"StartDate":"s1","UserName":"ann"},)"
                             R"({"Id":30,"LocationId":1,"TemplateTypeId":4,"Status":2,"UnauditedItems":3}])";
    answer("GET", "/v3/subscribers/current/siteaudit/audits/completed",
           "{" + envelope + R"("CompletedAudits":)" + rows + "}");
    answer("GET", "/v3/subscribers/current/siteaudit/audits/filtered",
           "{" + envelope + R"("FilteredAudits":)" + rows + "}");

    const std::vector<CompletedSiteAudit> completed = run(audits.getCompletedAudits(30));
    const std::vector<CompletedSiteAudit> filtered = run(audits.getFilteredAudits(std::string("Main"), 2, 1));
    // Since the two lists are equal, the field checks below on `completed` hold for `filtered`
    // too.
    EXPECT_EQ(completed, filtered);
    ASSERT_EQ(completed.size(), 2u);
    EXPECT_EQ(completed[0].id, 31);
    EXPECT_EQ(completed[0].locationName, "Side St");
    EXPECT_EQ(completed[0].location.id, 2);
    EXPECT_EQ(completed[0].template_, (std::pair<std::int32_t, std::string>{5, "Hygiene"}));
    EXPECT_EQ(completed[0].userName, "ann");
    EXPECT_EQ(completed[1].id, 30);
    // The store id goes before the name when there is one: "0042" and "Main St" give "0042 Main
    // St", while location 2 has none and stays "Side St".
    EXPECT_EQ(completed[1].locationName, "0042 Main St");
    EXPECT_EQ(completed[1].location.city, "Springfield");
    EXPECT_EQ(completed[1].template_, (std::pair<std::int32_t, std::string>{4, "Safety"}));
    EXPECT_EQ(completed[1].unauditedItems, 3);
    // The arguments 2 and 1 arrive as `status` and `pageIndex`. The page size of 50 is added below
    // the test, which passes none.
    EXPECT_EQ(
        targets(),
        (std::vector<std::string>{
            "/v3/subscribers/current/siteaudit/audits/completed?daysPeriod=30",
            "/v3/subscribers/current/siteaudit/audits/filtered?searchValue=Main&status=2&pageIndex=1&pageSize=50"}));
}

TEST_F(SiteAuditCompletedAudits, AFailedDeletionFailsWithTheServicesError) {
    // An empty 204 answer counts as success, so the deletion returns without a failure.
    answer("DELETE", "/v3/subscribers/current/siteaudit/open/5", "", 204);
    run(audits.deleteOpenAudit(5));
    http.server.route("DELETE", "/v3/subscribers/current/siteaudit/open/6", [](const RecordedRequest&) {
        ScriptedReply reply = ScriptedReply::json(R"({"errorCode":503,"errorMessage":"Audit is posted"})", 400);
        return reply;
    });
    const std::exception_ptr failure = failureOf(audits.deleteOpenAudit(6));
    const auto* response = failureAs<CoreException::Network::Response>(failure);
    ASSERT_NE(response, nullptr) << describeFailure(failure);
    // This is the HTTP status of the reply, 400, and not the 503 given as `errorCode` in its body.
    EXPECT_EQ(response->httpCode(), 400);
    // Sends the same deletion straight through the data source. Equal failures show that the
    // repository hands the error on as it got it.
    const std::exception_ptr direct = failureOf(siteAuditRemote->deleteOpenAudit(6));
    EXPECT_TRUE(failuresEqual(failure, direct)) << describeFailure(failure) << " / " << describeFailure(direct);
    // One request for audit 5 and two for audit 6, so nothing was sent again after the error.
    EXPECT_EQ(requests().size(), 3u);
}

}  // namespace templates_and_completed_audits_test
}  // namespace qorsdk::test
