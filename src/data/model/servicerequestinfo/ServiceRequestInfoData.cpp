// Field tables of the service-request information records: the information with its blocks,
// the troubleshooting questions and the offered providers.
#include "data/model/servicerequestinfo/ServiceRequestInfoData.h"

namespace qorsdk {

namespace j = json;
// Each function below aliases its own record as T, which lets one macro serve them all: F(nte)
// means IssueChoice::nte in the first table, because T is IssueChoice there.
#define F(member) j::plain(&T::member, #member)
// Serves the records of both namespaces in this file, so the types in qorsdk and those in
// qorsdk::servicerequestinfo get the same prefix. It expands by literal concatenation:
// DATA("IssueFieldData") is the prefix directly followed by IssueFieldData, the dot already being
// part of the prefix.
#define DATA(Name) "com.velmora.qorsdk.data.model.siteaudit.workorder.servicerequestinfo." Name

// additionalFields is a vector of IssueFieldData, whose own table stands further down. The order
// of the functions does not matter, since each table is a static inside its function and not a
// global that depends on initialisation order.
const j::RecordInfo& ServiceRequestInfoData::IssueChoice::jsonRecord() {
    using T = ServiceRequestInfoData::IssueChoice;
    static const auto info = j::record<T>(DATA("ServiceRequestInfoData.IssueChoice"),
        F(type),
        F(equipmentType),
        F(problem),
        F(trade),
        F(priority),
        F(equipmentEntry),
        F(category),
        F(comments),
        F(troubleshootingMessage),
        F(currency),
        F(approvalCode),
        F(isRequireAttachment),
        F(isRequireEquipment),
        F(providerRank),
        F(additionalFields),
        F(nte),
        F(mediaUrl));
    return info;
}

const j::RecordInfo& ServiceRequestInfoData::SetupRequestConfirm::jsonRecord() {
    using T = ServiceRequestInfoData::SetupRequestConfirm;
    // Initialisation of a local static is thread-safe in C++: if two threads make the first call
    // together, one builds the table and the other waits for it.
    static const auto info = j::record<T>(DATA("ServiceRequestInfoData.SetupRequestConfirm"),
        F(isChangeableCategory),
        F(isChangeablePriority),
        F(isChangeableNte),
        F(isChangeableScheduledDate),
        F(isChangeableProvider),
        F(isEnablePo),
        F(isPoRequired));
    return info;
}

const j::RecordInfo& ServiceRequestInfoData::SetupRequest::jsonRecord() {
    using T = ServiceRequestInfoData::SetupRequest;
    static const auto info = j::record<T>(DATA("ServiceRequestInfoData.SetupRequest"),
        F(isNteToZeroForRecalls),
        F(isOriginalVendorForRecalls),
        F(isEnableEquipment));
    // Returning a reference is valid because info is static; as an ordinary local it would be gone
    // when the function returns.
    return info;
}

const j::RecordInfo& ServiceRequestInfoData::SetupGeneral::jsonRecord() {
    using T = ServiceRequestInfoData::SetupGeneral;
    static const auto info = j::record<T>(DATA("ServiceRequestInfoData.SetupGeneral"),
        F(isAllowAddingAttachments),
        F(isRequireAttachments));
    return info;
}

const j::RecordInfo& ServiceRequestInfoData::UserSettings::jsonRecord() {
    using T = ServiceRequestInfoData::UserSettings;
    // A table may hold a single field; a further limit of the user would be added as another F
    // argument after this one.
    static const auto info = j::record<T>(DATA("ServiceRequestInfoData.UserSettings"), F(maximumNteAmount));
    return info;
}

const j::RecordInfo& ServiceRequestInfoData::Priority::jsonRecord() {
    using T = ServiceRequestInfoData::Priority;
    static const auto info =
        j::record<T>(DATA("ServiceRequestInfoData.Priority"), F(id), F(name), F(scheduledDate), F(eta));
    return info;
}

// Currency here is the nested record with id and alphabeticalCode. IssueChoice has a separate text
// member named currency, and nothing in these tables ties the two together.
const j::RecordInfo& ServiceRequestInfoData::Currency::jsonRecord() {
    using T = ServiceRequestInfoData::Currency;
    static const auto info = j::record<T>(DATA("ServiceRequestInfoData.Currency"), F(id), F(alphabeticalCode));
    return info;
}

// Ties the blocks together: the optional blocks are listed as the optionals themselves, so an
// absent setupRequest stays distinct from a present one whose switches are all false. Adding a
// block takes a member in the struct, an F line here and, for a new record type, a jsonRecord of
// its own.
const j::RecordInfo& ServiceRequestInfoData::jsonRecord() {
    using T = ServiceRequestInfoData;
    static const auto info = j::record<T>(DATA("ServiceRequestInfoData"),
        F(issueChoice),
        F(providerList),
        F(providersNotFoundMessage),
        F(callerName),
        F(scheduledDateOffsetFromCallDate),
        F(assetsInfo),
        F(setupRequestConfirm),
        F(setupRequest),
        F(setupGeneral),
        F(categories),
        F(priorities),
        F(currency),
        F(userSettings));
    return info;
}

// The three overrides are plain strings and not optionals, so the record itself cannot tell an
// override that was not sent from one sent as empty text.
const j::RecordInfo& IssueFieldData::Decision::jsonRecord() {
    using T = IssueFieldData::Decision;
    static const auto info = j::record<T>(DATA("IssueFieldData.Decision"),
        F(optionValue),
        F(nextQuestion),
        F(tradeOverride),
        F(categoryOverride),
        F(priorityOverride));
    return info;
}

// min, max, step and expectedValue enter the table as strings, so they compare as text: "1" and
// "1.0" are different values here.
const j::RecordInfo& IssueFieldData::jsonRecord() {
    using T = IssueFieldData;
    static const auto info = j::record<T>(DATA("IssueFieldData"),
        F(id),
        F(areaName),
        F(problemType),
        F(problem),
        F(item),
        F(forValue),
        F(header),
        F(errorText),
        F(exclude),
        F(min),
        F(max),
        F(step),
        F(helptip),
        F(expectedValue),
        F(type),
        F(allow),
        F(options),
        F(isRequired),
        F(isDisableFilter),
        F(decisions),
        F(mediaUrl));
    return info;
}

}  // namespace qorsdk

