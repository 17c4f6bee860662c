/*
 * Gives the host access to work orders, their notes, assets and statuses, and to the reference
 * lists around them such as trades, providers and priorities. Every method has the same course: a
 * copy of feature_ and the arguments go into a closure, and wrapResult takes it with scope_ and
 * the callback. Calls do not depend on each other and leave nothing behind in the facade, so it
 * sets no order between them; a caller that needs one has to start the second call from the first
 * one's callback.
 */
#include "qorsdk/adapters/QorWorkOrderInteractor.h"

#include "qorsdk/core/Wrappers.h"

namespace qorsdk {

void QorWorkOrderInteractor::getWeatherTypes(QoCallback<LinkedMap<std::int32_t, std::string>> callback) {
    wrapResult(scope_, std::move(callback), [feature = feature_] { return feature->getWeatherTypes(); });
}

void QorWorkOrderInteractor::getWeatherTypeById(std::int32_t id,
                                                QoCallback<std::pair<std::int32_t, std::string>> callback) {
    // The whole list comes as a map, a single entry as a pair of id and name. The lookup by id is
    // a feature operation of its own; the facade does not search the list, and what an unknown id
    // leads to is decided by the feature.
    wrapResult(scope_, std::move(callback), [feature = feature_, id] { return feature->getWeatherTypeById(id); });
}

void QorWorkOrderInteractor::getTrades(QoCallback<std::vector<SdkTrade>> callback) {
    wrapResult(scope_, std::move(callback), [feature = feature_] { return feature->getTrades(); });
}

void QorWorkOrderInteractor::getTradeById(std::int32_t id, QoCallback<SdkTrade> callback) {
    // Trades have a type of their own, SdkTrade, for both the list and the single entry, unlike
    // weather types, providers and categories with their id and name pairs.
    wrapResult(scope_, std::move(callback), [feature = feature_, id] { return feature->getTradeById(id); });
}

void QorWorkOrderInteractor::getProviders(QoCallback<LinkedMap<std::int32_t, std::string>> callback) {
    wrapResult(scope_, std::move(callback), [feature = feature_] { return feature->getProviders(); });
}

void QorWorkOrderInteractor::getProviderById(std::int32_t id,
                                             QoCallback<std::pair<std::int32_t, std::string>> callback) {
    wrapResult(scope_, std::move(callback), [feature = feature_, id] { return feature->getProviderById(id); });
}

void QorWorkOrderInteractor::getCategories(QoCallback<LinkedMap<std::int32_t, std::string>> callback) {
    wrapResult(scope_, std::move(callback), [feature = feature_] { return feature->getCategories(); });
}

void QorWorkOrderInteractor::getCategoryById(std::int32_t id,
                                             QoCallback<std::pair<std::int32_t, std::string>> callback) {
    wrapResult(scope_, std::move(callback), [feature = feature_, id] { return feature->getCategoryById(id); });
}

void QorWorkOrderInteractor::getPriorities(QoCallback<std::vector<SdkPriority>> callback) {
    // The priorities come as a vector, so the order in which the feature lists them is kept.
    wrapResult(scope_, std::move(callback), [feature = feature_] { return feature->getPriorities(); });
}

void QorWorkOrderInteractor::getPriorityById(std::int32_t id, QoCallback<SdkPriority> callback) {
    wrapResult(scope_, std::move(callback), [feature = feature_, id] { return feature->getPriorityById(id); });
}

void QorWorkOrderInteractor::getWorkOrderById(std::int32_t workOrderId, QoCallback<SdkWorkOrder> callback) {
    wrapResult(scope_, std::move(callback),
               [feature = feature_, workOrderId] { return feature->getWorkOrderById(workOrderId); });
}

void QorWorkOrderInteractor::getFilteredWorkOrders(WorkOrdersFilters filters, std::optional<std::string> orderBy,
                                                   QoCallback<std::vector<SdkWorkOrderShort>> callback) {
    // Filters and sort order are both moved into the closure. An empty orderBy is passed on as
    // empty and is not replaced by a default order here.
    wrapResult(scope_, std::move(callback),
               [feature = feature_, filters = std::move(filters), orderBy = std::move(orderBy)] {
                   return feature->getFilteredWorkOrders(filters, orderBy);
               });
}

void QorWorkOrderInteractor::getAssetsByWorkOrderId(std::int32_t workOrderId, std::int32_t pageSize,
                                                    std::int32_t pageNumber,
                                                    QoCallback<std::vector<SdkWorkOrderAsset>> callback) {
    // The page size comes before the page number, the reverse of getLocationsPage in the locations
    // facade. For work order 41, (41, 20, 3) means 20 assets a page and page number 3; swapping
    // the two would compile and ask for something else.
    wrapResult(scope_, std::move(callback), [feature = feature_, workOrderId, pageSize, pageNumber] {
        return feature->getAssetsByWorkOrderId(workOrderId, pageSize, pageNumber);
    });
}

void QorWorkOrderInteractor::getWorkOrderActivities(std::int32_t workOrderId,
                                                    QoCallback<std::vector<SdkWorkOrderActivity>> callback) {
    wrapResult(scope_, std::move(callback),
               [feature = feature_, workOrderId] { return feature->getWorkOrderActivities(workOrderId); });
}

void QorWorkOrderInteractor::getWorkOrderNotes(std::int32_t workOrderId, std::optional<bool> isPinned,
                                               QoCallback<std::vector<SdkNote>> callback) {
    // isPinned has three states, and the optional must reach the feature as it is: true, false and
    // empty are different requests, and turning empty into false would lose one of them.
    wrapResult(scope_, std::move(callback),
               [feature = feature_, workOrderId, isPinned] { return feature->getWorkOrderNotes(workOrderId, isPinned); });
}

void QorWorkOrderInteractor::pinWorkOrderNote(std::int32_t workOrderId, std::int32_t noteId, QoCallback<Unit> callback) {
    // The work order id comes first and the note id second. Both are int32, so a swapped pair
    // would address another note without any compile error; the same holds for unPinWorkOrderNote.
    wrapResult(scope_, std::move(callback),
               [feature = feature_, workOrderId, noteId] { return feature->pinWorkOrderNote(workOrderId, noteId); });
}

void QorWorkOrderInteractor::unPinWorkOrderNote(std::int32_t workOrderId, std::int32_t noteId,
                                                QoCallback<Unit> callback) {
    wrapResult(scope_, std::move(callback),
               [feature = feature_, workOrderId, noteId] { return feature->unPinWorkOrderNote(workOrderId, noteId); });
}

void QorWorkOrderInteractor::getWorkOrderLastNote(std::vector<std::int32_t> workOrderIds, QoCallback<SdkNote> callback) {
    // Many ids go in but a single note comes out, not one for each work order. A caller that needs
    // a note for every order has to make a call for each id.
    wrapResult(scope_, std::move(callback), [feature = feature_, workOrderIds = std::move(workOrderIds)] {
        return feature->getWorkOrderLastNote(workOrderIds);
    });
}

void QorWorkOrderInteractor::getWorkOrderNoteRecipients(std::int32_t workOrderId, SdkNoteVisibility noteVisibility,
                                                        QoCallback<std::vector<SdkNoteRecipient>> callback) {
    // The visibility is part of the request, so recipients obtained for one visibility should not
    // be reused for another.
    wrapResult(scope_, std::move(callback), [feature = feature_, workOrderId, noteVisibility] {
        return feature->getWorkOrderNoteRecipients(workOrderId, noteVisibility);
    });
}

void QorWorkOrderInteractor::updateWorkOrderNote(UpdateNoteParams params, QoCallback<Unit> callback) {
    // The parameters are moved in as one object, and the closure then holds them as const, so the
    // feature reads them without changing them.
    wrapResult(scope_, std::move(callback),
               [feature = feature_, params = std::move(params)] { return feature->updateWorkOrderNote(params); });
}

void QorWorkOrderInteractor::postWorkOrderNote(PostNoteParams params, QoCallback<std::int32_t> callback) {
    // Posting reports an int32, whereas updating a note reports only Unit; the two callbacks are
    // not interchangeable.
    wrapResult(scope_, std::move(callback),
               [feature = feature_, params = std::move(params)] { return feature->postWorkOrderNote(params); });
}

void QorWorkOrderInteractor::getWorkOrderStatuses(QoCallback<std::vector<SdkWorkOrderStatus>> callback) {
    wrapResult(scope_, std::move(callback), [feature = feature_] { return feature->getWorkOrderStatuses(); });
}

void QorWorkOrderInteractor::getWorkOrderStatusList(std::int32_t workOrderId, std::optional<std::int32_t> tradeId,
                                                    QoCallback<std::vector<SdkWorkOrderStatus>> callback) {
    // The trade is optional in this call and required in getWorkOrderStatusListByTrade, which
    // takes no work order at all. An empty tradeId is forwarded as empty, so the feature can tell
    // it from a trade with the id 0.
    wrapResult(scope_, std::move(callback), [feature = feature_, workOrderId, tradeId] {
        return feature->getWorkOrderStatusList(workOrderId, tradeId);
    });
}

void QorWorkOrderInteractor::getWorkOrderStatusListByTrade(std::int32_t tradeId,
                                                           QoCallback<std::vector<SdkWorkOrderStatus>> callback) {
    wrapResult(scope_, std::move(callback),
               [feature = feature_, tradeId] { return feature->getWorkOrderStatusListByTrade(tradeId); });
}

}  // namespace qorsdk
