// Field tables of the public service-request information records: the information with its
// blocks, the questions, the offered providers and the assets with their warranties.
#include "qorsdk/api/workorder/servicerequestinfo/ServiceRequestInfo.h"

namespace qorsdk::servicerequestinfo {

namespace j = json;
// Describes the service-request information tree to the json layer, from the small blocks up to
// the records that hold them. Every table is a function-local static, created on the first call of
// its jsonRecord() and returned by reference from then on. The functions differ only in the alias
// T, the record name and the field list. F reads T from the enclosing function and takes the field
// name from the member's spelling, so a member missing from the list is unknown to the table, and
// a renamed member changes its field name.
#define F(member) j::plain(&T::member, #member)
// The prefix already ends in the servicerequestinfo package and a dot, so callers pass just the
// type name, with the outer type in front for nested ones, as in "Provider.Feedback".
#define MODEL(Name) "com.velmora.qorsdk.api.features.workorder.model.servicerequestinfo." Name

// isRequireAttachment is singular here, while SetupGeneral has isRequireAttachments. The names
// become field names as spelled, so aligning them would alter one of the records.
const j::RecordInfo& ServiceRequestInfo::IssueChoice::jsonRecord() {
    using T = ServiceRequestInfo::IssueChoice;
    static const auto info = j::record<T>(MODEL("ServiceRequestInfo.IssueChoice"),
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

// Holds switches only: five tell what may be changed, and isEnablePo and isPoRequired are kept as
// two independent flags.
const j::RecordInfo& ServiceRequestInfo::SetupRequestConfirm::jsonRecord() {
    using T = ServiceRequestInfo::SetupRequestConfirm;
    static const auto info = j::record<T>(MODEL("ServiceRequestInfo.SetupRequestConfirm"),
        F(isChangeableCategory),
        F(isChangeablePriority),
        F(isChangeableNte),
        F(isChangeableScheduledDate),
        F(isChangeableProvider),
        F(isEnablePo),
        F(isPoRequired));
    return info;
}

// A different record from SetupRequestConfirm despite the similar name; the two share no field.
const j::RecordInfo& ServiceRequestInfo::SetupRequest::jsonRecord() {
    using T = ServiceRequestInfo::SetupRequest;
    static const auto info = j::record<T>(MODEL("ServiceRequestInfo.SetupRequest"),
        F(isNteToZeroForRecalls),
        F(isOriginalVendorForRecalls),
        F(isEnableEquipment));
    return info;
}

const j::RecordInfo& ServiceRequestInfo::SetupGeneral::jsonRecord() {
    using T = ServiceRequestInfo::SetupGeneral;
    static const auto info = j::record<T>(MODEL("ServiceRequestInfo.SetupGeneral"),
        F(isAllowAddingAttachments),
        F(isRequireAttachments));
    return info;
}

const j::RecordInfo& ServiceRequestInfo::UserSettings::jsonRecord() {
    using T = ServiceRequestInfo::UserSettings;
    static const auto info = j::record<T>(MODEL("ServiceRequestInfo.UserSettings"), F(maximumNteAmount));
    return info;
}

// scheduledDate and eta are stored as separate fields next to the priority's id and name.
const j::RecordInfo& ServiceRequestInfo::Priority::jsonRecord() {
    using T = ServiceRequestInfo::Priority;
    static const auto info =
        j::record<T>(MODEL("ServiceRequestInfo.Priority"), F(id), F(name), F(scheduledDate), F(eta));
    return info;
}

const j::RecordInfo& ServiceRequestInfo::Currency::jsonRecord() {
    using T = ServiceRequestInfo::Currency;
    static const auto info = j::record<T>(MODEL("ServiceRequestInfo.Currency"), F(id), F(alphabeticalCode));
    return info;
}

// The top of the tree. Several members bear the names of the blocks described above, such as
// issueChoice, setupRequest and userSettings. Renaming a block's type leaves these field names
// alone, because they come from the members here.
const j::RecordInfo& ServiceRequestInfo::jsonRecord() {
    using T = ServiceRequestInfo;
    static const auto info = j::record<T>(MODEL("ServiceRequestInfo"),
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
        F(weatherTypes),
        F(currency),
        F(userSettings));
    return info;
}

// One answer of a question: optionValue and nextQuestion stand beside three override fields, for
// trade, category and priority.
const j::RecordInfo& IssueField::Decision::jsonRecord() {
    using T = IssueField::Decision;
    static const auto info = j::record<T>(MODEL("IssueField.Decision"),
        F(optionValue),
        F(nextQuestion),
        F(tradeOverride),
        F(categoryOverride),
        F(priorityOverride));
    return info;
}

// options and decisions are two lists of their own, and nothing in the table links their entries.
// The limits min, max and step are plain fields too; no range is checked here.
const j::RecordInfo& IssueField::jsonRecord() {
    using T = IssueField;
    static const auto info = j::record<T>(MODEL("IssueField"),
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

// Uses rating, count and recentDate, whereas WorkOrderProvider::ReviewsInfo uses averageRating,
// recentReviewDate and reviewsNumber for a similar block. The tables cannot be swapped.
const j::RecordInfo& Provider::FeedbackReviewsInfo::jsonRecord() {
    using T = Provider::FeedbackReviewsInfo;
    static const auto info =
        j::record<T>(MODEL("Provider.FeedbackReviewsInfo"), F(rating), F(count), F(recentDate));
    return info;
}

// The score field is called score here and starScore in the Feedback record of the work-order
// details.
const j::RecordInfo& Provider::Feedback::jsonRecord() {
    using T = Provider::Feedback;
    static const auto info = j::record<T>(MODEL("Provider.Feedback"),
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

// id and providerId are distinct fields, and so are name, providerName and fullName; the table
// copies none into another. Code that fills a Provider has to set each one it needs.
const j::RecordInfo& Provider::jsonRecord() {
    using T = Provider;
    static const auto info = j::record<T>(MODEL("Provider"),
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

// type, value and name are generic field names that only the record name tells apart from other
// such triples.
const j::RecordInfo& Asset::AssetWarrantyProvider::jsonRecord() {
    using T = Asset::AssetWarrantyProvider;
    static const auto info = j::record<T>(MODEL("Asset.AssetWarrantyProvider"), F(type), F(value), F(name));
    return info;
}

const j::RecordInfo& Asset::AssetWarrantyExpiration::jsonRecord() {
    using T = Asset::AssetWarrantyExpiration;
    static const auto info = j::record<T>(MODEL("Asset.AssetWarrantyExpiration"), F(type), F(period));
    return info;
}

// Holds providerId as well as provider, and expirationDate as well as expiration, so a date and a
// separate expiration entry can both be present.
const j::RecordInfo& Asset::AssetWarranty::jsonRecord() {
    using T = Asset::AssetWarranty;
    static const auto info = j::record<T>(MODEL("Asset.AssetWarranty"),
        F(expirationDate),
        F(providerId),
        F(provider),
        F(nte),
        F(priority),
        F(category),
        F(expiration));
    return info;
}

// This asset spells its fields modelNumber, serialNumber and validated, while SdkWorkOrderAsset
// spells them model, serial and assetValidated. Copying between the two needs a field-by-field
// mapping. Here too trade and tradeId, and brand and brandId, are separate entries.
const j::RecordInfo& Asset::jsonRecord() {
    using T = Asset;
    static const auto info = j::record<T>(MODEL("Asset"),
        F(id),
        F(tagId),
        F(assetTag),
        F(assetTypeId),
        F(brand),
        F(modelNumber),
        F(serialNumber),
        F(workOrderArea),
        F(brandId),
        F(storeId),
        F(storeCode),
        F(area),
        F(trade),
        F(tradeId),
        F(type),
        F(isActive),
        F(installDate),
        F(purchaseDate),
        F(warranty),
        F(usesRefrigerant),
        F(isLeased),
        F(lifeExpectancy),
        F(originalValue),
        F(leaseDate),
        F(leasePeriod),
        F(condition),
        F(energyEfficiency),
        F(capacity),
        F(hasTagged),
        F(clearTag),
        F(validationRequired),
        F(validated),
        F(tagValidationStatus),
        F(description),
        F(additionalTradesNames),
        F(assetTypeGroupId),
        F(spend));
    return info;
}

// Wraps the asset list with assetRequired and assetEntry, which apply to the list as a whole and
// not to a single asset.
const j::RecordInfo& AssetsInfo::jsonRecord() {
    using T = AssetsInfo;
    static const auto info = j::record<T>(MODEL("AssetsInfo"), F(assets), F(assetRequired), F(assetEntry));
    return info;
}

}  // namespace qorsdk::servicerequestinfo

#undef F
#undef MODEL
