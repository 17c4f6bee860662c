// The operations of the work-order remote data source that serve raising work orders:
// creation, the attachment upload and listing, the service-request information and the
// weather types.
#include "data/core/remote/RemoteCall.h"
#include "data/core/remote/models/createworkorder/CreateWorkOrderRemote.h"
#include "data/core/remote/models/reference/WeatherTypeRemote.h"
#include "data/core/remote/models/servicerequestinfo/ServiceRequestInfoRemote.h"
#include "data/core/remote/workorder/AttachmentUploadForm.h"
#include "data/core/remote/workorder/WorkOrderRemoteDataSourceImpl.h"

namespace qorsdk {

using http::HttpMethod;

namespace {

// The upload's own limits, for the request, the connection and every pause of the socket.
constexpr std::chrono::milliseconds kUploadTimeout{300000};

}  // namespace

Task<CreateWorkOrderData> WorkOrderRemoteDataSourceImpl::createWorkOrder(remote::CreateWorkOrderParamsRemote params) {
    RemoteRequest request{.method = HttpMethod::Post,
                          .url = urlProvider_->provideWorkOrders(),
                          .json = true,
                          .body = http::jsonBody(params)};
    const auto answer =
        co_await receiveMapped<remote::CreateWorkOrderRemote>(client_, httpExceptionMapper_, std::move(request));
    // A warning does not make the call fail: it is returned beside the id, and is empty when the
    // answer has none.
    co_return CreateWorkOrderData{.id = answer.id, .warning = answer.warning.value_or("")};
}

// Reports failures as a failed Result instead of throwing, except for a cancellation, which still
// leaves as an exception. The answer is decoded and mapped inside the try block, so an unreadable
// answer also becomes a failed Result.
Task<Result<std::vector<WorkOrderAttachmentData>>> WorkOrderRemoteDataSourceImpl::uploadWorkOrderAttachment(
    CommonAttachmentData attachment) {
    using Outcome = Result<std::vector<WorkOrderAttachmentData>>;
    // Carries the exception out of the handler, so that the choice between rethrowing and
    // returning is made after the catch block has ended.
    std::exception_ptr failure;
    try {
        // No work order id is passed in, and the path always ends in "/-1/attachments". The form
        // is composed within the try block, so a refused file name or MIME type goes through the
        // failure mapper too. Each of the three timeouts is 300000 ms, which is five minutes.
        RemoteRequest request{.method = HttpMethod::Post,
                              .url = urlProvider_->provideWorkOrders() + "/" + std::to_string(-1) + "/attachments",
                              .body = attachmentUploadForm(attachment),
                              .timeouts = http::Timeouts{kUploadTimeout, kUploadTimeout, kUploadTimeout}};
        // sendRemote is used instead of receiveMapped, so what is caught below is not mapped yet
        // and gets mapped once, at the end.
        const http::HttpResponse answer = co_await sendRemote(client_, std::move(request));
        co_return Outcome::success(workOrderAttachmentRemoteMapper_->map(http::bodyAs<remote::WorkOrderAttachmentRemote>(answer)));
    } catch (...) {
        failure = std::current_exception();
    }
    // A cancellation must not turn into an ordinary failed Result, or the caller would carry on as
    // if the upload had merely failed.
    if (isCancellation(failure)) std::rethrow_exception(failure);
    co_return Outcome::failure(httpExceptionMapper_->map(failure));
}

Task<std::vector<WorkOrderAttachmentInfoData>> WorkOrderRemoteDataSourceImpl::getWorkOrderAttachmentsInfo(
    std::int32_t workOrderId) {
    // The id is put in parentheses here and not after a slash: 17 gives an address ending in
    // "(17)/attachments".
    RemoteRequest request{.method = HttpMethod::Get,
                          .url = urlProvider_->provideWorkOrder() + "(" + std::to_string(workOrderId) + ")/attachments"};
    const auto answer =
        co_await receiveMapped<remote::WorkOrderAttachmentInfoRemote>(client_, httpExceptionMapper_, std::move(request));
    co_return workOrderAttachmentRemoteMapper_->map(answer);
}

// Wraps getWorkOrderAttachmentsInfo for callers that want a Result. Request, decoding and mapping
// stay in the throwing form, so a change there applies to both.
Task<Result<std::vector<WorkOrderAttachmentInfoData>>> WorkOrderRemoteDataSourceImpl::getWorkOrderAttachmentsInfoResult(
    std::int32_t workOrderId) {
    using Outcome = Result<std::vector<WorkOrderAttachmentInfoData>>;
    std::exception_ptr failure;
    try {
        co_return Outcome::success(co_await getWorkOrderAttachmentsInfo(workOrderId));
    } catch (...) {
        failure = std::current_exception();
    }
    // Already mapped by the throwing form.
    if (isCancellation(failure)) std::rethrow_exception(failure);
    // The exception goes in as caught; calling the failure mapper here would map it a second time.
    co_return Outcome::failure(failure);
}

// The texts are sent as given, even when empty; only `setupId` can be left out of the query.
Task<ServiceRequestInfoData> WorkOrderRemoteDataSourceImpl::getServiceRequestInfo(
    std::int32_t locationId, std::string areaName, std::string problemType, std::string equipmentType,
    std::string problemCode, std::string callDate, std::optional<std::int32_t> setupId) {
    RemoteRequest request{.method = HttpMethod::Get,
                          .url = urlProvider_->provideWorkOrderServiceRequestInfo(),
                          .query = {{"locationId", std::to_string(locationId)},
                                    {"areaName", std::move(areaName)},
                                    {"problemType", std::move(problemType)},
                                    {"equipmentType", std::move(equipmentType)},
                                    {"problemCode", std::move(problemCode)},
                                    {"callDate", std::move(callDate)}}};
    // Tests for presence and not for the value, so a setup id of 0 is sent as well.
    if (setupId) request.query.emplace_back("setupId", std::to_string(*setupId));
    const auto answer =
        co_await receiveMapped<remote::ServiceRequestInfoRemote>(client_, httpExceptionMapper_, std::move(request));
    co_return serviceRequestInfoDataMapper_->map(answer);
}

Task<LinkedMap<std::int32_t, std::string>> WorkOrderRemoteDataSourceImpl::getWeatherTypes() {
    RemoteRequest request{.method = HttpMethod::Get, .url = urlProvider_->provideWeatherTypes()};
    const auto answer =
        co_await receiveMapped<std::vector<remote::WeatherTypeRemote>>(client_, httpExceptionMapper_, std::move(request));
    LinkedMap<std::int32_t, std::string> names;
    // A weather type without a name still gets its entry, with an empty text, so its id is not
    // lost. The entries are put in the order of the answer.
    for (const auto& item : answer) names.put(item.id, item.name.value_or(""));
    co_return names;
}

}  // namespace qorsdk
