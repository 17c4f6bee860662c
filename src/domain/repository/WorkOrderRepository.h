#pragma once
// Every work-order datum the work-order feature reads or changes: a work order's details and
// the filtered list, notes, assets, activities, statuses, asset-validation statuses, and the
// weather-type, trade and priority lists, which are kept on the device once fetched.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "qorsdk/api/workorder/SdkPriority.h"
#include "qorsdk/api/workorder/SdkTrade.h"
#include "qorsdk/api/workorder/SdkWorkOrder.h"
#include "qorsdk/api/workorder/SdkWorkOrderActivity.h"
#include "qorsdk/api/workorder/SdkWorkOrderAsset.h"
#include "qorsdk/api/workorder/SdkWorkOrderShort.h"
#include "qorsdk/api/workorder/SdkWorkOrderStatus.h"
#include "qorsdk/api/workorder/ValidationStatus.h"
#include "qorsdk/api/workorder/WorkOrdersFilters.h"
#include "qorsdk/api/workorder/notes/SdkNote.h"
#include "qorsdk/api/workorder/notes/SdkNoteRecipient.h"
#include "qorsdk/api/workorder/notes/SdkNoteVisibility.h"
#include "qorsdk/api/workorder/params/PostNoteParams.h"
#include "qorsdk/api/workorder/params/UpdateNoteParams.h"
#include "qorsdk/core/LinkedMap.h"
#include "qorsdk/core/Task.h"

namespace qorsdk {

/// Every operation raises its failure unchanged; lists keep the service's order.
class WorkOrderRepository {
public:
    virtual ~WorkOrderRepository() = default;

    /// Page `pageNumber` (from 0) of `pageSize` assets of the work order.
    virtual Task<std::vector<SdkWorkOrderAsset>> getAssetsByWorkOrderId(std::int32_t workOrderId, std::int32_t pageSize,
                                                                        std::int32_t pageNumber) = 0;
    /// One page of the work orders that match `filters`, each with its location, provider
    /// name, validation status and feedback; `orderBy` goes to the service unchanged.
    virtual Task<std::vector<SdkWorkOrderShort>> getFilteredWorkOrders(WorkOrdersFilters filters,
                                                                       std::optional<std::string> orderBy) = 0;
    /// The first of the latest notes of the work orders; none when there is none.
    virtual Task<std::optional<SdkNote>> getLastNote(std::vector<std::int32_t> workOrderIds) = 0;
    virtual Task<std::vector<SdkNoteRecipient>> getNoteRecipients(std::int32_t workOrderId,
                                                                  SdkNoteVisibility noteVisibility) = 0;
    /// All notes of the work order, or only the pinned or the unpinned ones.
    virtual Task<std::vector<SdkNote>> getNotes(std::int32_t workOrderId, std::optional<bool> isPinned) = 0;
    /// The stored priorities, whatever their subscriber; when none are stored, those of
    /// `subscriberId` from the service, stored unless the answer is empty.
    virtual Task<std::vector<SdkPriority>> getPriorities(std::int32_t subscriberId) = 0;
    /// Raises WorkOrderException::WorkOrderUnknownPriorityId when `getPriorities` has no such id.
    virtual Task<SdkPriority> getPriorityById(std::int32_t subscriberId, std::int32_t priorityId) = 0;
    /// Raises WorkOrderException::WorkOrderUnknownTradeId when `getTrades` has no such id.
    virtual Task<SdkTrade> getTradeById(std::int32_t id) = 0;
    /// The stored trades; when none are stored, the service's, stored unless the answer is empty.
    virtual Task<std::vector<SdkTrade>> getTrades() = 0;
    virtual Task<std::vector<ValidationStatus>> getValidationStatuses(std::vector<std::int32_t> workOrderIds) = 0;
    /// (id, name); raises WorkOrderException::WorkOrderUnknownWeatherTypeId when
    /// `getWeatherTypes` has no such id.
    virtual Task<std::pair<std::int32_t, std::string>> getWeatherTypeById(std::int32_t id) = 0;
    /// The stored weather types; when none are stored, the service's, stored unless the answer
    /// is empty.
    virtual Task<LinkedMap<std::int32_t, std::string>> getWeatherTypes() = 0;
    /// The work order's activities; none for a work order the service does not know.
    virtual Task<std::vector<SdkWorkOrderActivity>> getWorkOrderActivities(std::int32_t workOrderId) = 0;
    /// The work order with all its details; the weather types are read only when
    /// `weatherTypeEnabled`.
    virtual Task<SdkWorkOrder> getWorkOrderById(std::int32_t workOrderId, bool weatherTypeEnabled) = 0;
    /// The statuses the work order can take, for one trade when `tradeId` is given.
    virtual Task<std::vector<SdkWorkOrderStatus>> getWorkOrderStatusList(std::int32_t workOrderId,
                                                                         std::optional<std::int32_t> tradeId) = 0;
    /// The statuses of a trade, no work order involved.
    virtual Task<std::vector<SdkWorkOrderStatus>> getWorkOrderStatusListByTrade(std::int32_t tradeId) = 0;
    /// Every status.
    virtual Task<std::vector<SdkWorkOrderStatus>> getWorkOrderStatuses() = 0;
    virtual Task<void> pinNote(std::int32_t workOrderId, std::int32_t noteId) = 0;
    /// Posts a new note and returns its id.
    virtual Task<std::int32_t> postWorkOrderNote(PostNoteParams params) = 0;
    virtual Task<void> unPinNote(std::int32_t workOrderId, std::int32_t noteId) = 0;
    virtual Task<void> updateWorkOrderNote(UpdateNoteParams params) = 0;
};

}  // namespace qorsdk
