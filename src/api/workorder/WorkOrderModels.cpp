// Field tables of the public work order with its blocks, and of the work-order list item.
#include "qorsdk/api/workorder/SdkWorkOrder.h"
#include "qorsdk/api/workorder/SdkWorkOrderShort.h"
#include "qorsdk/api/workorder/WorkOrderLocation.h"

namespace qorsdk {

namespace j = json;
// Describes the full work order, its nested blocks, the shorter list item and the location to the
// json layer. The blocks have tables of their own, while the work order refers to them through
// members such as nte, problem and trade. Each table is built once, on the first call of its
// jsonRecord(), and handed out by reference. F takes the field name from the member's spelling in
// the type that T names.
#define F(member) j::plain(&T::member, #member)
#define MODEL(Name) "com.velmora.qorsdk.api.features.workorder.model." Name

const j::RecordInfo& SdkWorkOrder::LastNote::jsonRecord() {
    using T = SdkWorkOrder::LastNote;
    static const auto info = j::record<T>(MODEL("SdkWorkOrder.LastNote"), F(id), F(text), F(date));
    return info;
}

const j::RecordInfo& SdkWorkOrder::Trade::jsonRecord() {
    using T = SdkWorkOrder::Trade;
    static const auto info = j::record<T>(MODEL("SdkWorkOrder.Trade"), F(id), F(primaryTrade), F(trade));
    return info;
}

// Includes an id, which WorkOrderTemplate::Status lacks, next to the primary and extended status.
const j::RecordInfo& SdkWorkOrder::Status::jsonRecord() {
    using T = SdkWorkOrder::Status;
    static const auto info = j::record<T>(MODEL("SdkWorkOrder.Status"), F(extended), F(id), F(primary));
    return info;
}

const j::RecordInfo& SdkWorkOrder::Problem::jsonRecord() {
    using T = SdkWorkOrder::Problem;
    static const auto info = j::record<T>(MODEL("SdkWorkOrder.Problem"), F(code), F(description), F(source));
    return info;
}

// nteValue and price are separate amounts, and tax2 comes with its own tax2Type, while tax has no
// such companion.
const j::RecordInfo& SdkWorkOrder::Nte::jsonRecord() {
    using T = SdkWorkOrder::Nte;
    static const auto info = j::record<T>(MODEL("SdkWorkOrder.Nte"),
        F(currency),
        F(nteValue),
        F(price),
        F(tax),
        F(tax2),
        F(tax2Type));
    return info;
}

// The date field is scheduleDate here but scheduledDate in SdkWorkOrderShort, and the key is id
// here but workOrderId there. The names are part of the records, so code that maps between them
// must translate rather than match by name. assetCount is stored next to assets and is not
// computed from it.
const j::RecordInfo& SdkWorkOrder::jsonRecord() {
    using T = SdkWorkOrder;
    static const auto info = j::record<T>(MODEL("SdkWorkOrder"),
        F(id),
        F(location),
        F(assignee),
        F(callDate),
        F(caller),
        F(category),
        F(completeDate),
        F(contractId),
        F(createUserId),
        F(createUserIdentity),
        F(locationId),
        F(nte),
        F(problem),
        F(projectId),
        F(workOrderProvider),
        F(providerPriorityName),
        F(purchaseOrderNumber),
        F(reassignDate),
        F(recordId),
        F(scheduleDate),
        F(status),
        F(subscriberId),
        F(subscriberPriority),
        F(trade),
        F(updateDate),
        F(updateUserId),
        F(updateUserIdentity),
        F(userIdentity),
        F(weatherEvent),
        F(workOrderNumber),
        F(assetCount),
        F(assets),
        F(lastNote),
        F(validationStatus),
        F(workOrderActivities),
        F(resolution),
        F(expirationDate),
        F(approvalCode),
        F(feedback),
        F(isInvoiced));
    return info;
}

// The list item leaves out the blocks lastNote, problem and nte, and adds description, priority
// and provider, which the full order does not have under those names.
const j::RecordInfo& SdkWorkOrderShort::jsonRecord() {
    using T = SdkWorkOrderShort;
    static const auto info = j::record<T>(MODEL("SdkWorkOrderShort"),
        F(workOrderId),
        F(description),
        F(status),
        F(trade),
        F(priority),
        F(provider),
        F(category),
        F(scheduledDate),
        F(callDate),
        F(validationStatus),
        F(feedback),
        F(location),
        F(isInvoiced));
    return info;
}

// id and storeId identify the location in two separate fields; the country is given as
// countryCode.
const j::RecordInfo& WorkOrderLocation::jsonRecord() {
    using T = WorkOrderLocation;
    static const auto info = j::record<T>(MODEL("WorkOrderLocation"),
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

#undef MODEL
#undef F

}  // namespace qorsdk
