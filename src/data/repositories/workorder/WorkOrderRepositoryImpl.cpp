// The work-order repository: its collaborators, the cached reference lists, notes,
// validation statuses, assets, activities and status lists.
#include "data/repositories/workorder/WorkOrderRepositoryImpl.h"
#include "data/mapper/MapAll.h"

#include <algorithm>
#include <utility>

#include "qorsdk/api/exceptions/WorkOrderException.h"

namespace qorsdk {

namespace {

// Recipients have no injected mapper, so this function does the conversion. Designated
// initialisers must keep the declaration order of SdkNoteRecipient's fields, and a field left out
// here takes its default value.
SdkNoteRecipient recipientOf(const NoteRecipientData& data) {
    return SdkNoteRecipient{.id = data.id, .userName = data.userName, .email = data.email, .recipientType = data.recipientType};
}

}  // namespace

// Each pointer is moved into its member, so the parameters are empty afterwards. The list follows
// the order in which the header declares the members, which is the order C++ initialises them in
// whatever is written here. The methods dereference the collaborators directly, so the caller must
// pass real objects.
WorkOrderRepositoryImpl::WorkOrderRepositoryImpl(
    std::shared_ptr<WorkOrderLocalDataSource> localDataSource, std::shared_ptr<WorkOrderRemoteDataSource> remoteDataSource,
    std::shared_ptr<CategoriesRepository> categoriesRepository, std::shared_ptr<ProvidersRepository> providersRepository,
    std::shared_ptr<LocationsRepository> locationsRepository, std::shared_ptr<AssetRemoteDataSource> assetRemoteDataSource,
    std::shared_ptr<const TradeMapper> tradeMapper, std::shared_ptr<const PriorityMapper> priorityMapper,
    std::shared_ptr<const WorkOrderMapper> workOrderMapper, std::shared_ptr<const NotesMapper> notesMapper,
    std::shared_ptr<const ValidationStatusMapper> validationStatusMapper,
    std::shared_ptr<const WorkOrderActivityMapper> workOrderActivityMapper,
    std::shared_ptr<const WorkOrdersParamsMapper> workOrdersParamsMapper, std::shared_ptr<const FeedbackMapper> feedbackMapper,
    std::shared_ptr<const WorkOrderLocationMapper> workOrderLocationMapper,
    std::shared_ptr<const WorkOrderAssetMapper> workOrderAssetMapper,
    std::shared_ptr<const WorkOrderStatusMapper> workOrderStatusMapper,
    std::shared_ptr<GlobalCacheProvider> globalCacheProvider)
    : localDataSource_(std::move(localDataSource)),
      remoteDataSource_(std::move(remoteDataSource)),
      categoriesRepository_(std::move(categoriesRepository)),
      providersRepository_(std::move(providersRepository)),
      locationsRepository_(std::move(locationsRepository)),
      assetRemoteDataSource_(std::move(assetRemoteDataSource)),
      tradeMapper_(std::move(tradeMapper)),
      priorityMapper_(std::move(priorityMapper)),
      workOrderMapper_(std::move(workOrderMapper)),
      notesMapper_(std::move(notesMapper)),
      validationStatusMapper_(std::move(validationStatusMapper)),
      workOrderActivityMapper_(std::move(workOrderActivityMapper)),
      workOrdersParamsMapper_(std::move(workOrdersParamsMapper)),
      feedbackMapper_(std::move(feedbackMapper)),
      workOrderLocationMapper_(std::move(workOrderLocationMapper)),
      workOrderAssetMapper_(std::move(workOrderAssetMapper)),
      workOrderStatusMapper_(std::move(workOrderStatusMapper)),
      globalCacheProvider_(std::move(globalCacheProvider)) {}

// Reference lists: the stored list when there is one; else the service's, stored and returned
// as it came. An empty answer stores nothing, so the next call asks again; a failed fetch
// stores nothing either.

Task<LinkedMap<std::int32_t, std::string>> WorkOrderRepositoryImpl::getWeatherTypes() {
    // Nothing joins overlapping calls here: two that both find the list empty can each ask the
    // service and each save the answer.
    LinkedMap<std::int32_t, std::string> stored = co_await localDataSource_->getWeatherTypes();
    if (!stored.empty()) co_return stored;
    LinkedMap<std::int32_t, std::string> fetched = co_await remoteDataSource_->getWeatherTypes();
    // The save is awaited before the answer goes out, so an error in saving fails the call even
    // though the list has arrived.
    if (!fetched.empty()) co_await localDataSource_->saveWeatherType(fetched);
    co_return fetched;
}

// Searches the list that getWeatherTypes returns, so with a filled store the service is not asked
// about an unknown id: if 1 and 2 are stored, asking for 7 throws without a fetch.
Task<std::pair<std::int32_t, std::string>> WorkOrderRepositoryImpl::getWeatherTypeById(std::int32_t id) {
    const LinkedMap<std::int32_t, std::string> weatherTypes = co_await getWeatherTypes();
    const std::string* name = weatherTypes.find(id);
    if (name == nullptr) std::rethrow_exception(WorkOrderException::WorkOrderUnknownWeatherTypeId::shared());
    // The name points into the local map, so it is copied into the pair before that map goes away
    // with this frame.
    co_return std::pair<std::int32_t, std::string>(id, *name);
}

Task<std::vector<SdkTrade>> WorkOrderRepositoryImpl::getTrades() {
    std::vector<TradeData> stored = co_await localDataSource_->getTrades();
    // The store holds TradeData, not the public type, so the mapping runs on every call, for
    // stored and fetched lists alike.
    if (!stored.empty()) co_return mapAll(stored, *tradeMapper_);
    std::vector<TradeData> fetched = co_await remoteDataSource_->getTrades();
    if (!fetched.empty()) co_await localDataSource_->saveTrades(fetched);
    co_return mapAll(fetched, *tradeMapper_);
}

Task<SdkTrade> WorkOrderRepositoryImpl::getTradeById(std::int32_t id) {
    const std::vector<SdkTrade> trades = co_await getTrades();
    // The first match wins if an id occurs twice. The result is a copy, since the list belongs to
    // this frame.
    const auto it = std::find_if(trades.begin(), trades.end(), [id](const SdkTrade& t) { return t.id == id; });
    if (it == trades.end()) std::rethrow_exception(WorkOrderException::WorkOrderUnknownTradeId::shared());
    co_return *it;
}

Task<std::vector<SdkPriority>> WorkOrderRepositoryImpl::getPriorities(std::int32_t subscriberId) {
    // The subscriber matters only for the fetch: stored priorities are returned whoever they
    // belong to.
    std::vector<PriorityData> stored = co_await localDataSource_->getPriorities();
    if (!stored.empty()) co_return mapAll(stored, *priorityMapper_);
    std::vector<PriorityData> fetched = co_await remoteDataSource_->getPriorities(subscriberId);
    // The unmapped records are saved, so a later call that finds them goes through the same mapper
    // as this one.
    if (!fetched.empty()) co_await localDataSource_->savePriorities(fetched);
    co_return mapAll(fetched, *priorityMapper_);
}

// The subscriber id counts only when the store is empty and getPriorities has to fetch. With a
// stored list the priority is looked for there, and one that is absent throws the unknown-id
// exception instead of causing a new fetch.
Task<SdkPriority> WorkOrderRepositoryImpl::getPriorityById(std::int32_t subscriberId, std::int32_t priorityId) {
    const std::vector<SdkPriority> priorities = co_await getPriorities(subscriberId);
    const auto it = std::find_if(priorities.begin(), priorities.end(),
                                 [priorityId](const SdkPriority& p) { return p.id == priorityId; });
    if (it == priorities.end()) std::rethrow_exception(WorkOrderException::WorkOrderUnknownPriorityId::shared());
    co_return *it;
}

// Notes go straight to the service.

Task<std::vector<SdkNote>> WorkOrderRepositoryImpl::getNotes(std::int32_t workOrderId, std::optional<bool> isPinned) {
    // An unset isPinned is handed on unset, which keeps it distinct from false.
    const std::vector<notes::NoteData> notes = co_await remoteDataSource_->getNotes(workOrderId, isPinned);
    co_return mapAll(notes, *notesMapper_);
}

// Gives back no note and changes nothing held here; a caller that wants to see the new state calls
// getNotes again. A failure of the request reaches the awaiting caller.
Task<void> WorkOrderRepositoryImpl::pinNote(std::int32_t workOrderId, std::int32_t noteId) {
    co_await remoteDataSource_->pinNote(workOrderId, noteId);
}

Task<void> WorkOrderRepositoryImpl::unPinNote(std::int32_t workOrderId, std::int32_t noteId) {
    co_await remoteDataSource_->unPinNote(workOrderId, noteId);
}

// Yields at most one note however many ids are passed: the first in the service's answer, or
// nullopt when the answer is empty. With ids 4 and 5 and two notes in the answer, the second note
// is dropped. fetchDetails passes a single id.
Task<std::optional<SdkNote>> WorkOrderRepositoryImpl::getLastNote(std::vector<std::int32_t> workOrderIds) {
    const std::vector<notes::NoteData> notes = co_await remoteDataSource_->getLastNote(std::move(workOrderIds));
    // Calling front() on an empty vector is undefined, so this test has to come before it.
    if (notes.empty()) co_return std::nullopt;
    co_return notesMapper_->map(notes.front());
}

Task<std::vector<SdkNoteRecipient>> WorkOrderRepositoryImpl::getNoteRecipients(std::int32_t workOrderId,
                                                                               SdkNoteVisibility noteVisibility) {
    const std::vector<NoteRecipientData> recipients = co_await remoteDataSource_->getNoteRecipients(workOrderId, noteVisibility);
    std::vector<SdkNoteRecipient> out;
    out.reserve(recipients.size());
    for (const NoteRecipientData& r : recipients) out.push_back(recipientOf(r));
    co_return out;
}

Task<void> WorkOrderRepositoryImpl::updateWorkOrderNote(UpdateNoteParams params) {
    co_await remoteDataSource_->updateNote(std::move(params));
}

Task<std::int32_t> WorkOrderRepositoryImpl::postWorkOrderNote(PostNoteParams params) {
    co_return co_await remoteDataSource_->postNote(std::move(params));
}

// Serves both the details, with one id, and the filtered list, with a page's ids. The statuses are
// not paired with the ids here, so a caller must not match them by position.
Task<std::vector<ValidationStatus>> WorkOrderRepositoryImpl::getValidationStatuses(std::vector<std::int32_t> workOrderIds) {
    const std::vector<ValidationStatusData> statuses = co_await remoteDataSource_->getValidationStatuses(std::move(workOrderIds));
    co_return mapAll(statuses, *validationStatusMapper_);
}

Task<std::vector<SdkWorkOrderAsset>> WorkOrderRepositoryImpl::getAssetsByWorkOrderId(std::int32_t workOrderId,
                                                                                     std::int32_t pageSize,
                                                                                     std::int32_t pageNumber) {
    // The asset search takes a list of record ids, so the one work order is wrapped in a vector
    // that is then moved into the call.
    std::vector<std::int32_t> recordIds{workOrderId};
    // The service's total is not used: the list is what the page holds.
    const AssetsData page = co_await assetRemoteDataSource_->getFilteredAsset(std::move(recordIds), std::string(), pageSize,
                                                                              pageNumber);
    co_return mapAll(page.assets, *workOrderAssetMapper_);
}

Task<std::vector<SdkWorkOrderActivity>> WorkOrderRepositoryImpl::getWorkOrderActivities(std::int32_t workOrderId) {
    const std::vector<WorkOrderActivityData> activities = co_await remoteDataSource_->getWorkOrderActivities(workOrderId);
    co_return mapAll(activities, *workOrderActivityMapper_);
}

// The caller makes the request and passes its task by value, so this frame owns the task until the
// records have arrived. The three status methods below differ only in that request and share this
// one mapping.
Task<std::vector<SdkWorkOrderStatus>> WorkOrderRepositoryImpl::mapStatuses(Task<std::vector<WorkOrderStatusData>> statuses) {
    // Awaiting takes the task as an rvalue; it must not be awaited a second time.
    const std::vector<WorkOrderStatusData> data = co_await std::move(statuses);
    co_return mapAll(data, *workOrderStatusMapper_);
}

Task<std::vector<SdkWorkOrderStatus>> WorkOrderRepositoryImpl::getWorkOrderStatuses() {
    co_return co_await mapStatuses(remoteDataSource_->getWorkOrderStatuses());
}

Task<std::vector<SdkWorkOrderStatus>> WorkOrderRepositoryImpl::getWorkOrderStatusList(std::int32_t workOrderId,
                                                                                      std::optional<std::int32_t> tradeId) {
    // An unset trade id is passed on as unset; nothing here fills it in from the work order.
    co_return co_await mapStatuses(remoteDataSource_->getWorkOrderStatusList(workOrderId, tradeId));
}

Task<std::vector<SdkWorkOrderStatus>> WorkOrderRepositoryImpl::getWorkOrderStatusListByTrade(std::int32_t tradeId) {
    co_return co_await mapStatuses(remoteDataSource_->getWorkOrderStatusListByTrade(tradeId));
}

}  // namespace qorsdk
