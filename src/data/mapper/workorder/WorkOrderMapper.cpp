/*
 * Builds the two public forms of a work order, the full details and the entry of a list page, by
 * joining the work order with side data found by id or by name. The details go through `map`,
 * which resolves the category and priority names against their lists and throws when one has no
 * match. A list page goes through one template for both a copied and a consumed composite, and its
 * entries are filled by the same function that `mapShort` uses. The lookups hand out pointers into
 * the composite, so what they find is copied into the result before the composite goes away.
 */
#include "data/mapper/workorder/WorkOrderMapper.h"

#include <algorithm>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "qorsdk/core/Throwable.h"
#include "tools/TextCase.h"

namespace qorsdk {

namespace {

// Shared by the category, priority and location lookups, so the message alone does not tell which
// of them failed.
const char* const kRequiredValueWasNull = "Required value was null.";

// The first element of `items` that belongs to the work order `workOrderId`.
template <class T>
const T* firstOf(const std::vector<T>& items, std::int32_t workOrderId) {
    const auto it = std::find_if(items.begin(), items.end(), [&](const T& item) { return item.workOrderId == workOrderId; });
    // The pointer refers into `items`, so it holds only while that vector lives unchanged.
    return it == items.end() ? nullptr : &*it;
}

// The first element of `items` for each work order, by work-order id.
template <class T>
std::unordered_map<std::int32_t, const T*> firstByWorkOrder(const std::vector<T>& items) {
    std::unordered_map<std::int32_t, const T*> index;
    // The number of items is an upper bound on the number of keys, so the inserts below cause no
    // rehash.
    index.reserve(items.size());
    // `try_emplace` leaves an existing key alone, which is what makes the first element win: for
    // elements of the work orders 7, 7, 9 the index holds the first and the third. Plain
    // assignment would keep the last one, and a list page would then disagree with `mapShort`.
    for (const T& item : items) index.try_emplace(item.workOrderId, &item);
    return index;
}

// The indexed counterpart of `firstOf`, with the same null result when the work order has no
// element.
template <class T>
const T* found(const std::unordered_map<std::int32_t, const T*>& index, std::int32_t workOrderId) {
    const auto it = index.find(workOrderId);
    return it == index.end() ? nullptr : it->second;
}

// Turns a lookup result into an owned value, so the public object does not depend on the
// composite; null becomes an absent optional.
template <class T>
std::optional<T> copyOf(const T* item) {
    return item ? std::optional<T>(*item) : std::nullopt;
}

// Scans the values because the map is keyed by id. The returned name is spelled as in the map, not
// as in the work order: with {4, "HVAC"} a category name of "hvac" gives {4, "HVAC"}.
std::pair<std::int32_t, std::string> categoryOf(const WorkOrderCompositeData& composite) {
    const std::string& name = composite.workOrderData.categoryName;
    for (const auto& [id, category] : composite.categories)
        if (equalsIgnoringCase(category, name)) return {id, category};
    throw IllegalArgumentException(std::string(kRequiredValueWasNull));
}

// Both id and title come from the matched priority, so the result may differ in letter case from
// the work order's own name.
std::pair<std::int32_t, std::string> priorityOf(const WorkOrderCompositeData& composite) {
    const std::string& name = composite.workOrderData.subscriberPriorityName;
    for (const SdkPriority& priority : composite.priorities)
        if (equalsIgnoringCase(priority.title, name)) return {priority.id, priority.title};
    throw IllegalArgumentException(std::string(kRequiredValueWasNull));
}

// The public status of a work order; `S` is `const WorkOrderData::Status&` or an rvalue, whose
// texts are then moved.
template <class S>
SdkWorkOrder::Status workOrderStatusOf(S&& status, bool isInvoiced) {
    // `std::forward` is only a cast and each use takes a different member, so nothing is read
    // after it was moved. For an invoiced work order the service's primary text is left where it
    // is.
    return SdkWorkOrder::Status{.extended = std::forward<S>(status).extended,
                                .id = status.id,
                                .primary = isInvoiced ? std::string("INVOICED") : std::forward<S>(status).primary};
}

}  // namespace

// The const reference selects the copying form of the helper, so the caller's status stays intact.
SdkWorkOrder::Status WorkOrderMapper::mapStatus(const WorkOrderData::Status& status, bool isInvoiced) const {
    return workOrderStatusOf(status, isInvoiced);
}

SdkWorkOrder WorkOrderMapper::map(const WorkOrderCompositeData& composite) const {
    const WorkOrderData& wo = composite.workOrderData;
    // Null for an unknown id. The weather event then keeps its id with an empty name, whereas an
    // unmatched category or priority throws.
    const std::string* weatherName = composite.weatherTypes.find(wo.weatherEventId);
    std::optional<SdkWorkOrder::LastNote> lastNote;
    if (composite.lastNote)
        lastNote = SdkWorkOrder::LastNote{
            .id = composite.lastNote->id, .text = composite.lastNote->content, .date = composite.lastNote->createdDate};
    // Initializers run in the order written, so a missing category throws before the priority is
    // looked at. `assetCount` is taken from the same list that is copied into `assets`, so the two
    // agree.
    return SdkWorkOrder{
        .id = wo.id,
        .location = composite.location,
        .assignee = wo.assignee,
        .callDate = wo.callDate,
        .caller = wo.caller,
        .category = categoryOf(composite),
        .completeDate = wo.completeDate,
        .contractId = wo.contractId,
        .createUserId = wo.createUserId,
        .createUserIdentity = wo.createUserIdentity,
        .locationId = wo.locationId,
        .nte = {.currency = {wo.nte.currencyId, composite.currencyAlphabeticCode},
                .nteValue = wo.nte.nteValue,
                .price = wo.nte.price,
                .tax = wo.nte.tax,
                .tax2 = wo.nte.tax2,
                .tax2Type = wo.nte.tax2Type},
        .problem = {.code = wo.problem.code, .description = wo.problem.description, .source = wo.problem.source},
        .projectId = wo.projectId,
        .workOrderProvider = composite.workOrderProvider,
        .providerPriorityName = wo.providerPriorityName,
        .purchaseOrderNumber = wo.purchaseOrderNumber,
        .reassignDate = wo.reassignDate,
        .recordId = wo.recordId,
        .scheduleDate = wo.scheduleDate,
        .status = mapStatus(wo.status, wo.isInvoiced),
        .subscriberId = wo.subscriberId,
        .subscriberPriority = priorityOf(composite),
        .trade = {.id = wo.trade.id, .primaryTrade = wo.trade.primaryTrade, .trade = wo.trade.trade},
        .updateDate = wo.updateDate,
        .updateUserId = wo.updateUserId,
        .updateUserIdentity = wo.updateUserIdentity,
        .userIdentity = wo.userIdentity,
        .weatherEvent = {wo.weatherEventId, weatherName != nullptr ? *weatherName : std::string()},
        .workOrderNumber = wo.workOrderNumber,
        .assetCount = static_cast<std::int32_t>(composite.assets.size()),
        .assets = composite.assets,
        .lastNote = std::move(lastNote),
        .validationStatus = copyOf(firstOf(composite.validationStatuses, wo.id)),
        .workOrderActivities = composite.workOrderActivities,
        .resolution = wo.resolution,
        .expirationDate = wo.expirationDate,
        .approvalCode = wo.approvalCode,
        .feedback = copyOf(firstOf(composite.feedbacks, wo.id)),
        .isInvoiced = wo.isInvoiced,
    };
}

namespace {

// Fills one list entry, built in place in the page's list. `W` is `const WorkOrderData&` or
// `WorkOrderData` (an rvalue): the texts of an rvalue work order are moved into the entry, each
// member taken once.
template <class W>
void fillWorkOrderShortEntry(SdkWorkOrderShort& entry, W&& workOrder, const WorkOrderShortCompositeData& composite,
                             const ValidationStatus* validationStatus, const Feedback* feedback,
                             const WorkOrderLocation& location) {
    const auto provider = composite.providers.find(workOrder.providerId);
    entry.workOrderId = workOrder.id;
    entry.description = std::forward<W>(workOrder).problem.description;
    entry.status = workOrderStatusOf(std::forward<W>(workOrder).status, workOrder.isInvoiced);
    entry.trade.first = workOrder.trade.id;
    entry.trade.second = std::forward<W>(workOrder).trade.trade;
    // Priority and category names are passed on as the work order spells them. They are not
    // matched against known lists, so an unknown name does not throw here as it does in `map`.
    entry.priority = std::forward<W>(workOrder).subscriberPriorityName;
    if (provider != composite.providers.end()) entry.provider = provider->second;
    entry.category = std::forward<W>(workOrder).categoryName;
    entry.scheduledDate = std::forward<W>(workOrder).scheduleDate;
    entry.callDate = std::forward<W>(workOrder).callDate;
    entry.validationStatus = copyOf(validationStatus);
    entry.feedback = copyOf(feedback);
    entry.location = location;
    entry.isInvoiced = workOrder.isInvoiced;
}

// The entries of a page; `Composite` is `const WorkOrderShortCompositeData&` or an rvalue, whose
// work orders then give up their texts.
template <class Composite>
std::vector<SdkWorkOrderShort> workOrderShortList(Composite&& composite) {
    // The indexes point into the status and feedback lists. Moving the work orders' texts does not
    // touch those lists, so the pointers hold for the whole loop.
    const auto statuses = firstByWorkOrder(composite.validationStatuses);
    const auto feedbacks = firstByWorkOrder(composite.feedbacks);
    // A forwarding reference deduces a reference type for an lvalue and a plain type for an
    // rvalue, so this is true only for a composite that may be consumed.
    constexpr bool kTakeTexts = !std::is_lvalue_reference_v<Composite>;
    std::vector<SdkWorkOrderShort> list;
    list.reserve(composite.workOrders.size());
    for (auto& workOrder : composite.workOrders) {
        const auto location = composite.locations.find(workOrder.locationId);
        // One work order without a location fails the whole page. With a consumed composite, the
        // work orders before it have already given up their texts by then.
        if (location == composite.locations.end()) throw IllegalArgumentException(std::string(kRequiredValueWasNull));
        const ValidationStatus* status = found(statuses, workOrder.id);
        const Feedback* feedback = found(feedbacks, workOrder.id);
        SdkWorkOrderShort& entry = list.emplace_back();
        if constexpr (kTakeTexts) {
            fillWorkOrderShortEntry(entry, std::move(workOrder), composite, status, feedback, location->second);
        } else {
            fillWorkOrderShortEntry(entry, workOrder, composite, status, feedback, location->second);
        }
    }
    return list;
}

}  // namespace

SdkWorkOrderShort WorkOrderMapper::mapShort(const WorkOrderData& workOrder, const WorkOrderShortCompositeData& composite,
                                            WorkOrderLocation location) const {
    SdkWorkOrderShort entry;
    fillWorkOrderShortEntry(entry, workOrder, composite, firstOf(composite.validationStatuses, workOrder.id),
                            firstOf(composite.feedbacks, workOrder.id), location);
    return entry;
}

std::vector<SdkWorkOrderShort> WorkOrderMapper::mapShortList(const WorkOrderShortCompositeData& composite) const {
    return workOrderShortList(composite);
}

std::vector<SdkWorkOrderShort> WorkOrderMapper::mapShortList(WorkOrderShortCompositeData&& composite) const {
    // The parameter has a name and so counts as an lvalue here; without `std::move` the copying
    // form would be chosen.
    return workOrderShortList(std::move(composite));
}

}  // namespace qorsdk
