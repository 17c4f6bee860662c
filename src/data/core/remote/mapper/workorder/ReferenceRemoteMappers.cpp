// The mappers of the work-order reference answers: trades, priorities, validation statuses,
// locations of listed work orders and work activities.
#include "data/core/remote/mapper/workorder/PriorityRemoteMapper.h"
#include "data/core/remote/mapper/workorder/TradeRemoteMapper.h"
#include "data/core/remote/mapper/workorder/ValidationStatusRemoteMapper.h"
#include "data/core/remote/mapper/workorder/WorkOrderActivityRemoteMapper.h"
#include "data/core/remote/mapper/workorder/WorkOrderLocationRemoteMapper.h"

namespace qorsdk {

// Flattens the reference answers of work orders, in which many fields are optional, into data
// records with plain values. Each mapper depends on its argument alone: the record's own id is
// copied as it is, and optional fields fall back through value_or to an empty text, 0 or false.
// For such a field a reader of the record can no longer tell a missing value from one sent as 0 or
// empty. Two mappers do more, one looping over nested assets and one adding a user.
TradeData TradeRemoteMapper::map(const remote::TradeRemote& remote) const {
    return TradeData{
        .id = remote.id,
        .title = remote.name.value_or(""),
        .subscriberId = remote.subscriberId.value_or(0),
    };
}

// A priority with id 4, the name "High" and nothing else becomes id 4, subscriber 0, title "High",
// an empty eta and both skip flags false.
PriorityData PriorityRemoteMapper::map(const remote::PriorityRemote& remote) const {
    return PriorityData{
        .id = remote.id,
        .subscriberId = remote.subscriberId.value_or(0),
        .title = remote.name.value_or(""),
        .eta = remote.eta.value_or(""),
        .isSkipNights = remote.skipNights.value_or(false),
        .isSkipWeekends = remote.skipWeekends.value_or(false),
    };
}

ValidationStatusData ValidationStatusRemoteMapper::map(const remote::ValidationStatusRemote& remote) const {
    ValidationStatusData data;
    // An absent list and an empty list both leave the vector empty, so a reader can loop over it
    // without a check.
    if (remote.assetsValidationStatuses) {
        data.assetsValidationStatuses.reserve(remote.assetsValidationStatuses->size());
        for (const auto& asset : *remote.assetsValidationStatuses) {
            // The fallback has two levels: an absent reason is first replaced by an empty one,
            // whose own absent parts then turn into 0 and "" below. One path thus serves a missing
            // reason and a partly filled one: a reason with id 3 and no text becomes (3, "").
            const auto reason = asset.unableToValidateReason.value_or(
                remote::ValidationStatusRemote::UnableToValidateReasonRemote{});
            data.assetsValidationStatuses.push_back({
                .assetId = asset.assetId,
                .trackingNumber = asset.trackingNumber.value_or(0),
                .unableToValidateReason = {.validationStatusId = reason.validationStatusId.value_or(0),
                                           .validationStatusReason = reason.validationStatusReason.value_or("")},
                .validationStatus = asset.validationStatus.value_or(0),
            });
        }
    }
    data.commonWoValidationStatus = remote.commonWoValidationStatus.value_or("");
    data.userRuleValidationType = remote.userRuleValidationType.value_or(0);
    data.workOrderId = remote.workOrderId;
    return data;
}

WorkOrderLocationData WorkOrderLocationRemoteMapper::map(const remote::WorkOrderLocationsRemote::Location& remote) const {
    return WorkOrderLocationData{
        .id = remote.id,
        .storeId = remote.storeId.value_or(""),
        .name = remote.name.value_or(""),
        .city = remote.city.value_or(""),
        .state = remote.state.value_or(""),
        .zip = remote.zip.value_or(""),
        .address1 = remote.address1.value_or(""),
        .address2 = remote.address2.value_or(""),
        .countryCode = remote.countryCode.value_or(""),
        .isOpened = remote.isOpened.value_or(false),
    };
}

WorkOrderActivityData WorkOrderActivityRemoteMapper::map(const remote::WorkOrderActivityRemote& remote) const {
    // Kept in a named variable instead of being returned at once, because the user is added only
    // after a check that the answer has one.
    WorkOrderActivityData data{
        .id = remote.id,
        .callerId = remote.callerId.value_or(""),
        .hasCheckInInfo = remote.hasCheckInInfo.value_or(false),
        .hasCheckListResponse = remote.hasCheckListResponse.value_or(false),
        .isTimeEdited = remote.isTimeEdited.value_or(false),
        .name = remote.name.value_or(""),
        .resolutionCode = remote.resolutionCode.value_or(""),
        .timeIn = remote.timeIn.value_or(""),
        .timeOut = remote.timeOut.value_or(""),
        .userId = remote.userId.value_or(""),
        .workOrderId = remote.workOrderId.value_or(0),
        .workType = remote.workType.value_or(""),
    };
    // Without a user in the answer, data.user keeps its default. A user that is present but has no
    // keys set is still built, as (0, "", "", "").
    if (remote.user) {
        data.user = WorkOrderActivityData::User{
            .id = remote.user->id.value_or(0),
            .userName = remote.user->userName.value_or(""),
            .name = remote.user->name.value_or(""),
            .email = remote.user->email.value_or(""),
        };
    }
    return data;
}

}  // namespace qorsdk
