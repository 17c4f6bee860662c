// The interactor over the real site-audit repository, a real offline store in a database file and
// the HTTP stack against a loopback server; the user services are the recording stand-ins. A case
// whose repository operation this build does not offer yet is skipped, saying which.
#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HttpStack.h"
#include "LoopHelpers.h"
#include "RemoteTestHelpers.h"
#include "SiteAuditInteractorFakes.h"
#include "TemporaryDirectory.h"
#include "data/core/local/siteaudit/SiteAuditLocalDataSourceImpl.h"
#include "data/core/providers/ProvidersUrlProviderDelegate.h"
#include "data/core/providers/SiteAuditProviderDelegate.h"
#include "data/core/providers/WorkOrderUrlProviderDelegate.h"
#include "data/core/remote/providers/ProvidersRemoteDataSourceImpl.h"
#include "data/core/remote/siteaudit/SiteAuditRemoteDataSourceImpl.h"
#include "data/core/remote/workorder/WorkOrderRemoteDataSourceImpl.h"
#include "data/repositories/siteaudit/SiteAuditRepositoryImpl.h"
#include "db/QorSdkDatabase.h"
#include "di/components/features/SiteAuditDataModule.h"
#include "exceptions/FailureMapperImpl.h"
#include "providers/ExceptionsProviderImpl.h"
#include "qorsdk/api/exceptions/SdkException.h"

