// The mappers of work orders, work-order statuses and feedback.
#include "data/core/remote/mapper/workorder/FeedbackRemoteMapper.h"
#include "data/core/remote/mapper/workorder/WorkOrderRemoteMapper.h"
#include "data/core/remote/mapper/workorder/WorkOrderStatusRemoteMapper.h"

namespace qorsdk {

WorkOrderData WorkOrderRemoteMapper::map(const remote::WorkOrderRemote& remote) const {
    WorkOrderData data;
    data.id = remote.id;
    data.assignee = remote.assignee.value_or("");
    data.callDate = remote.callDate.value_or("");
    data.caller = remote.caller.value_or("");
    data.categoryName = remote.categoryName.value_or("");
    data.completeDate = remote.completeDate.value_or("");
    data.contractId = remote.contractId.value_or(0);
    data.createUserId = remote.createUserId.value_or(0);
    data.createUserIdentity = remote.createUserIdentity.value_or("");
    data.locationId = remote.locationId.value_or(0);
    const auto nte = remote.nte.value_or(remote::WorkOrderRemote::Nte{});
    data.nte = WorkOrderData::Nte{
        .currencyId = nte.currencyId.value_or(0),
        .nteValue = nte.nteValue.value_or(0.0f),
        .price = nte.price,
        .tax = nte.tax,
        .tax2 = nte.tax2,
        .tax2Type = nte.tax2Type.value_or(""),
    };
    const auto problem = remote.problem.value_or(remote::WorkOrderRemote::Problem{});
    data.problem = WorkOrderData::Problem{
        .code = problem.code.value_or(""),
        .description = problem.description.value_or(""),
        .source = problem.source.value_or(""),
    };
    data.projectId = remote.projectId.value_or(0);
    data.providerId = remote.providerId.value_or(0);
    data.providerPriorityName = remote.providerPriorityName.value_or("");
    data.purchaseOrderNumber = remote.purchaseOrderNumber.value_or("");
    data.reassignDate = remote.reassignDate.value_or("");
    data.recordId = remote.recordId.value_or(0);
    data.scheduleDate = remote.scheduleDate.value_or("");
    const auto status = remote.status.value_or(remote::WorkOrderRemote::Status{});
    data.status = WorkOrderData::Status{
        .extended = status.extended.value_or(""),
        .id = status.id,
        .primary = status.primary.value_or(""),
    };
    data.subscriberId = remote.subscriberId.value_or(0);
    data.subscriberPriorityName = remote.subscriberPriorityName.value_or("");
    const auto trade = remote.trade.value_or(remote::WorkOrderRemote::Trade{});
    data.trade = WorkOrderData::Trade{
        .id = trade.id.value_or(0),
        .primaryTrade = trade.primaryTrade.value_or(""),
        .trade = trade.trade.value_or(""),
    };
    data.updateDate = remote.updateDate.value_or("");
    data.updateUserId = remote.updateUserId.value_or(0);
    data.updateUserIdentity = remote.updateUserIdentity.value_or("");
    data.userIdentity = remote.userIdentity.value_or("");
    data.weatherEventId = remote.weatherEventId.value_or(0);
    data.workOrderNumber = remote.workOrderNumber.value_or("");
    data.resolution = remote.resolution.value_or("");
    data.expirationDate = remote.expirationDate.value_or("");
    data.approvalCode = remote.approvalCode.value_or("");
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
