/*
 * Declares the object through which work orders, their notes, statuses, attachments and related
 * lists are read from and sent to the server, each operation as a coroutine task. The note
 * operations show the path a call takes: urlProvider_ gives the base address, the request goes out
 * through client_ together with httpExceptionMapper_, and a mapper turns the records read from the
 * answer into data records for the caller. Beside these fixed collaborators the object keeps
 * changing state, the spare room of the last list page, which recycleWorkOrders and
 * releaseAnswerBuffers serve.
 */
#pragma once
#include <cstdint>
#include <memory>

#include "data/core/providers/WorkOrderUrlProviderDelegate.h"
#include "data/core/remote/errors/HttpExceptionMapper.h"
#include "data/core/remote/mapper/notes/WorkOrderNotesRemoteMapper.h"
#include "data/core/remote/mapper/servicerequestinfo/ServiceRequestInfoDataMapper.h"
#include "data/core/remote/mapper/siteaudit/WorkOrderAttachmentRemoteMapper.h"
#include "data/core/remote/mapper/workorder/FeedbackRemoteMapper.h"
#include "data/core/remote/mapper/workorder/PriorityRemoteMapper.h"
#include "data/core/remote/mapper/workorder/TradeRemoteMapper.h"
#include "data/core/remote/mapper/workorder/ValidationStatusRemoteMapper.h"
#include "data/core/remote/mapper/workorder/WorkOrderActivityRemoteMapper.h"
#include "data/core/remote/mapper/workorder/WorkOrderLocationRemoteMapper.h"
#include "data/core/remote/mapper/workorder/WorkOrderRemoteMapper.h"
#include "data/core/remote/mapper/workorder/WorkOrderStatusRemoteMapper.h"
#include "data/datasources/remote/workorder/WorkOrderRemoteDataSource.h"
#include "qorsdk/http/HttpClient.h"

namespace qorsdk {

/// The work-order remote data source over the shared HTTP client. Holds nothing but its
/// collaborators; each call reads the address anew and sends one request.
class WorkOrderRemoteDataSourceImpl final : public WorkOrderRemoteDataSource {
public:
    // The note operations dereference the URL provider and the notes mapper without testing them,
    // so the pointers must not be null. Everything but the client is taken as pointer to const, so
    // calls can share the mappers without changing them.
    WorkOrderRemoteDataSourceImpl(std::shared_ptr<http::HttpClient> client,
                                  std::shared_ptr<const HttpExceptionMapper> httpExceptionMapper,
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
                                  std::shared_ptr<const WorkOrderLocationRemoteMapper> workOrderLocationRemoteMapper);

    // Parameters come by value here and in the operations below because a coroutine keeps its
    // by-value parameters in its own frame. A reference could dangle once the task is suspended
    // and the caller's argument is gone.
    Task<CreateWorkOrderData> createWorkOrder(remote::CreateWorkOrderParamsRemote params) override;
    Task<std::string> getCurrencyAlphabeticCode(std::int32_t currencyId) override;
    Task<std::vector<FeedbackData>> getFeedbacksByWorkOrderIds(std::vector<std::int32_t> workOrderIds) override;
    // The two page numbers share one optional, so they are given together or not at all; a call
    // with just one of them cannot be written.
    Task<std::vector<WorkOrderData>> getFilteredWorkOrders(std::optional<std::pair<std::int32_t, std::int32_t>> page,
                                                           remote::WorkOrdersRemoteParams params,
                                                           std::optional<std::string> orderBy) override;
    // Takes many work orders in one request, with the ids in the body, where getNotes asks for a
    // single work order by its path.
    Task<std::vector<notes::NoteData>> getLastNote(std::vector<std::int32_t> workOrderIds) override;
    Task<std::vector<WorkOrderLocationData>> getLocationsForWorkOrders(std::vector<std::int32_t> locationIds) override;
    Task<std::vector<NoteRecipientData>> getNoteRecipients(std::int32_t workOrderId, SdkNoteVisibility visibility) override;
    // The optional flag has three states: true and false are each sent as a filter, and no value
    // sends no filter at all.
    Task<std::vector<notes::NoteData>> getNotes(std::int32_t workOrderId, std::optional<bool> pinned) override;
    Task<std::vector<PriorityData>> getPriorities(std::int32_t subscriberId) override;
    // Five texts of the same type stand side by side, so two swapped arguments still compile;
    // check the order at the call against this declaration.
    Task<ServiceRequestInfoData> getServiceRequestInfo(std::int32_t locationId, std::string areaName, std::string problemType,
                                                       std::string equipmentType, std::string problemCode,
                                                       std::string callDate, std::optional<std::int32_t> setupId) override;
    Task<std::vector<TradeData>> getTrades() override;
    Task<std::vector<ValidationStatusData>> getValidationStatuses(std::vector<std::int32_t> workOrderIds) override;
    Task<LinkedMap<std::int32_t, std::string>> getWeatherTypes() override;
    Task<std::vector<WorkOrderActivityData>> getWorkOrderActivities(std::int32_t workOrderId) override;
    Task<std::vector<WorkOrderAttachmentInfoData>> getWorkOrderAttachmentsInfo(std::int32_t workOrderId) override;
    // Gives the attachment list inside a Result, which the caller has to open before using it. The
    // sibling above hands out the bare vector and so has no place in its value for a failure.
    Task<Result<std::vector<WorkOrderAttachmentInfoData>>> getWorkOrderAttachmentsInfoResult(std::int32_t workOrderId) override;
    Task<WorkOrderData> getWorkOrderById(std::int32_t workOrderId) override;
    // Needs a work order and can narrow by trade; the next method takes a trade alone. Both first
    // parameters are plain 32-bit ids, so the compiler does not notice a mix-up of the two.
    Task<std::vector<WorkOrderStatusData>> getWorkOrderStatusList(std::int32_t workOrderId,
                                                                  std::optional<std::int32_t> tradeId) override;
    Task<std::vector<WorkOrderStatusData>> getWorkOrderStatusListByTrade(std::int32_t tradeId) override;
    Task<std::vector<WorkOrderStatusData>> getWorkOrderStatuses() override;
    Task<void> pinNote(std::int32_t workOrderId, std::int32_t noteId) override;
    // The number returned is the id the server's answer gives for the posted note, which pinNote,
    // unPinNote and updateNote take as the note id.
    Task<std::int32_t> postNote(PostNoteParams params) override;
    Task<void> unPinNote(std::int32_t workOrderId, std::int32_t noteId) override;
    Task<void> updateNote(UpdateNoteParams params) override;
    Task<Result<std::vector<WorkOrderAttachmentData>>> uploadWorkOrderAttachment(CommonAttachmentData attachment) override;
    // Move the list in rather than copying it: a moved vector keeps its buffer, while a copy has a
    // new one and cannot be recognised as the list that was lent. Being noexcept, it can be called
    // from cleanup code.
    void recycleWorkOrders(std::vector<WorkOrderData> used) noexcept override;
    void releaseAnswerBuffers() noexcept override;

private:
    /// One of the three status lists, from the given address, of the trade when one is given.
    Task<std::vector<WorkOrderStatusData>> statuses(std::string url, std::optional<std::int32_t> tradeId) const;

