// Field tables of the records a work order's details fetch with requests of their own: assets,
// activities, feedback, validation statuses and the provider.
#include "qorsdk/api/workorder/Feedback.h"
#include "qorsdk/api/workorder/SdkWorkOrderActivity.h"
#include "qorsdk/api/workorder/SdkWorkOrderAsset.h"
#include "qorsdk/api/workorder/ValidationStatus.h"
#include "qorsdk/api/workorder/WorkOrderProvider.h"

namespace qorsdk {

namespace j = json;
// Gives the json layer one table for each record of the details requests, nested types before the
// types that enclose them. A table is made when its jsonRecord() is first called and the same
// object is returned later, so callers may keep the reference. F depends on the local alias T, and
// the member's spelling is the field name.
#define F(member) j::plain(&T::member, #member)
#define MODEL(Name) "com.velmora.qorsdk.api.features.workorder.model." Name

// The record name carries an extra "asset." because this type sits one package deeper than the
// prefix in MODEL; dropping it would change the record's name. The field model is not affected by
// the MODEL macro, since macro names are case-sensitive.
const j::RecordInfo& SdkWorkOrderAsset::jsonRecord() {
    using T = SdkWorkOrderAsset;
    static const auto info = j::record<T>(MODEL("asset.SdkWorkOrderAsset"),
        F(id),
        F(tagId),
        F(assetTag),
        F(serial),
        F(model),
        F(brand),
        F(assetValidated),
        F(validationRequired),
        F(validationStatus),
        F(tagValidationStatus));
    return info;
}

const j::RecordInfo& SdkWorkOrderActivity::User::jsonRecord() {
    using T = SdkWorkOrderActivity::User;
    static const auto info =
        j::record<T>(MODEL("SdkWorkOrderActivity.User"), F(id), F(userName), F(name), F(email));
    return info;
}

// userId and callerId are kept alongside the nested user, so an activity can name its user by id
// even where the user block brings no details.
const j::RecordInfo& SdkWorkOrderActivity::jsonRecord() {
    using T = SdkWorkOrderActivity;
    static const auto info = j::record<T>(MODEL("SdkWorkOrderActivity"),
        F(id),
        F(callerId),
        F(hasCheckInInfo),
        F(hasCheckListResponse),
        F(isTimeEdited),
        F(name),
        F(resolutionCode),
        F(timeIn),
        F(timeOut),
        F(userId),
        F(workOrderId),
        F(workType),
        F(user));
    return info;
}

// workOrderId links the feedback to its order; unlike Provider::Feedback there is no providerId in
// this record.
const j::RecordInfo& Feedback::jsonRecord() {
    using T = Feedback;
    static const auto info = j::record<T>(MODEL("Feedback"),
        F(id),
        F(comment),
        F(date),
        F(starScore),
        F(userId),
        F(userName),
        F(workOrderId));
    return info;
}

const j::RecordInfo& ValidationStatus::UnableToValidateReason::jsonRecord() {
    using T = ValidationStatus::UnableToValidateReason;
    static const auto info = j::record<T>(MODEL("ValidationStatus.UnableToValidateReason"),
        F(validationStatusId),
        F(validationStatusReason));
    return info;
}

// Combines validationStatus with unableToValidateReason, whose namesake type above has its own
// validationStatusId and validationStatusReason.
const j::RecordInfo& ValidationStatus::AssetsValidationStatus::jsonRecord() {
    using T = ValidationStatus::AssetsValidationStatus;
    static const auto info = j::record<T>(MODEL("ValidationStatus.AssetsValidationStatus"),
        F(assetId),
        F(trackingNumber),
        F(unableToValidateReason),
        F(validationStatus));
    return info;
}

// The statuses per asset sit in assetsValidationStatuses, and commonWoValidationStatus is a
// separate field; no code here computes one from the other.
const j::RecordInfo& ValidationStatus::jsonRecord() {
    using T = ValidationStatus;
    static const auto info = j::record<T>(MODEL("ValidationStatus"),
        F(assetsValidationStatuses),
        F(commonWoValidationStatus),
        F(userRuleValidationType),
        F(workOrderId));
    return info;
}

const j::RecordInfo& WorkOrderProvider::ReviewsInfo::jsonRecord() {
    using T = WorkOrderProvider::ReviewsInfo;
    static const auto info = j::record<T>(MODEL("WorkOrderProvider.ReviewsInfo"),
        F(averageRating),
        F(recentReviewDate),
        F(reviewsNumber));
    return info;
}

// A shorter provider record than servicerequestinfo::Provider: the address is reduced to city,
// state and zip, and the mail field is email instead of recipientEmail.
const j::RecordInfo& WorkOrderProvider::jsonRecord() {
    using T = WorkOrderProvider;
    static const auto info = j::record<T>(MODEL("WorkOrderProvider"),
        F(id),
        F(city),
        F(email),
        F(name),
        F(phone),
        F(reviewsInfo),
        F(state),
        F(zip));
    return info;
}

#undef MODEL
#undef F

}  // namespace qorsdk
