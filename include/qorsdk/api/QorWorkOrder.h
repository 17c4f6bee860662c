#pragma once
// Work orders for the signed-in user: one work order with its details, the filtered list, a
// work order's assets, activities, notes and statuses, posting and changing notes, and the
// reference lists the work-order screens need (weather types, trades, providers, categories,
// priorities).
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
#include "qorsdk/api/workorder/WorkOrdersFilters.h"
#include "qorsdk/api/workorder/notes/SdkNote.h"
#include "qorsdk/api/workorder/notes/SdkNoteRecipient.h"
#include "qorsdk/api/workorder/notes/SdkNoteVisibility.h"
#include "qorsdk/api/workorder/params/PostNoteParams.h"
#include "qorsdk/api/workorder/params/UpdateNoteParams.h"
#include "qorsdk/api/workorder/servicerequestinfo/Provider.h"
#include "qorsdk/core/LinkedMap.h"
#include "qorsdk/core/Task.h"

namespace qorsdk {

/// Every operation fails with UserFeatureException::AuthorizedUserOnlyException when nobody is
/// signed in, before anything is read or sent, and raises every failure as an `SdkException`:
/// the WorkOrderException kinds for ids a reference list lacks, the network kinds for transport
/// and HTTP failures, SdkException::UnknownException for anything else. Maps go from id to name.
class QorWorkOrder {
public:
    virtual ~QorWorkOrder() = default;

    /// Page `pageNumber` (from 0) of `pageSize` assets of the work order.
    virtual Task<std::vector<SdkWorkOrderAsset>> getAssetsByWorkOrderId(std::int32_t workOrderId, std::int32_t pageSize,
                                                                        std::int32_t pageNumber) = 0;
    /// The categories loaded so far (empty before a work order's details loaded them); never
    /// asks the service.
    virtual Task<LinkedMap<std::int32_t, std::string>> getCategories() = 0;
    /// (id, name) of a loaded category.
    virtual Task<std::pair<std::int32_t, std::string>> getCategoryById(std::int32_t id) = 0;
    /// One page of the work orders matching `filters`, sorted by `orderBy` when given.
    virtual Task<std::vector<SdkWorkOrderShort>> getFilteredWorkOrders(WorkOrdersFilters filters,
                                                                       std::optional<std::string> orderBy) = 0;
    /// The priorities of the signed-in user's subscriber.
    virtual Task<std::vector<SdkPriority>> getPriorities() = 0;
    /// A priority of the signed-in user's subscriber.
    virtual Task<SdkPriority> getPriorityById(std::int32_t id) = 0;
    /// (id, name) of an assigned provider.
    virtual Task<std::pair<std::int32_t, std::string>> getProviderById(std::int32_t id) = 0;
    /// The subscriber's assigned providers.
    virtual Task<LinkedMap<std::int32_t, std::string>> getProviders() = 0;
    /// The providers offered for `trade` at the location (and the asset, when given), in the
    /// service's order.
    virtual Task<std::vector<servicerequestinfo::Provider>> getProvidersByTrade(std::int32_t locationId,
                                                                                std::string trade,
                                                                                std::optional<std::int32_t> assetId) = 0;
    virtual Task<SdkTrade> getTradeById(std::int32_t id) = 0;
    virtual Task<std::vector<SdkTrade>> getTrades() = 0;
    /// (id, name) of a weather type.
    virtual Task<std::pair<std::int32_t, std::string>> getWeatherTypeById(std::int32_t id) = 0;
    virtual Task<LinkedMap<std::int32_t, std::string>> getWeatherTypes() = 0;
    virtual Task<std::vector<SdkWorkOrderActivity>> getWorkOrderActivities(std::int32_t workOrderId) = 0;
    /// The work order with all its details; its weather event is filled when the user's
    /// weather-type switch is on.
    virtual Task<SdkWorkOrder> getWorkOrderById(std::int32_t workOrderId) = 0;
    /// The latest note of the work orders; none when they have no note.
    virtual Task<std::optional<SdkNote>> getWorkOrderLastNote(std::vector<std::int32_t> workOrderIds) = 0;
    virtual Task<std::vector<SdkNoteRecipient>> getWorkOrderNoteRecipients(std::int32_t workOrderId,
                                                                           SdkNoteVisibility noteVisibility) = 0;
    /// All notes of the work order, or only the pinned or the unpinned ones.
    virtual Task<std::vector<SdkNote>> getWorkOrderNotes(std::int32_t workOrderId, std::optional<bool> isPinned) = 0;
    /// The statuses the work order can take, for one trade when `tradeId` is given.
    virtual Task<std::vector<SdkWorkOrderStatus>> getWorkOrderStatusList(std::int32_t workOrderId,
                                                                         std::optional<std::int32_t> tradeId) = 0;
    virtual Task<std::vector<SdkWorkOrderStatus>> getWorkOrderStatusListByTrade(std::int32_t tradeId) = 0;
    virtual Task<std::vector<SdkWorkOrderStatus>> getWorkOrderStatuses() = 0;
    virtual Task<void> pinWorkOrderNote(std::int32_t workOrderId, std::int32_t noteId) = 0;
    /// Posts a new note and returns its id.
    virtual Task<std::int32_t> postWorkOrderNote(PostNoteParams params) = 0;
    virtual Task<void> unPinWorkOrderNote(std::int32_t workOrderId, std::int32_t noteId) = 0;
    virtual Task<void> updateWorkOrderNote(UpdateNoteParams params) = 0;
};

}  // namespace qorsdk
