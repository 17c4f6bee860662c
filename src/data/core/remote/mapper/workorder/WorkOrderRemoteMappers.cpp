// The mappers of work orders, work-order statuses and feedback.
#include "data/core/remote/mapper/workorder/FeedbackRemoteMapper.h"
#include "data/core/remote/mapper/workorder/WorkOrderRemoteMapper.h"
#include "data/core/remote/mapper/workorder/WorkOrderStatusRemoteMapper.h"

namespace qorsdk {

namespace {

// The text of an answer's key, moved out of it; "" when the key was absent or null.
std::string takeWorkOrderText(std::optional<std::string>& text) {
    // Moves a decoded work order into its data record member by member, and copies statuses and
    // feedback into theirs. Both overloads for a work order end in the one that takes an rvalue;
    // the const one first makes a copy that may be emptied. The helpers take the optionals by
    // non-const reference so that they can take over the strings, and return an empty text or a
    // default block when nothing is there. Each text must be taken only once, since a moved-from
    // string has no specified content.
    return text ? std::move(*text) : std::string();
}

// The four blocks of a work order, their texts moved out of the answer; from defaults when the
// answer lacks the block.
WorkOrderData::Nte takeWorkOrderNte(std::optional<remote::WorkOrderRemote::Nte>& block) {
    if (!block) return {};
    // The price and the two taxes are copied as optionals, so an unset amount stays distinct from
    // 0. The currency and nteValue become 0 when absent and lose that difference.
    return {.currencyId = block->currencyId.value_or(0),
            .nteValue = block->nteValue.value_or(0.0f),
            .price = block->price,
            .tax = block->tax,
            .tax2 = block->tax2,
            .tax2Type = takeWorkOrderText(block->tax2Type)};
}

WorkOrderData::Problem takeWorkOrderProblem(std::optional<remote::WorkOrderRemote::Problem>& block) {
    if (!block) return {};
    return {.code = takeWorkOrderText(block->code),
            .description = takeWorkOrderText(block->description),
            .source = takeWorkOrderText(block->source)};
}

WorkOrderData::Status takeWorkOrderStatus(std::optional<remote::WorkOrderRemote::Status>& block) {
    if (!block) return {};
    // The status id is copied without a fallback, unlike the id of the trade block, which becomes
    // 0 when absent.
    return {.extended = takeWorkOrderText(block->extended), .id = block->id, .primary = takeWorkOrderText(block->primary)};
}

WorkOrderData::Trade takeWorkOrderTrade(std::optional<remote::WorkOrderRemote::Trade>& block) {
    if (!block) return {};
    return {.id = block->id.value_or(0),
            .primaryTrade = takeWorkOrderText(block->primaryTrade),
            .trade = takeWorkOrderText(block->trade)};
}

}  // namespace

WorkOrderData WorkOrderRemoteMapper::map(const remote::WorkOrderRemote& remote) const {
    // The temporary copy is an rvalue and so selects the other overload; passing the parameter
    // itself would call this same function again without end. The copy keeps the caller's record
    // intact at the cost of duplicating its texts.
    return map(remote::WorkOrderRemote(remote));
}

// Every text is moved out of the decoded record straight into its member: a list page maps a
// thousand of them.
WorkOrderData WorkOrderRemoteMapper::map(remote::WorkOrderRemote&& remote) const {
    // The parameter has a name and is therefore an lvalue here, which lets its members bind to the
    // helpers' non-const references. Afterwards the source optionals still hold strings, but with
    // unspecified contents, so the caller must not read those texts again. The initializers must
    // stay in the order in which WorkOrderData declares its members, or the code does not compile.
    return WorkOrderData{
        .id = remote.id,
        .assignee = takeWorkOrderText(remote.assignee),
        .callDate = takeWorkOrderText(remote.callDate),
        .caller = takeWorkOrderText(remote.caller),
        .categoryName = takeWorkOrderText(remote.categoryName),
        .completeDate = takeWorkOrderText(remote.completeDate),
        .contractId = remote.contractId.value_or(0),
        .createUserId = remote.createUserId.value_or(0),
        .createUserIdentity = takeWorkOrderText(remote.createUserIdentity),
        .locationId = remote.locationId.value_or(0),
        .nte = takeWorkOrderNte(remote.nte),
        .problem = takeWorkOrderProblem(remote.problem),
        .projectId = remote.projectId.value_or(0),
        .providerId = remote.providerId.value_or(0),
        .providerPriorityName = takeWorkOrderText(remote.providerPriorityName),
        .purchaseOrderNumber = takeWorkOrderText(remote.purchaseOrderNumber),
        .reassignDate = takeWorkOrderText(remote.reassignDate),
        .recordId = remote.recordId.value_or(0),
        .scheduleDate = takeWorkOrderText(remote.scheduleDate),
        .status = takeWorkOrderStatus(remote.status),
        .subscriberId = remote.subscriberId.value_or(0),
        .subscriberPriorityName = takeWorkOrderText(remote.subscriberPriorityName),
        .trade = takeWorkOrderTrade(remote.trade),
        .updateDate = takeWorkOrderText(remote.updateDate),
        .updateUserId = remote.updateUserId.value_or(0),
        .updateUserIdentity = takeWorkOrderText(remote.updateUserIdentity),
        .userIdentity = takeWorkOrderText(remote.userIdentity),
        .weatherEventId = remote.weatherEventId.value_or(0),
        .workOrderNumber = takeWorkOrderText(remote.workOrderNumber),
        .resolution = takeWorkOrderText(remote.resolution),
        .expirationDate = takeWorkOrderText(remote.expirationDate),
        .approvalCode = takeWorkOrderText(remote.approvalCode),
        .isInvoiced = remote.isInvoiced.value_or(false),
    };
}

// Copies and never moves, so the decoded status is unchanged and can be mapped again with the same
// result. No field gets a fallback here.
WorkOrderStatusData WorkOrderStatusRemoteMapper::map(const remote::WorkOrderStatusRemote& remote) const {
    WorkOrderStatusData data;
    data.id = remote.id;
    data.name = remote.name;
    data.extended = remote.extended;
    // The final size is known, so reserving it keeps the pushes below from reallocating; the
    // constraints are handled the same way.
    data.extendedStatuses.reserve(remote.extendedStatuses.size());
    for (const auto& extended : remote.extendedStatuses)
        data.extendedStatuses.push_back({.id = extended.id, .name = extended.name});
    data.constraints.reserve(remote.constraints.size());
    for (const auto& c : remote.constraints) {
        data.constraints.push_back({
            .extended = c.extended,
            .isResolutionTextRequired = c.isResolutionTextRequired,
            .isShippingInfoRequired = c.isShippingInfoRequired,
            .isResolutionCodesRequired = c.isResolutionCodesRequired,
            .isScheduledDateRequired = c.isScheduledDateRequired,
            .askForReviews = c.askForReviews,
        });
    }
    return data;
}

// The ids of the feedback, its user and its work order are copied as they stand. A star score of 0
// can mean either a score sent as 0 or none sent.
FeedbackData FeedbackRemoteMapper::map(const remote::FeedbacksRemote::Feedback& remote) const {
    return FeedbackData{
        .id = remote.id,
        .comment = remote.comment.value_or(""),
        .date = remote.date.value_or(""),
        .starScore = remote.starScore.value_or(0),
        .userId = remote.userId,
        .userName = remote.userName.value_or(""),
        .workOrderId = remote.workOrderId,
    };
}

}  // namespace qorsdk
