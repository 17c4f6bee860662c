/*
 * Wires the data source under test to a real curl engine, so requests travel over the loopback
 * connection. The factory given to the HTTP stack wraps each engine it builds in one that notes
 * the time limits and then forwards the request unchanged. Engine and fixture share the list of
 * limits, so a test can read it after a call.
 */
#include "WorkOrderRemoteFixture.h"

#include "providers/ExceptionsProviderImpl.h"

namespace qorsdk::test {

namespace {

class LimitRecordingEngine final : public http::HttpEngine {
public:
    LimitRecordingEngine(std::shared_ptr<http::HttpEngine> inner, std::shared_ptr<std::vector<http::Timeouts>> limits)
        : inner_(std::move(inner)), limits_(std::move(limits)) {}

    Task<http::HttpResponseData> execute(std::shared_ptr<const http::HttpRequest> request, http::Timeouts limits) override {
        // Noted before the request is handed on, so a request that fails later is still in the
        // list.
        limits_->push_back(limits);
        return inner_->execute(std::move(request), limits);
    }
    bool isPlatformEngine() const noexcept override { return inner_->isPlatformEngine(); }

private:
    std::shared_ptr<http::HttpEngine> inner_;
    std::shared_ptr<std::vector<http::Timeouts>> limits_;
};

http::HttpEngineFactory recordingFactory(std::shared_ptr<std::vector<http::Timeouts>> limits) {
    return [limits](std::vector<http::EngineConfigurationStep> steps) -> std::shared_ptr<http::HttpEngine> {
        return std::make_shared<LimitRecordingEngine>(http::curlEngineFactory()(std::move(steps)), limits);
    };
}

}  // namespace

// The stack's factory copies the limits pointer, so limits has to stay declared before stack:
// members are initialised in declaration order, and a later one would still be unset here.
WorkOrderRemoteTest::WorkOrderRemoteTest()
    : stack(false, DeviceValues{}, recordingFactory(limits)),
      exceptionMapper(std::make_shared<HttpExceptionMapper>(stack.errorCodeMapper, std::make_shared<ExceptionsProviderImpl>())) {
    stack.useServerAsBase();
    stack.signIn();
    dataSource = std::make_shared<WorkOrderRemoteDataSourceImpl>(
        stack.client, exceptionMapper, std::make_shared<WorkOrderProviderDelegateImpl>(stack.urlSettings),
        std::make_shared<WorkOrderAttachmentRemoteMapper>(), std::make_shared<ServiceRequestInfoDataMapper>(), std::make_shared<WorkOrderRemoteMapper>(),
        std::make_shared<TradeRemoteMapper>(), std::make_shared<PriorityRemoteMapper>(),
        std::make_shared<WorkOrderNotesRemoteMapper>(), std::make_shared<ValidationStatusRemoteMapper>(),
        std::make_shared<WorkOrderActivityRemoteMapper>(), std::make_shared<WorkOrderStatusRemoteMapper>(),
        std::make_shared<FeedbackRemoteMapper>(), std::make_shared<WorkOrderLocationRemoteMapper>());
}

}  // namespace qorsdk::test