namespace qorsdk::test {
namespace {

/// Whether the failure is the repository's refusal of an operation this build does not offer yet.
bool pendingInThisBuild(const std::exception_ptr& failure) {
    // The callers pass in whatever failureOf gave them, so a success (null) and a failure of
    // another type both have to come out as false. A null failure then passes the caller's next
    // assertion, and another type fails it.
    const auto* unknown = failureAs<SdkException::UnknownException>(failure);
    // The refusal is recognised by a piece of its message, not by a type of its own. If the
    // repository words it differently, the cases that skip today fail at their ASSERT_EQ instead.
    return unknown != nullptr && unknown->message().find("is not available in this build") != std::string::npos;
}

// Reads a fixture file whole. A file that can't be opened gives an empty string and no error here,
// so a wrong name shows only in the test that serves the text.
std::string siteAuditStoreFixture(const std::string& name) {
    // Binary mode hands the bytes over as they are on disk, with no line-end translation.
    std::ifstream in(std::string(QORSDK_TEST_FIXTURES) + "/siteaudit/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// The local ids, in ascending order: the store's order is its own.
std::vector<std::int64_t> auditIdsOf(const std::vector<Audit>& audits) {
    std::vector<std::int64_t> out;
    for (const auto& a : audits) out.push_back(a.auditId);
    std::sort(out.begin(), out.end());
    return out;
}

// GoogleTest builds a new object of this class for each test, so every case starts with its own
// directory, database and HTTP stack. The member initialisers at the bottom run before the
// constructor body, which is why the body can already use stack, local and standIns and has only
// repository and interactor left to fill.
class SiteAuditInteractorOverTheStore : public ::testing::Test {
protected:
    SiteAuditInteractorOverTheStore() {
        stack.useServerAsBase();
        stack.signIn();
        // One exception mapper serves all three remote data sources, so a failed request is
        // translated the same way whether it concerned audits, work orders or providers.
        auto exceptionMapper = std::make_shared<const HttpExceptionMapper>(
            stack.errorCodeMapper, std::make_shared<const ExceptionsProviderImpl>());
        // The statistics mapper is needed twice, inside the issue mapper and directly in the audit
        // mapper, so it is built first and shared by both.
        auto statistics = std::make_shared<StatisticItemsRemoteMapper>();
        auto issues = std::make_shared<SiteAuditIssueRemoteMapper>(statistics);
        auto remote = std::make_shared<SiteAuditRemoteDataSourceImpl>(
            std::make_shared<SiteAuditProviderDelegateImpl>(stack.urlSettings), stack.client, exceptionMapper,
            std::make_shared<AuditInfoRemoteMapper>(issues, statistics),
            std::make_shared<AuditCheckItemTemplatesRemoteMapper>(),
            std::make_shared<AuditInfoTemplatesRemoteMapper>(std::make_shared<AuditTemplateTypeRemoteMapper>()),
            std::make_shared<CompletedAuditInfoRemoteMapper>(), std::make_shared<FilteredAuditInfoRemoteMapper>(),
            std::make_shared<StatisticItemRemoteMapper>(), std::make_shared<AuditAttachmentRemoteMapper>());
        auto workOrders = std::make_shared<WorkOrderRemoteDataSourceImpl>(
            stack.client, exceptionMapper, std::make_shared<WorkOrderProviderDelegateImpl>(stack.urlSettings),
            std::make_shared<WorkOrderAttachmentRemoteMapper>(), std::make_shared<ServiceRequestInfoDataMapper>(),
            std::make_shared<WorkOrderRemoteMapper>(), std::make_shared<TradeRemoteMapper>(),
            std::make_shared<PriorityRemoteMapper>(), std::make_shared<WorkOrderNotesRemoteMapper>(),
            std::make_shared<ValidationStatusRemoteMapper>(), std::make_shared<WorkOrderActivityRemoteMapper>(),
            std::make_shared<WorkOrderStatusRemoteMapper>(), std::make_shared<FeedbackRemoteMapper>(),
            std::make_shared<WorkOrderLocationRemoteMapper>());
        auto providers = std::make_shared<ProvidersRemoteDataSourceImpl>(
            stack.client, std::make_shared<ProvidersUrlProviderDelegateImpl>(stack.urlSettings), exceptionMapper,
            std::make_shared<ProviderRemoteMapper>(), std::make_shared<ProviderDataMapper>());
        // The repository gets the same local object that storeAudit writes through. That is how
        // rows put in directly by a test become visible to the interactor.
        repository = qorsdk::makeSiteAuditRepository(stack.deviceProvider, nullptr, local, remote, workOrders,
                                                     providers, std::make_shared<SiteAuditSendLocks>());
        interactor = std::make_shared<SiteAuditInteractor>(repository, standIns.completedAudits, standIns.templates,
                                                           standIns.userFeatures, standIns.user,
                                                           std::make_shared<FailureMapperImpl>());
    }

    /// Audit `auditId` of `userId` at `locationName`, location 40 and template 3, with area "<id>-a"
    /// holding the list "<id>-l", which came with the audit, of the untouched items "<id>-i0" and
    /// "<id>-i1".
    void storeAudit(std::int64_t auditId, std::int32_t serverId, std::string locationName, std::int32_t userId = 7) {
        // All ids below derive from the audit id, so two stored audits can't collide: audit 12
        // owns area "12-a", list "12-l" and items "12-i0" and "12-i1".
        const std::string id = std::to_string(auditId);
        AuditInfoLocalParams audit;
        audit.auditInfoId = auditId;
        // A server id of 0 marks an audit started on the device. A test that wants one loaded from
        // the service passes a nonzero id.
        audit.serverId = serverId;
        audit.userId = userId;
        audit.locationId = 40;
        audit.locationName = std::move(locationName);
        audit.templateId = 3;
        audit.templateName = "Store walk";
        audit.startDate = "2024-05-01T08:00:00";
        audit.timeZone = "UTC";
        runTask(local->saveAuditInfo(audit));
        // Rows go in from parent to child: audit, area, list, items. Each names its parent by id,
        // the area through auditId, the list through the area's "-a" id and the item through the
        // list's "-l" id.
        runTask(local->saveAuditAreaInfo({AuditAreaInfoLocalParams{id + "-a", auditId, 11, "Area", 1}}));
        std::vector<AuditCheckListInfoLocalParams> lists{
            AuditCheckListInfoLocalParams{id + "-l", id + "-a", "List", 1, false, false, 21}};
        runTask(siteAuditAwaitOnly(local->saveAuditCheckListInfo(lists)));
        std::vector<AuditCheckItemInfoLocalParams> items;
        for (int n = 0; n < 2; ++n) {
            // Neither a score nor the unlisted mark is set, so when a test later finds them on an
            // item, the operation under test put them there.
            AuditCheckItemInfoLocalParams item;
            item.checkItemId = id + "-i" + std::to_string(n);
            item.auditCheckListId = id + "-l";
            item.name = "Item " + std::to_string(n);
            item.date = "2024-05-01";
            item.ratingSystem = 1;
            item.range = {1, 2};
            items.push_back(item);
        }
        runTask(local->saveAuditCheckItemInfo(items));
    }

    HttpStack stack;
    // Declared before db, so the directory exists when the database is opened in it and is
    // destroyed only after the members that hold the database.
    TemporaryDirectory dir;
    std::shared_ptr<QorSdkDatabase> db = QorSdkDatabase::inDirectory(dir.path());
    // Tests use this data source in two ways: to seed rows, and to read back what the interactor's
    // own streams leave out.
    std::shared_ptr<SiteAuditLocalDataSourceImpl> local = std::make_shared<SiteAuditLocalDataSourceImpl>(
        db, AuditInfoLocalMapper{}, AuditCheckItemLocalMapper{}, AuditCheckItemTemplateLocalMapper{},
        CheckItemCommentLocalMapper{}, CommentAttachmentLocalMapper{}, WorkOrderLocalMapper{});
    // This bundle also carries an interactor of its own over a recording repository. The tests
    // here use the interactor member below, which runs over the real one.
    SiteAuditStandIns standIns;
    std::shared_ptr<SiteAuditRepositoryImpl> repository;
    std::shared_ptr<SiteAuditInteractor> interactor;
};

TEST_F(SiteAuditInteractorOverTheStore, ASearchReplacesTheSameTextOfAnyCaseAndComesBackNewestFirst) {
    runTask(interactor->addSearchHistoryItem(SearchHistoryItemParams{"2024-05-01T10:00:00Z", "boiler"}));
    runTask(interactor->addSearchHistoryItem(SearchHistoryItemParams{"2024-05-01T11:00:00Z", "roof"}));
    // Text of blanks only is accepted without a failure but leaves no entry.
    runTask(interactor->addSearchHistoryItem(SearchHistoryItemParams{"2024-05-01T12:00:00Z", "   "}));
    // The newer search takes over both the date and the spelling of the old one. Four adds
    // therefore leave two entries: "boiler" was replaced and the blank text was dropped.
    runTask(interactor->addSearchHistoryItem(SearchHistoryItemParams{"2024-05-01T13:00:00Z", "Boiler"}));

    const auto history = runTask(interactor->getSearchHistory(10, ""));
    ASSERT_EQ(history.size(), 2u);
    // The user id 7 was in none of the parameters; the interactor adds the current user's.
    EXPECT_EQ(history[0], (SearchHistoryItem{7, "2024-05-01T13:00:00Z", "Boiler"}));
    EXPECT_EQ(history[1], (SearchHistoryItem{7, "2024-05-01T11:00:00Z", "roof"}));

    // The limit of 1 keeps just the newest entry, "Boiler", and that still contains "oi". The text
    // filter alone would give the same single result, as "roof" does not match.
    const auto stream = runTask(interactor->subscribeOnSearchHistory(1, "oi"));
    const auto first = runTask(stream.first());
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].text, "Boiler");
}

TEST_F(SiteAuditInteractorOverTheStore, StoredAuditsAreFoundByUserQueryLocalIdAndWhereTheyCameFrom) {
    storeAudit(1700000000001, 0, "North Plaza");
    storeAudit(1700000000002, 0, "South Mall");
    storeAudit(1700000000004, 0, "Northgate");
    // Same location and template as the others, so it must be absent from the user's current
    // audits yet present in the lookup by location and template below.
    storeAudit(1700000000003, 0, "North Plaza", 8);  // another user's
    storeAudit(4021, 4021, "Northgate");             // loaded from the service

    // The query narrows the user's current audits, whichever the store counts among them.
    std::vector<std::int64_t> expected = auditIdsOf(runTask(interactor->getCurrentAuditInfo(" ")));
    for (const std::int64_t id : {1700000000001, 1700000000002, 1700000000004})
        EXPECT_NE(std::find(expected.begin(), expected.end(), id), expected.end()) << id;
    EXPECT_EQ(std::find(expected.begin(), expected.end(), 1700000000003), expected.end());
    // "South Mall" is the one name without "north", and the shared template name "Store walk"
    // doesn't contain it either. Whether 4021 counts as current is left open: as "Northgate" it
    // matches the query, so it is in both lists or in neither.
    std::erase(expected, 1700000000002);
    EXPECT_EQ(auditIdsOf(runTask(interactor->getCurrentAuditInfo("north"))), expected);

    // The lookup by location and template is not limited to the current user: audit 1700000000003
    // of user 8 is listed too. With false, the loaded audit 4021 stays out.
    EXPECT_EQ(auditIdsOf(runTask(interactor->getAuditInfoByLocationAndTemplateId(40, 3, false))),
              (std::vector<std::int64_t>{1700000000001, 1700000000002, 1700000000003, 1700000000004}))
        << "the audits started on a device";
    EXPECT_EQ(auditIdsOf(runTask(interactor->getAuditInfoByLocationAndTemplateId(40, 3, true))),
              (std::vector<std::int64_t>{4021, 1700000000001, 1700000000002, 1700000000003, 1700000000004}));

    const auto found = runTask(interactor->getAuditInfoById(1700000000001));
    ASSERT_TRUE(found.is<AuditInfoExistence::Exist>()) << found.toString();
    EXPECT_EQ(found.get<AuditInfoExistence::Exist>().model.serverId, 0);
    // An unknown id is a regular answer, not a failure.
    EXPECT_TRUE(runTask(interactor->getAuditInfoById(99)).is<AuditInfoExistence::NotExist>());

    // One subscription is read three times. Each first() collects anew and sees the mark as stored
    // at that moment, so the same stream answers false, true and false again.
    const auto changeMark = runTask(interactor->subscribeOnDateChangeFlag(1700000000001));
    EXPECT_FALSE(runTask(changeMark.first()));
    runTask(interactor->makeAuditAsChanged(1700000000001));
    EXPECT_TRUE(runTask(changeMark.first()));
    runTask(interactor->makeAuditAsUnchanged(1700000000001));
    EXPECT_FALSE(runTask(changeMark.first()));
}

TEST_F(SiteAuditInteractorOverTheStore, RemovingAnAuditDeletesItAndAnUnknownIdIsNoFailure) {
    storeAudit(12, 0, "North Plaza");
    // The removal runs once and its failure is kept, so the same outcome can decide between
    // skipping, failing and going on.
    const auto failure = failureOf(interactor->removeAuditInfo(12));
    if (pendingInThisBuild(failure)) GTEST_SKIP() << describeFailure(failure);
    ASSERT_EQ(failure, nullptr) << describeFailure(failure);
    EXPECT_TRUE(runTask(interactor->getAuditInfoById(12)).is<AuditInfoExistence::NotExist>());
    // Removing the same id a second time must pass quietly; runTask would raise a failure and end
    // the test.
    runTask(interactor->removeAuditInfo(12));
}

TEST_F(SiteAuditInteractorOverTheStore, ANewAuditIsStoredUnderItsTimeStampAndALoadedOneIsListedOnlyOnRequest) {
    // Every request gets the same audit tree as its reply, so the test doesn't depend on how many
    // requests the two operations send or in which order.
    answerEvery(stack.server, ScriptedReply::json(siteAuditStoreFixture("audit-tree.json")));
    const std::int64_t stamp = 1715678400000;
    auto failure = failureOf(interactor->createNewAuditInfo(
        stamp, 40, "Harbor Street", "S-9", "Portland", "1 Quay", "OR", "97201", "US", 3, "Retail", "UTC"));
    if (pendingInThisBuild(failure)) GTEST_SKIP() << describeFailure(failure);
    ASSERT_EQ(failure, nullptr) << describeFailure(failure);

    const auto created = runTask(interactor->getAuditInfoById(stamp));
    ASSERT_TRUE(created.is<AuditInfoExistence::Exist>()) << created.toString();
    EXPECT_EQ(created.get<AuditInfoExistence::Exist>().model.auditId, stamp);
    // Although the reply describes an audit from the service, a newly created one keeps server id
    // 0 and so still counts as started on the device.
    EXPECT_EQ(created.get<AuditInfoExistence::Exist>().model.serverId, 0);

    EXPECT_TRUE(runTask(interactor->loadOpenAuditById(4021, 40, "Harbor Street", 3, "Retail", "UTC")));
    EXPECT_EQ(auditIdsOf(runTask(interactor->getAuditInfoByLocationAndTemplateId(40, 3, false))),
              std::vector<std::int64_t>{stamp});
    // Only the number is compared, which leaves open the local id that the loaded audit is stored
    // under.
    EXPECT_EQ(auditIdsOf(runTask(interactor->getAuditInfoByLocationAndTemplateId(40, 3, true))).size(), 2u);
}

TEST_F(SiteAuditInteractorOverTheStore, CheckListsAndTheValuesOfTheirItems) {
    storeAudit(12, 0, "North Plaza");
    auto failure = failureOf(siteAuditAwaitOnly(interactor->createAuditCheckList("12-a", "Kitchen")));
    if (pendingInThisBuild(failure)) GTEST_SKIP() << describeFailure(failure);
    ASSERT_EQ(failure, nullptr) << describeFailure(failure);
    // The id of a created list is made of its area id and its name. The test spells it out because
    // the calls below address the list by it, so a change of that format breaks them.
    const std::string kitchen = "areaId=12-a_checkListName=Kitchen";
    runTask(interactor->createAuditCheckItem(kitchen, "Door", AuditCheckItemRatingSystem::NUMERIC, "d", {}, -1));
    // Subscribes anew on every call, so each use shows the items as they are stored at that point
    // and not an earlier list.
    const auto kitchenItems = [&] { return runTask(runTask(interactor->subscribeOnAuditCheckItems(kitchen)).first()); };
    ASSERT_EQ(kitchenItems().size(), 1u);
    // The test does not choose the item's id, so it is taken from the stream.
    const std::string door = kitchenItems()[0].auditCheckItemId;

    // The values of an item, each change stamped; the read stamps first.
    runTask(interactor->setQuantityValue(door, {"kg", 3}, "2024-05-02"));
    runTask(interactor->removeQuantityValue(door, "2024-05-03"));
    // Reading an item writes too: the date passed in becomes its date. That is why 2024-05-04
    // comes back and not 2024-05-03 from the removal before it.
    const AuditCheckItem read = runTask(interactor->getCheckItemById(door, "2024-05-04"));
    EXPECT_TRUE(read.quantity.is<AuditCheckItem::Quantity::NotExist>()) << read.quantity.toString();
    EXPECT_EQ(read.date, "2024-05-04");

    // The same name again fails and the stored list keeps its item.
    failure = failureOf(siteAuditAwaitOnly(interactor->createAuditCheckList("12-a", "Kitchen", 3)));
    EXPECT_NE(failureAs<SdkException>(failure), nullptr) << describeFailure(failure);
    EXPECT_EQ(kitchenItems().size(), 1u);

    // A list made on the device is deleted; the one that came with the audit stays, unlisted,
    // its items not applicable with the date, and out of the item stream.
    runTask(interactor->removeAuditCheckList(kitchen, "2024-05-05"));
    // Unlike removing an unknown audit, removing a list that no longer exists is a failure.
    failure = failureOf(interactor->removeAuditCheckList(kitchen, "2024-05-05"));
    EXPECT_NE(failure, nullptr) << "the list is gone";
    runTask(interactor->removeAuditCheckList("12-l", "2024-05-06"));
    EXPECT_TRUE(runTask(runTask(interactor->subscribeOnAuditCheckItems("12-l")).first()).empty());
    for (const std::string id : {"12-i0", "12-i1"}) {
        // Read straight from the local data source, since the interactor's item stream no longer
        // shows unlisted items.
        const AuditCheckItemData item = runTask(local->getCheckItemById(id));
        EXPECT_TRUE(item.isUnlisted);
        EXPECT_EQ(item.score, -2);
        EXPECT_EQ(item.date, "2024-05-06");
    }
}

}  // namespace
}  // namespace qorsdk::test
