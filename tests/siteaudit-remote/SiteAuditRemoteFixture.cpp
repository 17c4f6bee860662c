/*
 * Builds the data source under test from the library's own mappers and HTTP client, talking to a
 * loopback server, with two probes added. One wraps the library's exceptions provider and counts
 * connection checks; the other is an interceptor that notes each request's time limits. Both write
 * to objects the fixture also holds, so a test makes a call and then reads them.
 */
#include "SiteAuditRemoteFixture.h"

#include "providers/ExceptionsProviderImpl.h"

namespace qorsdk::test {

namespace {

class CountingExceptionsProvider final : public ExceptionsProvider {
public:
    explicit CountingExceptionsProvider(std::shared_ptr<std::atomic<int>> checks) : checks_(std::move(checks)) {}
    bool isNetworkConnectionError(const std::exception_ptr& throwable) const override {
        // Counted before the question is passed on, so the count does not depend on the answer.
        ++*checks_;
        return inner_.isNetworkConnectionError(throwable);
    }
    std::string getErrorMessage(const std::exception_ptr& throwable) const override { return inner_.getErrorMessage(throwable); }

private:
    std::shared_ptr<std::atomic<int>> checks_;
    ExceptionsProviderImpl inner_;
};

}  // namespace

// The initializer may use stack and connectionChecks because the header declares both before
// exceptionMapper, and members are initialized in declaration order.
SiteAuditRemoteTest::SiteAuditRemoteTest()
    : exceptionMapper(std::make_shared<HttpExceptionMapper>(stack.errorCodeMapper,
                                                            std::make_shared<CountingExceptionsProvider>(connectionChecks))) {
    stack.useServerAsBase();
    stack.signIn();
    // The last step before the engine: what the request goes out with.
    stack.client->interceptRequest(http::RequestPhase::Render,
                                   [limits = limits, defaults = stack.client->config().timeouts](http::HttpRequestBuilder& request) -> Task<void> {
                                       // A request without limits of its own is noted with the
                                       // client's defaults, so there is an entry either way.
                                       limits->push_back(request.timeouts.value_or(defaults));
                                       co_return;
                                   });
    auto statistics = std::make_shared<StatisticItemsRemoteMapper>();
    auto issues = std::make_shared<SiteAuditIssueRemoteMapper>(statistics);
    dataSource = std::make_shared<SiteAuditRemoteDataSourceImpl>(
        std::make_shared<SiteAuditProviderDelegateImpl>(stack.urlSettings), stack.client, exceptionMapper,
        std::make_shared<AuditInfoRemoteMapper>(issues, statistics), std::make_shared<AuditCheckItemTemplatesRemoteMapper>(),
        std::make_shared<AuditInfoTemplatesRemoteMapper>(std::make_shared<AuditTemplateTypeRemoteMapper>()),
        std::make_shared<CompletedAuditInfoRemoteMapper>(), std::make_shared<FilteredAuditInfoRemoteMapper>(),
        std::make_shared<StatisticItemRemoteMapper>(), std::make_shared<AuditAttachmentRemoteMapper>());
}

}  // namespace qorsdk::test
