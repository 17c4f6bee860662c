// The mappers of work orders, work-order statuses and feedback.
#include "data/core/remote/mapper/workorder/FeedbackRemoteMapper.h"
#include "data/core/remote/mapper/workorder/WorkOrderRemoteMapper.h"
#include "data/core/remote/mapper/workorder/WorkOrderStatusRemoteMapper.h"

namespace qorsdk {

namespace {

// The text of an answer's key, moved out of it; "" when the key was absent or null.
std::string takeWorkOrderText(std::optional<std::string>& text) {
    return text ? std::move(*text) : std::string();
}

}  // namespace

WorkOrderData WorkOrderRemoteMapper::map(const remote::WorkOrderRemote& remote) const {
    return map(remote::WorkOrderRemote(remote));
}

// Every text is moved out of the decoded record: a list page maps a thousand of them.
WorkOrderData WorkOrderRemoteMapper::map(remote::WorkOrderRemote&& remote) const {
    WorkOrderData data;
    data.id = remote.id;
    data.assignee = takeWorkOrderText(remote.assignee);
    data.callDate = takeWorkOrderText(remote.callDate);
    data.caller = takeWorkOrderText(remote.caller);
    data.categoryName = takeWorkOrderText(remote.categoryName);
    data.completeDate = takeWorkOrderText(remote.completeDate);
    data.contractId = remote.contractId.value_or(0);
    data.createUserId = remote.createUserId.value_or(0);
    data.createUserIdentity = takeWorkOrderText(remote.createUserIdentity);
    data.locationId = remote.locationId.value_or(0);
    if (remote.nte) {
        remote::WorkOrderRemote::Nte& nte = *remote.nte;
        data.nte = WorkOrderData::Nte{
            .currencyId = nte.currencyId.value_or(0),
            .nteValue = nte.nteValue.value_or(0.0f),
            .price = nte.price,
            .tax = nte.tax,
            .tax2 = nte.tax2,
            .tax2Type = takeWorkOrderText(nte.tax2Type),
        };
    }
    if (remote.problem) {
        remote::WorkOrderRemote::Problem& problem = *remote.problem;
        data.problem = WorkOrderData::Problem{
            .code = takeWorkOrderText(problem.code),
            .description = takeWorkOrderText(problem.description),
            .source = takeWorkOrderText(problem.source),
        };
    }
    data.projectId = remote.projectId.value_or(0);
    data.providerId = remote.providerId.value_or(0);
    data.providerPriorityName = takeWorkOrderText(remote.providerPriorityName);
    data.purchaseOrderNumber = takeWorkOrderText(remote.purchaseOrderNumber);
    data.reassignDate = takeWorkOrderText(remote.reassignDate);
    data.recordId = remote.recordId.value_or(0);
    data.scheduleDate = takeWorkOrderText(remote.scheduleDate);
    if (remote.status) {
        remote::WorkOrderRemote::Status& status = *remote.status;
        data.status = WorkOrderData::Status{
            .extended = takeWorkOrderText(status.extended),
            .id = status.id,
            .primary = takeWorkOrderText(status.primary),
        };
    }
    data.subscriberId = remote.subscriberId.value_or(0);
    data.subscriberPriorityName = takeWorkOrderText(remote.subscriberPriorityName);
    if (remote.trade) {
        remote::WorkOrderRemote::Trade& trade = *remote.trade;
        data.trade = WorkOrderData::Trade{
            .id = trade.id.value_or(0),
            .primaryTrade = takeWorkOrderText(trade.primaryTrade),
            .trade = takeWorkOrderText(trade.trade),
        };
    }
    data.updateDate = takeWorkOrderText(remote.updateDate);
    data.updateUserId = remote.updateUserId.value_or(0);
    data.updateUserIdentity = takeWorkOrderText(remote.updateUserIdentity);
    data.userIdentity = takeWorkOrderText(remote.userIdentity);
    data.weatherEventId = remote.weatherEventId.value_or(0);
    data.workOrderNumber = takeWorkOrderText(remote.workOrderNumber);
    data.resolution = takeWorkOrderText(remote.resolution);
    data.expirationDate = takeWorkOrderText(remote.expirationDate);
    data.approvalCode = takeWorkOrderText(remote.approvalCode);
    data.isInvoiced = remote.isInvoiced.value_or(false);
    return data;
}

WorkOrderStatusData WorkOrderStatusRemoteMapper::map(const remote::WorkOrderStatusRemote& remote) const {
    WorkOrderStatusData data;
    data.id = remote.id;
    data.name = remote.name;
    data.extended = remote.extended;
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
