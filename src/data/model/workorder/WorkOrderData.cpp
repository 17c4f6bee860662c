// Field tables of the work-order data records: the work order with its blocks, statuses,
// feedback, validation statuses, activities, list locations and the two composites.
#include "data/model/workorder/WorkOrderData.h"

#include "data/model/workorder/ValidationStatusData.h"
#include "data/model/workorder/WorkOrderActivityData.h"
#include "data/model/workorder/WorkOrderCompositeData.h"
#include "data/model/workorder/WorkOrderLocationData.h"
#include "data/model/workorder/WorkOrderShortCompositeData.h"
#include "data/model/workorder/WorkOrderStatusConstraintsData.h"
#include "data/model/workorder/WorkOrderStatusData.h"
#include "data/model/workorder/WorkOrderStatusExtendedData.h"
#include "qorsdk/api/workorder/FeedbackData.h"

namespace qorsdk {

namespace j = json;
// Takes T from the surrounding function, so one spelling serves many records: F(id) means
// &WorkOrderData::Trade::id in one table and &WorkOrderStatusData::id in another. The spelling
// also becomes the name text, so renaming a C++ member renames its entry.
#define F(member) j::plain(&T::member, #member)
// Literal concatenation puts the prefix in front, and nested types are written with a dot where
// C++ uses a double colon. The site-audit tables define a DATA with a different prefix, which is
// why the macro is undefined again at the end.
#define DATA(Name) "com.velmora.qorsdk.data.model.workorder." Name

// QORSDK_RECORD in the struct declares this function, and the definition here completes it. The
// static is built once, on the first call; concurrent first callers wait for it, and later calls
// return the same object, so a caller may keep the reference until static objects are destroyed at
// exit.
const j::RecordInfo& WorkOrderData::Trade::jsonRecord() {
    using T = WorkOrderData::Trade;
    static const auto info = j::record<T>(DATA("WorkOrderData.Trade"), F(id), F(primaryTrade), F(trade));
    return info;
}

const j::RecordInfo& WorkOrderData::Status::jsonRecord() {
    using T = WorkOrderData::Status;
    // The entries reach j::record in the order written, here with extended ahead of id, so
    // reordering them changes what is passed on.
    static const auto info = j::record<T>(DATA("WorkOrderData.Status"), F(extended), F(id), F(primary));
    return info;
}

const j::RecordInfo& WorkOrderData::Problem::jsonRecord() {
    using T = WorkOrderData::Problem;
    static const auto info = j::record<T>(DATA("WorkOrderData.Problem"), F(code), F(description), F(source));
    return info;
}

const j::RecordInfo& WorkOrderData::Nte::jsonRecord() {
    using T = WorkOrderData::Nte;
    static const auto info = j::record<T>(DATA("WorkOrderData.Nte"),
        F(currencyId),
        F(nteValue),
        F(price),
        F(tax),
        F(tax2),
        F(tax2Type));
    return info;
}

const j::RecordInfo& WorkOrderData::jsonRecord() {
    using T = WorkOrderData;
    // The list is kept by hand. A member left out still compiles but gets no entry from this call,
    // while a removed or misspelt member fails to compile at &T::member. A new member of
    // WorkOrderData therefore needs its own F line here.
    static const auto info = j::record<T>(DATA("WorkOrderData"),
        F(id),
        F(assignee),
        F(callDate),
        F(caller),
        F(categoryName),
        F(completeDate),
        F(contractId),
        F(createUserId),
        F(createUserIdentity),
        F(locationId),
        F(nte),
        F(problem),
        F(projectId),
        F(providerId),
        F(providerPriorityName),
        F(purchaseOrderNumber),
        F(reassignDate),
        F(recordId),
        F(scheduleDate),
        F(status),
        F(subscriberId),
        F(subscriberPriorityName),
        F(trade),
        F(updateDate),
        F(updateUserId),
        F(updateUserIdentity),
        F(userIdentity),
        F(weatherEventId),
        F(workOrderNumber),
        F(resolution),
        F(expirationDate),
        F(approvalCode),
        F(isInvoiced));
    return info;
}

const j::RecordInfo& WorkOrderStatusExtendedData::jsonRecord() {
    using T = WorkOrderStatusExtendedData;
    static const auto info = j::record<T>(DATA("WorkOrderStatusExtendedData"), F(id), F(name));
    return info;
}

const j::RecordInfo& WorkOrderStatusConstraintsData::jsonRecord() {
    using T = WorkOrderStatusConstraintsData;
    static const auto info = j::record<T>(DATA("WorkOrderStatusConstraintsData"),
        F(extended),
        F(isResolutionTextRequired),
        F(isShippingInfoRequired),
        F(isResolutionCodesRequired),
        F(isScheduledDateRequired),
        F(askForReviews));
    return info;
}

const j::RecordInfo& WorkOrderStatusData::jsonRecord() {
    using T = WorkOrderStatusData;
    // The extended entry here, the one in the constraints table above and the one in
    // WorkOrderData::Status are three separate members, each reached through its own T.
    static const auto info = j::record<T>(DATA("WorkOrderStatusData"),
        F(id),
        F(name),
        F(extended),
        F(extendedStatuses),
        F(constraints));
    return info;
}

const j::RecordInfo& FeedbackData::jsonRecord() {
    using T = FeedbackData;
    // FeedbackData is declared in a public qorsdk/api header, yet it is registered under the
    // data.model.workorder prefix like the other records here.
    static const auto info = j::record<T>(DATA("FeedbackData"),
        F(id),
        F(comment),
        F(date),
        F(starScore),
        F(userId),
        F(userName),
        F(workOrderId));
    return info;
}

const j::RecordInfo& ValidationStatusData::UnableToValidateReasonData::jsonRecord() {
    using T = ValidationStatusData::UnableToValidateReasonData;
    static const auto info = j::record<T>(DATA("ValidationStatusData.UnableToValidateReasonData"),
        F(validationStatusId),
        F(validationStatusReason));
    return info;
}

const j::RecordInfo& ValidationStatusData::AssetsValidationStatusData::jsonRecord() {
    using T = ValidationStatusData::AssetsValidationStatusData;
    // unableToValidateReason is a single entry for the whole nested struct; the two fields inside
    // it are described by the table above.
    static const auto info = j::record<T>(DATA("ValidationStatusData.AssetsValidationStatusData"),
        F(assetId),
        F(trackingNumber),
        F(unableToValidateReason),
        F(validationStatus));
    return info;
}

const j::RecordInfo& ValidationStatusData::jsonRecord() {
    using T = ValidationStatusData;
    // The asset list is one entry too, whatever its length. If building a table ever requests the
    // tables of nested records, a record must not reach itself that way: re-entering a static's
    // initialiser while it runs is undefined behaviour.
    static const auto info = j::record<T>(DATA("ValidationStatusData"),
        F(assetsValidationStatuses),
        F(commonWoValidationStatus),
        F(userRuleValidationType),
        F(workOrderId));
    return info;
}

const j::RecordInfo& WorkOrderActivityData::User::jsonRecord() {
    using T = WorkOrderActivityData::User;
    static const auto info =
        j::record<T>(DATA("WorkOrderActivityData.User"), F(id), F(userName), F(name), F(email));
    return info;
}

const j::RecordInfo& WorkOrderActivityData::jsonRecord() {
    using T = WorkOrderActivityData;
    // user is a std::optional, so its entry points to the optional and not to a User; the table
    // above covers the contents when one is present. callerId and userId are texts, while id and
    // workOrderId are 32-bit numbers.
    static const auto info = j::record<T>(DATA("WorkOrderActivityData"),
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

const j::RecordInfo& WorkOrderLocationData::jsonRecord() {
    using T = WorkOrderLocationData;
    static const auto info = j::record<T>(DATA("WorkOrderLocationData"),
        F(id),
        F(storeId),
        F(name),
        F(city),
        F(state),
        F(zip),
        F(address1),
        F(address2),
        F(countryCode),
        F(isOpened));
    return info;
}

const j::RecordInfo& WorkOrderCompositeData::jsonRecord() {
    using T = WorkOrderCompositeData;
    // Vectors, maps, an optional and single records all go through the same F, with the type taken
    // from the member pointer. Changing a member's type in the header therefore needs no edit
    // here, as long as j::plain accepts the new type.
    static const auto info = j::record<T>(DATA("WorkOrderCompositeData"),
        F(workOrderData),
        F(assets),
        F(location),
        F(categories),
        F(workOrderProvider),
        F(weatherTypes),
        F(priorities),
        F(lastNote),
        F(workOrderActivities),
        F(currencyAlphabeticCode),
        F(validationStatuses),
        F(feedbacks));
    return info;
}

const j::RecordInfo& WorkOrderShortCompositeData::jsonRecord() {
    using T = WorkOrderShortCompositeData;
    // This table has workOrders where the composite above has workOrderData, and it has no entries
    // for assets, the last note or activities.
    static const auto info = j::record<T>(DATA("WorkOrderShortCompositeData"),
        F(workOrders),
        F(locations),
        F(validationStatuses),
        F(feedbacks),
        F(providers));
    return info;
}

#undef DATA
#undef F

}  // namespace qorsdk
