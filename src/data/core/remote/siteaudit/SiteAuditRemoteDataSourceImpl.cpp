// The reads of the site-audit remote data source: audit trees, statistic items, templates and
// audit lists.
#include "data/core/remote/siteaudit/SiteAuditRemoteDataSourceImpl.h"

#include "data/core/remote/RemoteCall.h"
#include "data/core/remote/models/siteaudit/AuditCheckListTemplatesRemote.h"
#include "data/core/remote/models/siteaudit/StatisticItemRemote.h"

namespace qorsdk {

using http::HttpMethod;

namespace {

// The filtered audits come in pages of this many; the caller cannot choose.
constexpr std::int32_t kFilteredAuditsPageSize = 50;

}  // namespace

// Only stores the collaborators: no address is asked for and no request is sent until a method is
// called. The initialisers follow the order in which the members are declared, which is the order
// they run in.
SiteAuditRemoteDataSourceImpl::SiteAuditRemoteDataSourceImpl(
    std::shared_ptr<const SiteAuditProviderDelegate> siteAuditProviderDelegate, std::shared_ptr<http::HttpClient> client,
    std::shared_ptr<const HttpExceptionMapper> httpExceptionMapper,
    std::shared_ptr<const AuditInfoRemoteMapper> auditInfoRemoteMapper,
    std::shared_ptr<const AuditCheckItemTemplatesRemoteMapper> auditCheckItemTemplatesRemoteMapper,
    std::shared_ptr<const AuditInfoTemplatesRemoteMapper> auditInfoTemplatesRemoteMapper,
    std::shared_ptr<const CompletedAuditInfoRemoteMapper> completedAuditInfoRemoteMapper,
    std::shared_ptr<const FilteredAuditInfoRemoteMapper> filteredAuditInfoRemoteMapper,
    std::shared_ptr<const StatisticItemRemoteMapper> statisticItemRemoteMapper,
    std::shared_ptr<const AuditAttachmentRemoteMapper> auditAttachmentRemoteMapper)
    : siteAuditProviderDelegate_(std::move(siteAuditProviderDelegate)),
      client_(std::move(client)),
      httpExceptionMapper_(std::move(httpExceptionMapper)),
      auditInfoRemoteMapper_(std::move(auditInfoRemoteMapper)),
      auditCheckItemTemplatesRemoteMapper_(std::move(auditCheckItemTemplatesRemoteMapper)),
      auditInfoTemplatesRemoteMapper_(std::move(auditInfoTemplatesRemoteMapper)),
      completedAuditInfoRemoteMapper_(std::move(completedAuditInfoRemoteMapper)),
      filteredAuditInfoRemoteMapper_(std::move(filteredAuditInfoRemoteMapper)),
      statisticItemRemoteMapper_(std::move(statisticItemRemoteMapper)),
      auditAttachmentRemoteMapper_(std::move(auditAttachmentRemoteMapper)) {}

// Shared by the open and the completed audit, which differ only in address and planning flag. The
// id is passed in by the caller and handed to the mapper beside the answer, so the tree carries
// the id that was asked for.
Task<AuditInfoRootData> SiteAuditRemoteDataSourceImpl::auditTree(std::string url, std::int32_t serverId,
                                                                 std::optional<std::string> date, bool isSitePlanningStatus) {
    RemoteRequest request{.method = HttpMethod::Get, .url = std::move(url)};
    const auto answer = co_await receiveMapped<remote::AuditInfoRootRemote>(client_, httpExceptionMapper_, std::move(request));
    // Runs after the wait and reads a member, so the data source has to outlive the task. The
    // mapping is also outside receiveMapped, so an exception from it does not go through the
    // failure mapper.
    co_return auditInfoRemoteMapper_->map(serverId, answer, date, isSitePlanningStatus);
}

// Asks for a tree by location and template instead of by audit id. It needs query values, which
// auditTree does not take, and so builds its own request. The date is not sent to the service; it
// is held in the coroutine for the mapper.
Task<AuditInfoRootData> SiteAuditRemoteDataSourceImpl::getAuditInfo(std::int32_t locationId, std::int32_t templateId,
                                                                    std::string checkItemCreatedDate) {
    RemoteRequest request{.method = HttpMethod::Get,
                          .url = siteAuditProviderDelegate_->provideAuditInfo(),
                          .query = {{"locationId", std::to_string(locationId)}, {"templateId", std::to_string(templateId)}}};
    const auto answer = co_await receiveMapped<remote::AuditInfoRootRemote>(client_, httpExceptionMapper_, std::move(request));
    // No audit id was part of the request, so 0 is passed in its place. This is the one tree read
    // that gives the mapper a date, and it fixes the planning flag to false.
    co_return auditInfoRemoteMapper_->map(0, answer, checkItemCreatedDate, false);
}

// Audit 42 is read from the open-audit address followed by "/42". There is no date to pass on, and
// the planning flag is fixed to true for an open audit.
Task<AuditInfoRootData> SiteAuditRemoteDataSourceImpl::getOpenAuditById(std::int32_t auditId) {
    std::string url = siteAuditProviderDelegate_->provideOpenAuditById() + "/" + std::to_string(auditId);
    co_return co_await auditTree(std::move(url), auditId, std::nullopt, true);
}

// Same path as getOpenAuditById but with the completed-audit address, and here the caller decides
// the planning flag.
Task<AuditInfoRootData> SiteAuditRemoteDataSourceImpl::getCompletedAuditById(std::int32_t auditId, bool isSitePlanningStatus) {
    std::string url = siteAuditProviderDelegate_->provideCompletedAuditById() + "/" + std::to_string(auditId);
    co_return co_await auditTree(std::move(url), auditId, std::nullopt, isSitePlanningStatus);
}

// The id is part of the path and not a query value: item 5 is read from the statistics address
// followed by "/5".
Task<StatisticItemData> SiteAuditRemoteDataSourceImpl::getStatisticItemById(std::int32_t statisticItemId) {
    RemoteRequest request{.method = HttpMethod::Get,
                          .url = siteAuditProviderDelegate_->provideStatisticsItems() + "/" + std::to_string(statisticItemId)};
    const auto answer = co_await receiveMapped<remote::StatisticItemRemote>(client_, httpExceptionMapper_, std::move(request));
    co_return statisticItemRemoteMapper_->map(answer);
}

Task<std::vector<AuditInfoTemplateTypeData>> SiteAuditRemoteDataSourceImpl::getAuditInfoTemplates(std::int32_t locationId) {
    // The location sits in the middle of the path. Location 7 gives the templates address followed
    // by "/7/siteaudit/templatetypes/", with the closing slash included.
    RemoteRequest request{.method = HttpMethod::Get,
                          .url = siteAuditProviderDelegate_->provideAuditInfoTemplates() + "/" + std::to_string(locationId) +
                                 "/siteaudit/templatetypes/"};
    const auto answer =
        co_await receiveMapped<remote::AuditInfoTemplatesRemote>(client_, httpExceptionMapper_, std::move(request));
    co_return auditInfoTemplatesRemoteMapper_->map(answer);
}

Task<std::vector<AuditCheckListTemplateData>> SiteAuditRemoteDataSourceImpl::getAuditCheckListTemplates(std::int32_t templateId) {
    RemoteRequest request{.method = HttpMethod::Get,
                          .url = siteAuditProviderDelegate_->provideAuditCheckListTemplates(),
                          .query = {{"templateId", std::to_string(templateId)}}};
    const auto answer = co_await receiveMapped<std::vector<remote::AuditCheckListTemplatesRemote>>(client_, httpExceptionMapper_,
                                                                                                  std::move(request));
    std::vector<AuditCheckListTemplateData> templates;
    templates.reserve(answer.size());
    // Copied member by member without a mapper. The entries keep the order of the answer;
    // `sortOrder` is carried along but not applied, so a caller who needs that order has to sort.
    for (const auto& item : answer) templates.push_back({.id = item.id, .name = item.name, .sortOrder = item.sortOrder});
    co_return templates;
}

Task<std::vector<AuditCheckItemTemplateData>> SiteAuditRemoteDataSourceImpl::getAuditCheckItemTemplates(
    std::int32_t templateId, std::optional<std::int32_t> checkListTemplateId) {
    RemoteRequest request{.method = HttpMethod::Get,
                          .url = siteAuditProviderDelegate_->provideAuditCheckItemTemplates(),
                          .query = {{"templateId", std::to_string(templateId)}}};
    // Without a check list the parameter is left out altogether, which differs from sending an
    // empty or zero value. An id of 0 that is present is sent.
    if (checkListTemplateId) request.query.emplace_back("checkListTemplateId", std::to_string(*checkListTemplateId));
    const auto answer = co_await receiveMapped<std::vector<remote::AuditCheckItemTemplatesRemote>>(client_, httpExceptionMapper_,
                                                                                                  std::move(request));
    // The filter is used twice: in the request above and here, where the mapper receives it even
    // when it is absent.
    co_return auditCheckItemTemplatesRemoteMapper_->map(answer, checkListTemplateId);
}

// Returns one page per call and keeps no position between calls, so the caller has to count the
// pages. Neither the status nor the page index is checked or shifted before it is sent.
Task<std::vector<CompletedSiteAuditData>> SiteAuditRemoteDataSourceImpl::getFilteredAudits(std::optional<std::string> searchValue,
                                                                                           std::int32_t status,
                                                                                           std::int32_t pageIndex) {
    RemoteRequest request{.method = HttpMethod::Get, .url = siteAuditProviderDelegate_->provideFilteredAuditInfo()};
    // An empty search text is treated like an absent one, so clearing a search field gives the
    // unfiltered list. The text is moved out here and must not be read further down.
    if (searchValue && !searchValue->empty()) request.query.emplace_back("searchValue", std::move(*searchValue));
    request.query.emplace_back("status", std::to_string(status));
    request.query.emplace_back("pageIndex", std::to_string(pageIndex));
    // With the search "roof", status 1 and page 2 the query holds searchValue=roof, status=1,
    // pageIndex=2 and pageSize=50, in this order. A caller can therefore expect at most 50 audits
    // to be asked for at a time.
    request.query.emplace_back("pageSize", std::to_string(kFilteredAuditsPageSize));
    const auto answer =
        co_await receiveMapped<remote::FilteredAuditInfoRemote>(client_, httpExceptionMapper_, std::move(request));
    co_return filteredAuditInfoRemoteMapper_->map(answer);
}

// The period goes out as given and no date is compared here. In contrast to getFilteredAudits the
// request names no page, so the whole answer is mapped in one go.
Task<std::vector<CompletedSiteAuditData>> SiteAuditRemoteDataSourceImpl::getCompletedAuditInfo(std::int32_t daysPeriod) {
    RemoteRequest request{.method = HttpMethod::Get,
                          .url = siteAuditProviderDelegate_->provideCompletedAuditInfo(),
                          .query = {{"daysPeriod", std::to_string(daysPeriod)}}};
    const auto answer =
        co_await receiveMapped<remote::CompletedAuditInfoRemote>(client_, httpExceptionMapper_, std::move(request));
    co_return completedAuditInfoRemoteMapper_->map(answer);
}

}  // namespace qorsdk