    // The one collaborator held without const, since sending goes through it. It is shared, so
    // other owners may use the same client.
    std::shared_ptr<http::HttpClient> client_;
    // Goes along with each note request, so that HTTP failures of all of them are translated in
    // one place.
    std::shared_ptr<const HttpExceptionMapper> httpExceptionMapper_;
    // Asked for the base address inside each note operation, not once at construction. Paths are
    // joined on with a leading slash, so the base must not end in one or the address gets two.
    std::shared_ptr<const WorkOrderUrlProviderDelegate> urlProvider_;
    std::shared_ptr<const WorkOrderAttachmentRemoteMapper> workOrderAttachmentRemoteMapper_;
    std::shared_ptr<const ServiceRequestInfoDataMapper> serviceRequestInfoDataMapper_;
    std::shared_ptr<const WorkOrderRemoteMapper> workOrderRemoteMapper_;
    std::shared_ptr<const TradeRemoteMapper> tradeRemoteMapper_;
    std::shared_ptr<const PriorityRemoteMapper> priorityRemoteMapper_;
    // Used for both getNotes and getLastNote, so a change in it shows in both lists.
    std::shared_ptr<const WorkOrderNotesRemoteMapper> workOrderNotesRemoteMapper_;
    std::shared_ptr<const ValidationStatusRemoteMapper> validationStatusRemoteMapper_;
    std::shared_ptr<const WorkOrderActivityRemoteMapper> workOrderActivityRemoteMapper_;
    std::shared_ptr<const WorkOrderStatusRemoteMapper> workOrderStatusRemoteMapper_;
    std::shared_ptr<const FeedbackRemoteMapper> feedbackRemoteMapper_;
    std::shared_ptr<const WorkOrderLocationRemoteMapper> workOrderLocationRemoteMapper_;
    // The room of the last list page's work orders as read and as data records, which the next
    // page is read and mapped in: for a page of a thousand, blocks of about a megabyte each. What
    // comes back from before the last `releaseAnswerBuffers` is not kept: the generation counts
    // the releases, and only the list handed out last since then is taken back.
    std::vector<remote::WorkOrderRemote> spareWorkOrders_;
    // A vector keeps its capacity when it is cleared, which is why whole vectors are held here
    // rather than single records.
    std::vector<WorkOrderData> spareDataRecords_;
    // Tells lists from before and after a release apart. A list lent at generation 4 that comes
    // back after one release, at generation 5, is too old to keep.
    std::uint64_t generation_ = 0;
    // Not owned: the records belong to whoever holds the list, and null means none is lent. The
    // address serves to recognise the buffer; the records behind it may already be destroyed, so
    // do not read through it.
    const WorkOrderData* lentDataRecords_ = nullptr;
};

}  // namespace qorsdk
