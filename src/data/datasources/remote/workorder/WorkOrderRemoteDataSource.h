#pragma once
// The HTTP access of the work-order feature: every operation sends exactly one request and
// hands back data records. A failed exchange raises the network layer's error (see
// HttpExceptionMapper), except where an operation says otherwise.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/core/remote/models/createworkorder/CreateWorkOrderParamsRemote.h"
#include "data/core/remote/models/workorder/params/WorkOrdersRemoteParams.h"
#include "data/model/notes/NoteData.h"
#include "data/model/notes/NoteRecipientData.h"
#include "data/model/siteaudit/CommonAttachmentData.h"
#include "data/model/siteaudit/workorder/WorkOrderAttachmentData.h"
#include "data/model/siteaudit/workorder/WorkOrderAttachmentInfoData.h"
#include "data/model/servicerequestinfo/ServiceRequestInfoData.h"
#include "data/model/workorder/PriorityData.h"
#include "data/model/workorder/TradeData.h"
#include "data/model/workorder/ValidationStatusData.h"
#include "data/model/workorder/WorkOrderActivityData.h"
#include "data/model/workorder/WorkOrderData.h"
#include "data/model/workorder/WorkOrderLocationData.h"
#include "data/model/workorder/WorkOrderStatusData.h"
#include "qorsdk/api/siteaudit/CreateWorkOrderData.h"
#include "qorsdk/api/workorder/FeedbackData.h"
#include "qorsdk/api/workorder/notes/SdkNoteVisibility.h"
#include "qorsdk/api/workorder/params/PostNoteParams.h"
#include "qorsdk/api/workorder/params/UpdateNoteParams.h"
#include "qorsdk/core/LinkedMap.h"
#include "qorsdk/core/Result.h"
#include "qorsdk/core/Task.h"

namespace qorsdk {

class WorkOrderRemoteDataSource {
public:
    virtual ~WorkOrderRemoteDataSource() = default;

    /// Creates a work order from the body, sent unchanged.
    virtual Task<CreateWorkOrderData> createWorkOrder(remote::CreateWorkOrderParamsRemote params) = 0;
    /// The currency's alphabetic code; "" when the answer has none.
    virtual Task<std::string> getCurrencyAlphabeticCode(std::int32_t currencyId) = 0;
    virtual Task<std::vector<FeedbackData>> getFeedbacksByWorkOrderIds(std::vector<std::int32_t> workOrderIds) = 0;
    /// One page of the work orders that match the filter body; `page` is (page number, page
    /// size), `orderBy` the sort text. Absent values are not sent.
    virtual Task<std::vector<WorkOrderData>> getFilteredWorkOrders(std::optional<std::pair<std::int32_t, std::int32_t>> page,
                                                                   remote::WorkOrdersRemoteParams params,
                                                                   std::optional<std::string> orderBy) = 0;
    /// The latest notes of the work orders, as many as the answer holds.
    virtual Task<std::vector<notes::NoteData>> getLastNote(std::vector<std::int32_t> workOrderIds) = 0;
    virtual Task<std::vector<WorkOrderLocationData>> getLocationsForWorkOrders(std::vector<std::int32_t> locationIds) = 0;
    /// Who may receive a note of the work order with the given visibility.
    virtual Task<std::vector<NoteRecipientData>> getNoteRecipients(std::int32_t workOrderId,
                                                                   SdkNoteVisibility visibility) = 0;
    /// The work order's notes, all of them or only the pinned or the unpinned ones.
    virtual Task<std::vector<notes::NoteData>> getNotes(std::int32_t workOrderId, std::optional<bool> pinned) = 0;
    virtual Task<std::vector<PriorityData>> getPriorities(std::int32_t subscriberId) = 0;
    /// What a client needs to raise a work order for an issue at a location. The five texts are
    /// always sent, an empty one as an empty value; the setup id only when given.
    virtual Task<ServiceRequestInfoData> getServiceRequestInfo(std::int32_t locationId, std::string areaName,
                                                               std::string problemType, std::string equipmentType,
                                                               std::string problemCode, std::string callDate,
                                                               std::optional<std::int32_t> setupId) = 0;
    virtual Task<std::vector<TradeData>> getTrades() = 0;
    virtual Task<std::vector<ValidationStatusData>> getValidationStatuses(std::vector<std::int32_t> workOrderIds) = 0;
    /// Weather-type id to name, in the order the ids first appear in the answer; a later entry
    /// with the same id replaces the name in place.
    virtual Task<LinkedMap<std::int32_t, std::string>> getWeatherTypes() = 0;
    /// The work order's activities; a work order the service does not know (404) has none.
    virtual Task<std::vector<WorkOrderActivityData>> getWorkOrderActivities(std::int32_t workOrderId) = 0;
    virtual Task<std::vector<WorkOrderAttachmentInfoData>> getWorkOrderAttachmentsInfo(std::int32_t workOrderId) = 0;
    /// As getWorkOrderAttachmentsInfo, with a failure returned as a failed result (already
    /// mapped). Cancellation is raised.
    virtual Task<Result<std::vector<WorkOrderAttachmentInfoData>>> getWorkOrderAttachmentsInfoResult(
        std::int32_t workOrderId) = 0;
    virtual Task<WorkOrderData> getWorkOrderById(std::int32_t workOrderId) = 0;
    /// The statuses a work order can take, for one trade when `tradeId` is given.
    virtual Task<std::vector<WorkOrderStatusData>> getWorkOrderStatusList(std::int32_t workOrderId,
                                                                          std::optional<std::int32_t> tradeId) = 0;
    virtual Task<std::vector<WorkOrderStatusData>> getWorkOrderStatusListByTrade(std::int32_t tradeId) = 0;
    virtual Task<std::vector<WorkOrderStatusData>> getWorkOrderStatuses() = 0;
    virtual Task<void> pinNote(std::int32_t workOrderId, std::int32_t noteId) = 0;
    /// Posts a new note and returns its id.
    virtual Task<std::int32_t> postNote(PostNoteParams params) = 0;
    virtual Task<void> unPinNote(std::int32_t workOrderId, std::int32_t noteId) = 0;
    virtual Task<void> updateNote(UpdateNoteParams params) = 0;
    /// Uploads one file; a failure, a refused file name or MIME type included, is returned as
    /// a failed result (mapped). Cancellation is raised.
    virtual Task<Result<std::vector<WorkOrderAttachmentData>>> uploadWorkOrderAttachment(CommonAttachmentData attachment) = 0;
    /// Gives back a list `getFilteredWorkOrders` returned, once its records were used (moved from
    /// or not): the next list is built in its room. By default it is freed.
    virtual void recycleWorkOrders(std::vector<WorkOrderData> used) noexcept { (void)used; }
    /// Frees what the source keeps from one answer to the next to build the next one in (a
    /// sign-out: nothing of one account's answers stays in it).
    virtual void releaseAnswerBuffers() noexcept {}
};

}  // namespace qorsdk
