// Field tables of the asset-validation statuses. No field has a default: a nullable key that
// is absent reads as null under the HTTP client's settings.
#include "data/core/remote/models/reference/ValidationStatusRemote.h"

namespace qorsdk::remote {

namespace j = qorsdk::json;

// Shared front part of the four record names below. It ends in a dot and joins the literal that
// follows it, so it has to stay a macro: a constant could not be pasted this way.
#define QORSDK_PACKAGE "com.velmora.qorsdk.data.core.remote.models.response.workorder."

const j::RecordInfo& ValidationStatusesRemoteParams::jsonRecord() {
    using T = ValidationStatusesRemoteParams;
    // The member is workorderIds but the key is "Ids": the ids 12 and 7 go out as {"Ids":[12,7]}.
    static const auto info = j::record<T>(QORSDK_PACKAGE "ValidationStatusesRemoteParams",
                                          j::required(&T::workorderIds, "workorderIds", "Ids"));
    return info;
}

const j::RecordInfo& ValidationStatusRemote::UnableToValidateReasonRemote::jsonRecord() {
    using T = UnableToValidateReasonRemote;
    // An empty object reads as a reason whose two members are null. That differs from a null
    // unableToValidateReason in the asset table below, which means that no reason was given.
    static const auto info =
        j::record<T>(QORSDK_PACKAGE "ValidationStatusRemote.UnableToValidateReasonRemote",
                     j::nullable(&T::validationStatusId, "validationStatusId", "Id"),
                     j::nullable(&T::validationStatusReason, "validationStatusReason", "Reason"));
    return info;
}

const j::RecordInfo& ValidationStatusRemote::AssetsValidationStatusRemote::jsonRecord() {
    using T = AssetsValidationStatusRemote;
    // The key ends in a capital "ID", unlike "Id" and "WorkOrderId" in the other tables here; keep
    // it as the service spells it.
    static const auto info =
        j::record<T>(QORSDK_PACKAGE "ValidationStatusRemote.AssetsValidationStatusRemote",
                     j::required(&T::assetId, "assetId", "AssetID"),
                     j::nullable(&T::trackingNumber, "trackingNumber", "TrackingNumber"),
                     j::nullable(&T::unableToValidateReason, "unableToValidateReason", "UnableToValidateReason"),
                     j::nullable(&T::validationStatus, "validationStatus", "ValidationStatus"));
    return info;
}

const j::RecordInfo& ValidationStatusRemote::jsonRecord() {
    using T = ValidationStatusRemote;
    // The common status is text while the status of a single asset is an integer, so the two
    // cannot be compared directly. A null asset list differs from an empty one.
    static const auto info =
        j::record<T>(QORSDK_PACKAGE "ValidationStatusRemote",
                     j::nullable(&T::assetsValidationStatuses, "assetsValidationStatuses", "AssetsValidationStatuses"),
                     j::nullable(&T::commonWoValidationStatus, "commonWoValidationStatus", "CommonWOValidationStatus"),
                     j::nullable(&T::userRuleValidationType, "userRuleValidationType", "UserRuleValidationType"),
                     j::required(&T::workOrderId, "workOrderId", "WorkOrderId"));
    return info;
}

#undef QORSDK_PACKAGE

}  // namespace qorsdk::remote