namespace qorsdk::servicerequestinfo {

// From here on the types live in the nested namespace. The alias j still resolves, because name
// lookup continues outward into qorsdk, and the macros ignore namespaces altogether.
const j::RecordInfo& ProviderData::FeedbackReviewsInfo::jsonRecord() {
    using T = ProviderData::FeedbackReviewsInfo;
    static const auto info =
        j::record<T>(DATA("ProviderData.FeedbackReviewsInfo"), F(rating), F(count), F(recentDate));
    return info;
}

// A separate record from FeedbackReviewsInfo above: this one describes a single feedback with its
// ids, comment and user, while the other lists a rating, a count and a recent date.
const j::RecordInfo& ProviderData::Feedback::jsonRecord() {
    using T = ProviderData::Feedback;
    static const auto info = j::record<T>(DATA("ProviderData.Feedback"),
        F(id),
        F(score),
        F(comment),
        F(date),
        F(workOrderId),
        F(providerId),
        F(userId),
        F(userName));
    return info;
}

// Both id and providerId, and both name and providerName, are listed as separate fields, so
// neither of a pair stands in for the other. This is the last table, and the macros are undefined
// right after it; a further table must go above those lines.
const j::RecordInfo& ProviderData::jsonRecord() {
    using T = ProviderData;
    static const auto info = j::record<T>(DATA("ProviderData"),
        F(id),
        F(providerId),
        F(name),
        F(providerName),
        F(phone),
        F(rank),
        F(isDefault),
        F(address1),
        F(address2),
        F(city),
        F(state),
        F(zip),
        F(country),
        F(fullName),
        F(recipientEmail),
        F(reviewsInfo),
        F(feedback),
        F(myProviderReview),
        F(isReviewedByMe),
        F(doNotDispatch));
    return info;
}

}  // namespace qorsdk::servicerequestinfo

#undef F
#undef DATA
