/*
 * Builds a site-audit repository on top of a scripted server, so that tests drive the whole path
 * from request to local store. The constructor signs in, installs the reply handler, creates the
 * data sources and finally joins them into the repository. Replies registered through answer go
 * into a table shared with the server's handler and guarded by one mutex; a path without a reply
 * gets 404. On destruction the gates still in the table are opened so that held replies can
 * finish.
 */
#include "siteaudit-downloads/SiteAuditRepositoryFixture.h"

#include <map>
#include <mutex>
#include <utility>

#include "data/core/remote/auth/RefreshTokenRemoteDataSourceImpl.h"
#include "di/components/features/SiteAuditDataModule.h"
#include "providers/ExceptionsProviderImpl.h"

namespace qorsdk::test {

// The replies by path; the server calls the handler on its own thread.
struct SiteAuditRepositoryFixture::Routes {
    struct Route {
        std::string body;
        int status = 200;
        // May be null, which the destructor allows for; answer stores whatever gate it is given.
        std::shared_ptr<AnswerGate> gate;
    };
    // Guards byPath, which the test changes through answer while the handler may be reading it.
    std::mutex mutex;
    std::map<std::string, Route> byPath;
};

SiteAuditRepositoryFixture::SiteAuditRepositoryFixture() : routes_(std::make_shared<Routes>()) {
    stack.useServerAsBase();
    stack.signIn();
    // Captures a copy of the shared pointer and not this, so the table lives as long as the
    // handler does. The handler is in place before a test registers anything, because it looks the
    // path up anew for each request.
    stack.server.fallback([routes = routes_](const RecordedRequest& request) {
        std::lock_guard lock(routes->mutex);
        const auto it = routes->byPath.find(request.path);
        if (it == routes->byPath.end()) return ScriptedReply::json("", 404);
        // The body is copied out and the route stays in the table, so repeated requests for one
        // path get the same reply.
        ScriptedReply reply = ScriptedReply::json(it->second.body, it->second.status);
        // The gate is only attached here; the handler then returns and releases the mutex, so a
        // held reply does not block answer or other requests.
        reply.heldBy = it->second.gate;
        return reply;
    });

    // Created before the remote sources and the token repository, which all receive this same
    // mapper.
    exceptionMapper =
        std::make_shared<HttpExceptionMapper>(stack.errorCodeMapper, std::make_shared<ExceptionsProviderImpl>());
    local = std::make_shared<SiteAuditLocalDataSourceImpl>(
        db, AuditInfoLocalMapper{}, AuditCheckItemLocalMapper{}, AuditCheckItemTemplateLocalMapper{},
        CheckItemCommentLocalMapper{}, CommentAttachmentLocalMapper{}, WorkOrderLocalMapper{});
    // One instance serves both the audit mapper and the issue mapper nested in it.
    auto statistics = std::make_shared<StatisticItemsRemoteMapper>();
    remote = std::make_shared<SiteAuditRemoteDataSourceImpl>(
        std::make_shared<SiteAuditProviderDelegateImpl>(stack.urlSettings), stack.client, exceptionMapper,
        std::make_shared<AuditInfoRemoteMapper>(std::make_shared<SiteAuditIssueRemoteMapper>(statistics), statistics),
        std::make_shared<AuditCheckItemTemplatesRemoteMapper>(),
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
    providersRemote = std::make_shared<ProvidersRemoteDataSourceImpl>(
        stack.client, std::make_shared<ProvidersUrlProviderDelegateImpl>(stack.urlSettings), exceptionMapper,
        std::make_shared<ProviderRemoteMapper>(), std::make_shared<ProviderDataMapper>());
    tokenRepository = std::make_shared<TokenRepositoryImpl>(
        stack.authSettings,
        std::make_shared<RefreshTokenRemoteDataSourceImpl>(stack.urlProvider, stack.client, exceptionMapper,
                                                           stack.deviceProvider),
        std::make_shared<UserTokenLocalMapper>(stack.authSettings));

    // Has to come last: it takes the pointers assigned above, and any that were not yet set would
    // be passed on as null.
    repository = qorsdk::makeSiteAuditRepository(stack.deviceProvider, tokenRepository, local, remote, workOrderRemote,
                                                 providersRemote, sendLocks);
}

SiteAuditRepositoryFixture::~SiteAuditRepositoryFixture() {
    // Let every held answer go, so that no connection waits while the server stops.
    std::lock_guard lock(routes_->mutex);
    for (auto& [path, route] : routes_->byPath)
        if (route.gate) route.gate->open();
}

void SiteAuditRepositoryFixture::answer(const std::string& path, std::string body, int status,
                                        std::shared_ptr<AnswerGate> gate) {
    std::lock_guard lock(routes_->mutex);
    // Replaces an earlier reply for the same path, including its gate. The destructor then no
    // longer knows the old gate, so a test that swaps a held reply has to open that gate itself.
    routes_->byPath[path] = Routes::Route{std::move(body), status, std::move(gate)};
}

}  // namespace qorsdk::test
