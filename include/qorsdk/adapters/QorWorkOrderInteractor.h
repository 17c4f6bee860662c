#pragma once
// The host's facade of the work-order feature: work orders, their notes, assets, activities and
// statuses, and the reference lists of the work-order screens. The providers offered for a
// trade are reached through the feature object itself (QorSdk::provideWorkOrder).
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "qorsdk/adapters/QorFacade.h"
#include "qorsdk/api/QorWorkOrder.h"

namespace qorsdk {

/// Nobody signed in: every callback receives UserFeatureException::AuthorizedUserOnlyException.
class QorWorkOrderInteractor final : public QorFacade<QorWorkOrder> {
public:
    using QorFacade::QorFacade;

    /// Weather-type id to name.
    void getWeatherTypes(QoCallback<LinkedMap<std::int32_t, std::string>> callback);
    void getWeatherTypeById(std::int32_t id, QoCallback<std::pair<std::int32_t, std::string>> callback);
    void getTrades(QoCallback<std::vector<SdkTrade>> callback);
    void getTradeById(std::int32_t id, QoCallback<SdkTrade> callback);
    /// Provider id to name.
    void getProviders(QoCallback<LinkedMap<std::int32_t, std::string>> callback);
    void getProviderById(std::int32_t id, QoCallback<std::pair<std::int32_t, std::string>> callback);
    /// Category id to name: the categories loaded so far.
    void getCategories(QoCallback<LinkedMap<std::int32_t, std::string>> callback);
    void getCategoryById(std::int32_t id, QoCallback<std::pair<std::int32_t, std::string>> callback);
    void getPriorities(QoCallback<std::vector<SdkPriority>> callback);
    void getPriorityById(std::int32_t id, QoCallback<SdkPriority> callback);
    void getWorkOrderById(std::int32_t workOrderId, QoCallback<SdkWorkOrder> callback);
    /// `orderBy` absent: the service's order.
    void getFilteredWorkOrders(WorkOrdersFilters filters, std::optional<std::string> orderBy,
                               QoCallback<std::vector<SdkWorkOrderShort>> callback);
    void getAssetsByWorkOrderId(std::int32_t workOrderId, std::int32_t pageSize, std::int32_t pageNumber,
                                QoCallback<std::vector<SdkWorkOrderAsset>> callback);
    void getWorkOrderActivities(std::int32_t workOrderId, QoCallback<std::vector<SdkWorkOrderActivity>> callback);
    /// `isPinned` absent: all notes.
    void getWorkOrderNotes(std::int32_t workOrderId, std::optional<bool> isPinned,
                           QoCallback<std::vector<SdkNote>> callback);
    void pinWorkOrderNote(std::int32_t workOrderId, std::int32_t noteId, QoCallback<Unit> callback);
    void unPinWorkOrderNote(std::int32_t workOrderId, std::int32_t noteId, QoCallback<Unit> callback);
    /// A success without value when the work orders have no note.
    void getWorkOrderLastNote(std::vector<std::int32_t> workOrderIds, QoCallback<SdkNote> callback);
    void getWorkOrderNoteRecipients(std::int32_t workOrderId, SdkNoteVisibility noteVisibility,
                                    QoCallback<std::vector<SdkNoteRecipient>> callback);
    void updateWorkOrderNote(UpdateNoteParams params, QoCallback<Unit> callback);
    /// The id of the posted note.
    void postWorkOrderNote(PostNoteParams params, QoCallback<std::int32_t> callback);
    void getWorkOrderStatuses(QoCallback<std::vector<SdkWorkOrderStatus>> callback);
    /// `tradeId` absent: the statuses of every trade.
    void getWorkOrderStatusList(std::int32_t workOrderId, std::optional<std::int32_t> tradeId,
                                QoCallback<std::vector<SdkWorkOrderStatus>> callback);
    void getWorkOrderStatusListByTrade(std::int32_t tradeId, QoCallback<std::vector<SdkWorkOrderStatus>> callback);
};

}  // namespace qorsdk
