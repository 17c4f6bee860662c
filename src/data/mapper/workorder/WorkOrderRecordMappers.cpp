// The field-by-field mappers of the work-order repository: trades, priorities, validation
// statuses, work activities, list locations and assets.
#include "data/mapper/workorder/PriorityMapper.h"
#include "data/mapper/workorder/TradeMapper.h"
#include "data/mapper/workorder/ValidationStatusMapper.h"
#include "data/mapper/workorder/WorkOrderActivityMapper.h"
#include "data/mapper/workorder/WorkOrderAssetMapper.h"
#include "data/mapper/workorder/WorkOrderLocationMapper.h"

namespace qorsdk {

// The initializer names its members, so a member later added to `SdkTrade` would still compile
// without being copied, and would keep its default. The same holds for the other mappers here: a
// new field has to be added by hand.
SdkTrade TradeMapper::map(const TradeData& data) const {
    return SdkTrade{.id = data.id, .title = data.title, .subscriberId = data.subscriberId};
}

// The values go through as they are; `eta` and the two skip flags are not combined or evaluated
// here.
SdkPriority PriorityMapper::map(const PriorityData& data) const {
    return SdkPriority{.id = data.id,
                       .subscriberId = data.subscriberId,
                       .title = data.title,
                       .eta = data.eta,
                       .isSkipNights = data.isSkipNights,
                       .isSkipWeekends = data.isSkipWeekends};
}

// Works in two steps: the plain fields first, then one public element for each asset status, in
// the source's order. An empty source list gives an empty result list.
ValidationStatus ValidationStatusMapper::map(const ValidationStatusData& data) const {
    // `workOrderId` has to be carried over, since `WorkOrderMapper` uses it to find the status
    // that belongs to a work order.
    ValidationStatus status{.commonWoValidationStatus = data.commonWoValidationStatus,
                            .userRuleValidationType = data.userRuleValidationType,
                            .workOrderId = data.workOrderId};
    // The final size is known, so the list is allocated once.
    status.assetsValidationStatuses.reserve(data.assetsValidationStatuses.size());
    // The reason is a nested record and is rebuilt member by member, as the public type is a
    // separate one. It is filled for each asset, whatever that asset's validation status is.
    for (const ValidationStatusData::AssetsValidationStatusData& asset : data.assetsValidationStatuses)
        status.assetsValidationStatuses.push_back(
            {.assetId = asset.assetId,
             .trackingNumber = asset.trackingNumber,
             .unableToValidateReason = {.validationStatusId = asset.unableToValidateReason.validationStatusId,
                                        .validationStatusReason = asset.unableToValidateReason.validationStatusReason},
             .validationStatus = asset.validationStatus});
    return status;
}

// Copies the flat fields first and adds the user afterwards, because only the user needs a check
// for presence.
SdkWorkOrderActivity WorkOrderActivityMapper::map(const WorkOrderActivityData& data) const {
    SdkWorkOrderActivity activity{.id = data.id,
                                  .callerId = data.callerId,
                                  .hasCheckInInfo = data.hasCheckInInfo,
                                  .hasCheckListResponse = data.hasCheckListResponse,
                                  .isTimeEdited = data.isTimeEdited,
                                  .name = data.name,
                                  .resolutionCode = data.resolutionCode,
                                  .timeIn = data.timeIn,
                                  .timeOut = data.timeOut,
                                  .userId = data.userId,
                                  .workOrderId = data.workOrderId,
                                  .workType = data.workType};
    // The optional may be read only when it holds a value. `userId` was copied above on its own,
    // so it is kept even when there is no user block, and the two ids are not compared.
    if (data.user)
        activity.user = SdkWorkOrderActivity::User{
            .id = data.user->id, .userName = data.user->userName, .name = data.user->name, .email = data.user->email};
    return activity;
}

// `WorkOrderMapper` later copies the result into the list entry, after finding it by the work
// order's location id.
WorkOrderLocation WorkOrderLocationMapper::map(const WorkOrderLocationData& data) const {
    return WorkOrderLocation{.id = data.id,
                             .storeId = data.storeId,
                             .name = data.name,
                             .city = data.city,
                             .state = data.state,
                             .zip = data.zip,
                             .address1 = data.address1,
                             .address2 = data.address2,
                             .countryCode = data.countryCode,
                             .isOpened = data.isOpened};
}

// The source is the asset record whose field table names the same ten members; a field added there
// reaches the host only when it is added here too.
SdkWorkOrderAsset WorkOrderAssetMapper::map(const AssetsData::Asset& data) const {
    return SdkWorkOrderAsset{.id = data.id,
                             .tagId = data.tagId,
                             .assetTag = data.assetTag,
                             .serial = data.serial,
                             .model = data.model,
                             .brand = data.brand,
                             .assetValidated = data.assetValidated,
                             .validationRequired = data.validationRequired,
                             .validationStatus = data.validationStatus,
                             .tagValidationStatus = data.tagValidationStatus};
}

}  // namespace qorsdk
