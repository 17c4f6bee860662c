/*
 * Wires one site-audit repository to a local data source and three remote ones, and gives tests
 * the means to seed the store, script the server and look at both sides. The remote sources share
 * one HTTP client, one set of URL settings and one exception mapper, so what the server answers
 * reaches them by the same route. A test first saves the audit, then its items, since the items
 * refer to the check list saved with the audit. Scripted answers must be in place before the
 * repository call that needs them.
 */
#include "SiteAuditCheckItemsFixture.h"

#include "data/core/providers/ProvidersUrlProviderDelegate.h"
#include "di/components/features/SiteAuditDataModule.h"
#include "providers/ExceptionsProviderImpl.h"
#include "qorsdk/api/provider/ProviderRemoteMapper.h"
#include "qorsdk/api/siteaudit/SiteAuditToolsProvider.h"

namespace qorsdk::test {

std::string workOrderAttachmentsPath(std::int32_t workOrderId) {
    return "/odata/workorders(" + std::to_string(workOrderId) + ")/attachments";
}

// `local` can be built in the initializer list because `dir` and `db` are declared before it in
// the class. `http` is declared after `local`, so it is first used in the body, when all members
// exist.
SiteAuditCheckItemsTest::SiteAuditCheckItemsTest()
    : local(std::make_shared<SiteAuditLocalDataSourceImpl>(
          db, AuditInfoLocalMapper{}, AuditCheckItemLocalMapper{}, AuditCheckItemTemplateLocalMapper{},
          CheckItemCommentLocalMapper{}, CommentAttachmentLocalMapper{}, WorkOrderLocalMapper{})) {
    // The base address and the sign-in are set before the data sources receive the settings and
    // the client.
    http.useServerAsBase();
    http.signIn();
    exceptionMapper =
        std::make_shared<HttpExceptionMapper>(http.errorCodeMapper, std::make_shared<ExceptionsProviderImpl>());
    // The statistics mapper is shared by the issue mapper and the audit mapper.
    auto statistics = std::make_shared<StatisticItemsRemoteMapper>();
    auto issues = std::make_shared<SiteAuditIssueRemoteMapper>(statistics);
    siteAuditRemote = std::make_shared<SiteAuditRemoteDataSourceImpl>(
        std::make_shared<SiteAuditProviderDelegateImpl>(http.urlSettings), http.client, exceptionMapper,
        std::make_shared<AuditInfoRemoteMapper>(issues, statistics),
        std::make_shared<AuditCheckItemTemplatesRemoteMapper>(),
        std::make_shared<AuditInfoTemplatesRemoteMapper>(std::make_shared<AuditTemplateTypeRemoteMapper>()),
        std::make_shared<CompletedAuditInfoRemoteMapper>(), std::make_shared<FilteredAuditInfoRemoteMapper>(),
        std::make_shared<StatisticItemRemoteMapper>(), std::make_shared<AuditAttachmentRemoteMapper>());
    workOrderRemote = std::make_shared<WorkOrderRemoteDataSourceImpl>(
        http.client, exceptionMapper, std::make_shared<WorkOrderProviderDelegateImpl>(http.urlSettings),
        std::make_shared<WorkOrderAttachmentRemoteMapper>(), std::make_shared<ServiceRequestInfoDataMapper>(),
        std::make_shared<WorkOrderRemoteMapper>(), std::make_shared<TradeRemoteMapper>(),
        std::make_shared<PriorityRemoteMapper>(), std::make_shared<WorkOrderNotesRemoteMapper>(),
        std::make_shared<ValidationStatusRemoteMapper>(), std::make_shared<WorkOrderActivityRemoteMapper>(),
        std::make_shared<WorkOrderStatusRemoteMapper>(), std::make_shared<FeedbackRemoteMapper>(),
        std::make_shared<WorkOrderLocationRemoteMapper>());
    providersRemote = std::make_shared<ProvidersRemoteDataSourceImpl>(
        http.client, std::make_shared<ProvidersUrlProviderDelegateImpl>(http.urlSettings), exceptionMapper,
        std::make_shared<ProviderRemoteMapper>(), std::make_shared<ProviderDataMapper>());
    // The repository gets the same objects the fixture holds, so a test can write through `local`
    // or call `siteAuditRemote` directly and meet the same state.
    repository = qorsdk::makeSiteAuditRepository(http.deviceProvider, nullptr, local, siteAuditRemote, workOrderRemote,
                                                 providersRemote, std::make_shared<SiteAuditSendLocks>());
}

// Rows are saved from the top down, each naming its parent: area "1-a" names audit 1, and list
// "1-l" names area "1-a".
void SiteAuditCheckItemsTest::saveAudit() {
    AuditInfoLocalParams audit;
    audit.auditInfoId = 1;
    audit.userId = 7;
    audit.templateId = 3;
    audit.templateName = "Store walk";
    audit.locationId = 40;
    audit.locationName = "Main street";
    audit.startDate = "2024-05-01T08:00:00";
    audit.timeZone = "UTC";
    run(local->saveAuditInfo(audit));
    run(local->saveAuditAreaInfo({AuditAreaInfoLocalParams{"1-a", 1, 11, "Area", 1}}));
    run(local->saveAuditCheckListInfo({AuditCheckListInfoLocalParams{"1-l", "1-a", "List", 1, false, false, 21}}));
}

// The id doubles as the item's name. A score of -1 is how the item is stored while it is
// untouched.
void SiteAuditCheckItemsTest::saveItem(const std::string& checkItemId, std::vector<std::int32_t> range,
                                       std::vector<std::int32_t> existedWorkOrderIds) {
    AuditCheckItemInfoLocalParams item;
    item.checkItemId = checkItemId;
    item.auditCheckListId = "1-l";
    item.name = checkItemId;
    item.date = "2024-05-01";
    item.ratingSystem = 1;
    item.score = -1;
    item.range = std::move(range);
    item.existedWorkOrderIds = std::move(existedWorkOrderIds);
    run(local->saveAuditCheckItemInfo({item}));
}

// Reads the row from the database itself, past the repository. The item must have been saved
// before.
AuditCheckItemLocal SiteAuditCheckItemsTest::storedItem(const std::string& checkItemId) const {
    return db->queries<AuditCheckItemQueries>().getById(checkItemId).executeAsOne();
}

// The handler owns its copy of `body`, so it can answer repeated requests after this call has
// returned. A later call for the same method and path takes the place of the earlier answer.
void SiteAuditCheckItemsTest::answer(const std::string& method, const std::string& path, std::string body, int status) {
    http.server.route(method, path, [body = std::move(body), status](const RecordedRequest&) {
        return ScriptedReply::json(body, status);
    });
}

std::vector<std::string> SiteAuditCheckItemsTest::targets() const {
    std::vector<std::string> out;
    for (const RecordedRequest& r : http.server.requests()) out.push_back(r.target);
    return out;
}

}  // namespace qorsdk::test
