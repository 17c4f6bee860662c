/*
 * Connects a repository to an offline store and a scripted loopback server, so a test can drive a
 * whole upload and inspect both ends. The constructor prepares the HTTP stack and wires the remote
 * sources before it builds the repository on them. Tests then fill the store from the audit down
 * to its items, register the server's answers, and run the repository. Afterwards the recorded
 * requests show what was sent, and the stored work order ids show what was kept from the answers.
 */
#include "SiteAuditPostingFixture.h"

#include <algorithm>

#include "di/components/features/SiteAuditDataModule.h"
#include "providers/ExceptionsProviderImpl.h"

namespace qorsdk::test {

AuditCheckItemInfoLocalParams storedItem(const std::string& checkItemId, const std::string& checkListId,
                                         std::int32_t score) {
    AuditCheckItemInfoLocalParams item;
    item.checkItemId = checkItemId;
    item.auditCheckListId = checkListId;
    item.name = "Item " + checkItemId;
    item.date = "2024-05-14T10:00:00";
    item.ratingSystem = 1;
    item.range = {0, 1};
    item.score = score;
    return item;
}

// The description is the one part that varies, because answerWorkOrders and workOrderServerIds
// both tell orders apart by it. Two orders with the same description would get the same id.
WorkOrderTemplateData preparedWorkOrder(const std::string& description) {
    WorkOrderTemplateData w;
    w.description = description;
    w.scheduledDate = "2024-05-20";
    w.priority = "Normal";
    w.contractInfo = {1041, 6, "Plumbing"};
    w.status = {"Open", "Dispatched"};
    return w;
}

// The initializer reads stack.errorCodeMapper, so `stack` must stay declared before
// exceptionMapper in the class. The store and the send locks are created by their member
// initializers and are ready before this body runs.
SiteAuditPosting::SiteAuditPosting()
    : exceptionMapper(std::make_shared<HttpExceptionMapper>(stack.errorCodeMapper,
                                                            std::make_shared<ExceptionsProviderImpl>())) {
    stack.useServerAsBase();
    stack.signIn();
    auto statistics = std::make_shared<StatisticItemsRemoteMapper>();
    auto issues = std::make_shared<SiteAuditIssueRemoteMapper>(statistics);
    siteAuditRemote = std::make_shared<SiteAuditRemoteDataSourceImpl>(
        std::make_shared<SiteAuditProviderDelegateImpl>(stack.urlSettings), stack.client, exceptionMapper,
        std::make_shared<AuditInfoRemoteMapper>(issues, statistics), std::make_shared<AuditCheckItemTemplatesRemoteMapper>(),
        std::make_shared<AuditInfoTemplatesRemoteMapper>(std::make_shared<AuditTemplateTypeRemoteMapper>()),
        std::make_shared<CompletedAuditInfoRemoteMapper>(), std::make_shared<FilteredAuditInfoRemoteMapper>(),
        std::make_shared<StatisticItemRemoteMapper>(), std::make_shared<AuditAttachmentRemoteMapper>());
    workOrderRemote = std::make_shared<WorkOrderRemoteDataSourceImpl>(
        stack.client, exceptionMapper, std::make_shared<WorkOrderProviderDelegateImpl>(stack.urlSettings),
        std::make_shared<WorkOrderAttachmentRemoteMapper>(), std::make_shared<ServiceRequestInfoDataMapper>(),
        std::make_shared<WorkOrderRemoteMapper>(), std::make_shared<TradeRemoteMapper>(),
        std::make_shared<PriorityRemoteMapper>(), std::make_shared<WorkOrderNotesRemoteMapper>(),
        std::make_shared<ValidationStatusRemoteMapper>(), std::make_shared<WorkOrderActivityRemoteMapper>(),
        std::make_shared<WorkOrderStatusRemoteMapper>(), std::make_shared<FeedbackRemoteMapper>(),
        std::make_shared<WorkOrderLocationRemoteMapper>());
    // Has to come last: makeRepository copies the remote source pointers as they are at that
    // moment, and they would still be null earlier on.
    repository = makeRepository(sendLocks);
}

// Taking the locks as a parameter lets a test build a second repository over the same store and
// server, either sharing the fixture's sendLocks or with separate ones.
std::shared_ptr<SiteAuditRepositoryImpl> SiteAuditPosting::makeRepository(std::shared_ptr<SiteAuditSendLocks> locks) const {
    // The collaborators that posting does not use are left empty.
    return qorsdk::makeSiteAuditRepository(stack.deviceProvider, nullptr, store, siteAuditRemote, workOrderRemote,
                                           nullptr, std::move(locks));
}

void SiteAuditPosting::storeAudit(std::int64_t auditInfoId, std::int32_t serverId, bool isSendEmail) {
    AuditInfoLocalParams audit;
    audit.serverId = serverId;
    audit.auditInfoId = auditInfoId;
    audit.userId = 7;
    audit.templateId = 5;
    audit.templateName = "Store walk";
    audit.locationId = 1041;
    audit.locationName = "Harbor street";
    audit.storeId = "S-1041";
    audit.startDate = "2024-05-14T09:30:00";
    audit.timeZone = "UTC";
    audit.isSendEmail = isSendEmail;
    // The addresses are stored whatever isSendEmail says, so a test can tell a switched-off e-mail
    // from an audit without addresses.
    audit.emails = {"lead@harbor.test", "ops@harbor.test"};
    run(store->saveAuditInfo(audit));
}

void SiteAuditPosting::storeArea(std::int64_t auditInfoId, const std::string& areaId, std::int32_t serverId,
                                 const std::string& name, std::int32_t sortOrder) {
    run(store->saveAuditAreaInfo({AuditAreaInfoLocalParams{areaId, auditInfoId, serverId, name, sortOrder}}));
}

void SiteAuditPosting::storeCheckList(const std::string& areaId, const std::string& checkListId, std::int32_t serverId,
                                      const std::string& name, std::int32_t sortOrder, bool isCustom) {
    // The record is filled by position, in another order than this method's parameters: the check
    // list id comes before the area id, and the server id is last. Swapped ids would still
    // compile, since both are strings.
    run(store->saveAuditCheckListInfo(
        {AuditCheckListInfoLocalParams{checkListId, areaId, name, sortOrder, isCustom, false, serverId}}));
}

// Ids start with the audit's own id so that several audits can share one store without clashing.
// For audit 1 and count 2 this gives "1-a", "1-l", "1-i0" and "1-i1", both items rated 0.
void SiteAuditPosting::storeRatedAudit(std::int64_t auditInfoId, int count) {
    const std::string id = std::to_string(auditInfoId);
    storeAudit(auditInfoId);
    storeArea(auditInfoId, id + "-a", 11, "Area", 1);
    storeCheckList(id + "-a", id + "-l", 21, "List", 1);
    std::vector<AuditCheckItemInfoLocalParams> items;
    for (int n = 0; n < count; ++n) items.push_back(storedItem(id + "-i" + std::to_string(n), id + "-l"));
    storeItems(std::move(items));
}

std::int32_t SiteAuditPosting::prepareWorkOrder(const std::string& checkItemId, const std::string& description) {
    return run(store->saveWorkOrderTemplate(checkItemId, preparedWorkOrder(description), {}));
}

std::vector<std::pair<std::string, std::int32_t>> SiteAuditPosting::workOrderServerIds(std::int64_t auditInfoId) {
    std::vector<std::pair<std::string, std::int32_t>> ids;
    for (const WorkOrderTemplateData& w : run(store->getWorkOrdersTemplatesByAuditInfoId(auditInfoId)))
        ids.emplace_back(w.description, w.serverId);
    // Sorting by description, then by id, makes the result independent of the order in which the
    // store returns the orders.
    std::sort(ids.begin(), ids.end());
    return ids;
}

void SiteAuditPosting::answerWorkOrders(std::vector<std::pair<std::string, std::int32_t>> idsByDescription) {
    // The answers are captured by value because the handler stays registered after this call has
    // returned and its argument is gone.
    stack.server.route("POST", kWorkOrdersPath, [idsByDescription](const RecordedRequest& request) {
        // Kept when no description matches. The search text includes the closing quote, so "Leak"
        // does not match "Leaky". It is compared with the raw body, so it relies on JSON without a
        // space after the colon and on descriptions that need no escaping.
        std::int32_t id = 999;
        for (const auto& [description, value] : idsByDescription)
            if (request.body.find("\"Description\":\" / " + description + "\"") != std::string::npos) id = value;
        return ScriptedReply::json("{\"id\":" + std::to_string(id) + "}");
    });
}

void SiteAuditPosting::answerAuditsSaved() {
    auto saved = [](const RecordedRequest&) { return ScriptedReply::json(R"({"Saved":true,"Sent":"Stored"})"); };
    auto updated = [](const RecordedRequest&) { return ScriptedReply::json(R"({"IsSuccess":true})"); };
    stack.server.route("POST", kPostAuditPath, saved);
    stack.server.route("PUT", kCompletedAuditPath, updated);
    stack.server.route("POST", kOpenAuditPath,
                       [](const RecordedRequest&) { return ScriptedReply::json(R"({"Saved":true,"AuditId":77})"); });
    stack.server.route("PUT", kOpenAuditPath, updated);
}

std::vector<RecordedRequest> SiteAuditPosting::requestsTo(const std::string& path) const {
    std::vector<RecordedRequest> found;
    // requests() returns a copy, so moving the matches out of it leaves the server's own record
    // intact for later calls.
    for (RecordedRequest& request : requests())
        if (request.path == path) found.push_back(std::move(request));
    return found;
}

remote::PostAuditParamsRemote SiteAuditPosting::sentBody(const std::string& path) const {
    const auto sent = requestsTo(path);
    EXPECT_EQ(sent.size(), 1u) << path;
    // The size check above does not end the test, so this avoids reading the last element of an
    // empty list and returns a default body instead. With several requests the latest one is
    // decoded.
    if (sent.empty()) return {};
    return json::httpClientJson().decode<remote::PostAuditParamsRemote>(sent.back().body);
}

}  // namespace qorsdk::test
