// The work-order remote data source: its collaborators, the work-order reads and the
// reference lists.
#include "data/core/remote/workorder/WorkOrderRemoteDataSourceImpl.h"
#include "data/mapper/MapAll.h"

#include "data/core/remote/RemoteCall.h"
#include "data/core/remote/models/reference/CurrencyAlphabeticCodeRemote.h"
#include "data/core/remote/models/reference/FeedbacksRemote.h"
#include "data/core/remote/models/reference/PrioritiesRemote.h"
#include "data/core/remote/models/reference/TradeRemote.h"
#include "data/core/remote/models/reference/ValidationStatusRemote.h"
#include "data/core/remote/models/reference/WorkOrderActivitiesRemote.h"
#include "data/core/remote/models/reference/WorkOrderLocationsRemote.h"
#include "data/core/remote/models/reference/WorkOrderStatus.h"
#include "data/core/remote/models/workorder/WorkOrdersRemote.h"
#include "domain/exceptions/CoreException.h"

namespace qorsdk {

using http::HttpMethod;

namespace {

// The largest room of a page's work orders kept for the next page: some 14,000 work orders.
constexpr std::size_t kMaxKeptPageBytes = 16 * 1024 * 1024;

// Keeps the room of `used`, emptied, in `spare` when it has more than `spare` and is within the
// bound.
template <class T>
void keepRoom(std::vector<T>& spare, std::vector<T>&& used) noexcept {
    // Destroys the elements but keeps the capacity, so the spare list holds room and no old work
    // orders.
    used.clear();
    // Only a larger list replaces the spare: with room for 50 in `spare`, one of 100 is taken,
    // while one of 50 is left to its owner to free. The bound counts the elements' own size, not
    // the texts they point to, and it keeps one unusually large page from holding its memory for
    // good.
    if (used.capacity() > spare.capacity() && used.capacity() * sizeof(T) <= kMaxKeptPageBytes) spare = std::move(used);
}

// A client-error answer of 404, as the mapping made it.
bool isNotFound(const std::exception_ptr& mapped) {
    // An exception_ptr can only be inspected by throwing it again. `mapped` must not be null, as
    // rethrowing a null pointer is undefined.
    try {
        std::rethrow_exception(mapped);
    } catch (const CoreException::Network::Response& response) {
        return response.httpCode() == 404;
    } catch (...) {
        // Any other exception, including another kind of network failure, counts as "not a 404"
        // and is left for the caller to raise.
        return false;
    }
}

}  // namespace

// Takes over shared ownership of the collaborators. The operations dereference the URL provider
// and the mappers they use without a check, so none of those may be null.
WorkOrderRemoteDataSourceImpl::WorkOrderRemoteDataSourceImpl(
    std::shared_ptr<http::HttpClient> client, std::shared_ptr<const HttpExceptionMapper> httpExceptionMapper,
    std::shared_ptr<const WorkOrderUrlProviderDelegate> urlProvider,
    std::shared_ptr<const WorkOrderAttachmentRemoteMapper> workOrderAttachmentRemoteMapper,
    std::shared_ptr<const ServiceRequestInfoDataMapper> serviceRequestInfoDataMapper,
    std::shared_ptr<const WorkOrderRemoteMapper> workOrderRemoteMapper,
    std::shared_ptr<const TradeRemoteMapper> tradeRemoteMapper,
    std::shared_ptr<const PriorityRemoteMapper> priorityRemoteMapper,
    std::shared_ptr<const WorkOrderNotesRemoteMapper> workOrderNotesRemoteMapper,
    std::shared_ptr<const ValidationStatusRemoteMapper> validationStatusRemoteMapper,
    std::shared_ptr<const WorkOrderActivityRemoteMapper> workOrderActivityRemoteMapper,
    std::shared_ptr<const WorkOrderStatusRemoteMapper> workOrderStatusRemoteMapper,
    std::shared_ptr<const FeedbackRemoteMapper> feedbackRemoteMapper,
    std::shared_ptr<const WorkOrderLocationRemoteMapper> workOrderLocationRemoteMapper)
    : client_(std::move(client)),
      httpExceptionMapper_(std::move(httpExceptionMapper)),
      urlProvider_(std::move(urlProvider)),
      workOrderAttachmentRemoteMapper_(std::move(workOrderAttachmentRemoteMapper)),
      serviceRequestInfoDataMapper_(std::move(serviceRequestInfoDataMapper)),
      workOrderRemoteMapper_(std::move(workOrderRemoteMapper)),
      tradeRemoteMapper_(std::move(tradeRemoteMapper)),
      priorityRemoteMapper_(std::move(priorityRemoteMapper)),
      workOrderNotesRemoteMapper_(std::move(workOrderNotesRemoteMapper)),
      validationStatusRemoteMapper_(std::move(validationStatusRemoteMapper)),
      workOrderActivityRemoteMapper_(std::move(workOrderActivityRemoteMapper)),
      workOrderStatusRemoteMapper_(std::move(workOrderStatusRemoteMapper)),
      feedbackRemoteMapper_(std::move(feedbackRemoteMapper)),
      workOrderLocationRemoteMapper_(std::move(workOrderLocationRemoteMapper)) {}

Task<std::vector<TradeData>> WorkOrderRemoteDataSourceImpl::getTrades() {
    RemoteRequest request{.method = HttpMethod::Get, .url = urlProvider_->provideTrades()};
    const auto answer =
        co_await receiveMapped<std::vector<remote::TradeRemote>>(client_, httpExceptionMapper_, std::move(request));
    co_return mapAll(answer, *tradeRemoteMapper_);
}

Task<std::vector<PriorityData>> WorkOrderRemoteDataSourceImpl::getPriorities(std::int32_t subscriberId) {
    RemoteRequest request{.method = HttpMethod::Get,
                          .url = urlProvider_->providePriorities(),
                          .query = {{"subscriberId", std::to_string(subscriberId)}}};
    const auto answer = co_await receiveMapped<remote::PrioritiesRemote>(client_, httpExceptionMapper_, std::move(request));
    // The list sits in a member of the answer here, while getTrades receives a bare JSON array.
    co_return mapAll(answer.items, *priorityRemoteMapper_);
}

Task<std::vector<ValidationStatusData>> WorkOrderRemoteDataSourceImpl::getValidationStatuses(
    std::vector<std::int32_t> workOrderIds) {
    // A read sent as a POST: the ids travel in the JSON body, whereas getFeedbacksByWorkOrderIds
    // puts its ids in the query.
    RemoteRequest request{.method = HttpMethod::Post,
                          .url = urlProvider_->provideValidationStatusesForMultipleWorkOrders(),
                          .json = true,
                          .body = http::jsonBody(remote::ValidationStatusesRemoteParams{.workorderIds = std::move(workOrderIds)})};
    const auto answer = co_await receiveMapped<std::vector<remote::ValidationStatusRemote>>(client_, httpExceptionMapper_,
                                                                                            std::move(request));
    co_return mapAll(answer, *validationStatusRemoteMapper_);
}

Task<WorkOrderData> WorkOrderRemoteDataSourceImpl::getWorkOrderById(std::int32_t workOrderId) {
    RemoteRequest request{.method = HttpMethod::Get,
                          .url = urlProvider_->provideWorkOrdersV5() + "/" + std::to_string(workOrderId)};
    // Deliberately not const, unlike the answers of most other reads: the std::move below would
    // otherwise fall back to a const value and could not move the texts out.
    auto answer = co_await receiveMapped<remote::WorkOrderRemote>(client_, httpExceptionMapper_, std::move(request));
    co_return workOrderRemoteMapper_->map(std::move(answer));
}

// Reads one page of work orders while reusing two buffers between calls: one for the decoded
// answer, which goes back to `spareWorkOrders_` by itself, and one for the returned records, which
// comes back only if the caller hands the list to recycleWorkOrders. Giving the list back is
// optional; without it the next page simply allocates its own.
Task<std::vector<WorkOrderData>> WorkOrderRemoteDataSourceImpl::getFilteredWorkOrders(
    std::optional<std::pair<std::int32_t, std::int32_t>> page, remote::WorkOrdersRemoteParams params,
    std::optional<std::string> orderBy) {
    RemoteRequest request{.method = HttpMethod::Post,
                          .url = urlProvider_->provideFilteredWorkOrdersV5(),
                          .json = true,
                          .body = http::jsonBody(params)};
    // The pair is page number and page size: {2, 50} adds page=2 and pageSize=50. Without it
    // neither is sent.
    if (page) {
        request.query.emplace_back("page", std::to_string(page->first));
        request.query.emplace_back("pageSize", std::to_string(page->second));
    }
    if (orderBy) request.query.emplace_back("orderBy", *orderBy);
    // The page's work orders are read in the room of the last page's: reading sets every member
    // of the page (an absent or null one to null), so this page reads as a new one would.
    remote::WorkOrdersRemote answer;
    // Moving the buffer out leaves the member empty while the request is under way, so a second
    // call that overlaps this one starts with a list of its own instead of sharing this one. If
    // the request fails, the buffer goes away with `answer` and the next call begins without one.
    answer.items.emplace(std::move(spareWorkOrders_));
    // Noted before the wait so that a releaseAnswerBuffers call made during it can be noticed
    // afterwards.
    const std::uint64_t generation = generation_;
    co_await receiveMappedInto(client_, httpExceptionMapper_, std::move(request), &answer);
    // An answer whose list is null gives an empty page. It returns before the record buffer is
    // touched, so that buffer stays available for the next call.
    if (!answer.items) co_return std::vector<WorkOrderData>{};
    // The decoded page is not kept: its texts move into the data records, its room stays. The
    // records are built in the room of a list the caller gave back.
    std::vector<WorkOrderData> workOrders = std::move(spareDataRecords_);
    // Makes sure that no record of an earlier page is left in front of the new ones; the capacity
    // stays.
    workOrders.clear();
    // With enough recycled room this allocates nothing. It also keeps the list from moving in
    // memory while the loop fills it.
    workOrders.reserve(answer.items->size());
    // Each item is moved from and must not be read afterwards; only the storage of the list itself
    // is used again.
    for (remote::WorkOrderRemote& item : *answer.items) workOrders.push_back(workOrderRemoteMapper_->map(std::move(item)));
    // If the generation was 4 before the wait and a release has made it 5, the room is not put
    // back, since the release asked for nothing to be kept.
    if (generation == generation_) keepRoom(spareWorkOrders_, std::move(*answer.items));
    // Remembers the address of the list's storage, which stays the same when the vector is moved
    // out to the caller. Only the latest page is remembered, so an older list given back after it
    // is no longer recognised.
    lentDataRecords_ = workOrders.data();
    co_return workOrders;
}

// Accepts back the list that getFilteredWorkOrders lent last, so that the next page can be built
// in its storage. A list that does not match is simply freed when the parameter ends; that
// includes one the caller has made grow, since growing moves its storage to another address.
void WorkOrderRemoteDataSourceImpl::recycleWorkOrders(std::vector<WorkOrderData> used) noexcept {
    // The null test comes first because an empty list without storage has a null address, which
    // would otherwise equal a cleared `lentDataRecords_`.
    if (used.data() == nullptr || used.data() != lentDataRecords_) return;
    // Ends the loan, so a later list that happens to get the same address is not mistaken for this
    // one.
    lentDataRecords_ = nullptr;
    keepRoom(spareDataRecords_, std::move(used));
}

void WorkOrderRemoteDataSourceImpl::releaseAnswerBuffers() noexcept {
    // Tells page reads still waiting for their answer not to put their decoding buffer back; they
    // compare this number with the one they noted before sending.
    ++generation_;
    // A list that is with the caller at this moment is no longer recognised by recycleWorkOrders
    // and is freed instead of kept.
    lentDataRecords_ = nullptr;
    spareWorkOrders_ = {};
    spareDataRecords_ = {};
}

Task<std::vector<WorkOrderLocationData>> WorkOrderRemoteDataSourceImpl::getLocationsForWorkOrders(
    std::vector<std::int32_t> locationIds) {
    remote::WorkOrderLocationsRemoteParams body;
    // The ids are wrapped in an inner Locations object, as the body model nests them one level
    // down.
    body.locations = remote::WorkOrderLocationsRemoteParams::Locations{.locationIds = std::move(locationIds)};
    RemoteRequest request{.method = HttpMethod::Post,
                          .url = urlProvider_->provideBulkLocationsV5(),
                          .json = true,
                          .body = http::jsonBody(body)};
    const auto answer =
        co_await receiveMapped<remote::WorkOrderLocationsRemote>(client_, httpExceptionMapper_, std::move(request));
    co_return mapAll(answer.locations, *workOrderLocationRemoteMapper_);
}

Task<std::vector<WorkOrderActivityData>> WorkOrderRemoteDataSourceImpl::getWorkOrderActivities(std::int32_t workOrderId) {
    RemoteRequest request{.method = HttpMethod::Get,
                          .url = urlProvider_->provideWorkOrdersV5() + "/" + std::to_string(workOrderId) + "/workactivities"};
    // Not the shared frame: a work order the service does not know has no activities.
    std::exception_ptr mapped;
    try {
        const http::HttpResponse answer = co_await sendRemote(client_, std::move(request));
        // Decoding and mapping stay inside the try block, so a body that cannot be read is also
        // turned into a mapped exception.
        co_return mapAll(http::bodyAs<remote::WorkOrderActivitiesRemote>(answer).items, *workOrderActivityRemoteMapper_);
    } catch (...) {
        // Mapped first and judged afterwards, since isNotFound looks for the mapped response type
        // and would not recognise the raw exception.
        mapped = httpExceptionMapper_->map(std::current_exception());
    }
    // Only a 404 becomes an empty list. A 500, for example, is raised in its mapped form, so the
    // caller can tell "no activities" from a failed read.
    if (isNotFound(mapped)) co_return std::vector<WorkOrderActivityData>{};
    std::rethrow_exception(mapped);
}

Task<std::string> WorkOrderRemoteDataSourceImpl::getCurrencyAlphabeticCode(std::int32_t currencyId) {
    RemoteRequest request{.method = HttpMethod::Get,
                          .url = urlProvider_->provideCurrencies(),
                          .query = {{"currencyId", std::to_string(currencyId)}}};
    const auto answer =
        co_await receiveMapped<remote::CurrencyAlphabeticCodeRemote>(client_, httpExceptionMapper_, std::move(request));
    // An unknown code comes back as an empty text, not as an exception.
    co_return answer.alphabeticalCode.value_or("");
}

Task<std::vector<FeedbackData>> WorkOrderRemoteDataSourceImpl::getFeedbacksByWorkOrderIds(
    std::vector<std::int32_t> workOrderIds) {
    RemoteRequest request{.method = HttpMethod::Get, .url = urlProvider_->provideFeedback()};
    request.query.reserve(workOrderIds.size());
    // The parameter is repeated for each id: 5 and 8 give workOrdersIds=5 and workOrdersIds=8.
    // Duplicates are sent as they are, and an empty list sends the request without the parameter.
    for (const std::int32_t id : workOrderIds) request.query.emplace_back("workOrdersIds", std::to_string(id));
    const auto answer = co_await receiveMapped<remote::FeedbacksRemote>(client_, httpExceptionMapper_, std::move(request));
    co_return mapAll(answer.feedbacks, *feedbackRemoteMapper_);
}

Task<std::vector<WorkOrderStatusData>> WorkOrderRemoteDataSourceImpl::getWorkOrderStatuses() {
    // Without a trade id, the query is left out altogether.
    co_return co_await statuses(urlProvider_->provideWorkOrdersV5() + "/statuses", std::nullopt);
}

// Asks below the address of one work order, where the other two status reads use the general list;
// the trade is optional here.
Task<std::vector<WorkOrderStatusData>> WorkOrderRemoteDataSourceImpl::getWorkOrderStatusList(
    std::int32_t workOrderId, std::optional<std::int32_t> tradeId) {
    co_return co_await statuses(urlProvider_->provideWorkOrdersV5() + "/" + std::to_string(workOrderId) + "/statuses",
                                tradeId);
}

Task<std::vector<WorkOrderStatusData>> WorkOrderRemoteDataSourceImpl::getWorkOrderStatusListByTrade(std::int32_t tradeId) {
    // Same address as getWorkOrderStatuses, narrowed by the tradeId parameter, which is always
    // sent here because the argument is not optional.
    co_return co_await statuses(urlProvider_->provideWorkOrdersV5() + "/statuses", tradeId);
}

// The common end of the three status reads. The address is taken by value because the callers pass
// temporaries, and the coroutine needs its own copy in its frame.
Task<std::vector<WorkOrderStatusData>> WorkOrderRemoteDataSourceImpl::statuses(std::string url,
                                                                               std::optional<std::int32_t> tradeId) const {
    RemoteRequest request{.method = HttpMethod::Get, .url = std::move(url)};
    // Only an absent trade is left out; a trade id of 0 is sent like any other.
    if (tradeId) request.query.emplace_back("tradeId", std::to_string(*tradeId));
    const auto answer = co_await receiveMapped<remote::WorkOrderStatus>(client_, httpExceptionMapper_, std::move(request));
    co_return mapAll(answer.workOrderStatusRemote, *workOrderStatusRemoteMapper_);
}

}  // namespace qorsdk
