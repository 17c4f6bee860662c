/*
 * Assembles the public service-request information from its data record. It starts from an empty
 * result and fills it part by part: optional parts are set only when the source has them, while
 * lists and plain fields are assigned in every case. Additional fields, providers and assets go
 * through the three injected mappers; the smaller nested records are copied in place. No part
 * depends on another, so their order does not matter.
 */
#include "data/mapper/siteaudit/ServiceRequestInfoMapper.h"

#include <utility>

#include "data/mapper/MapAll.h"

namespace qorsdk {

// The three mappers have no data members, so passing them by value copies no data.
ServiceRequestInfoMapper::ServiceRequestInfoMapper(IssueFieldMapper issueFieldMapper,
                                                   servicerequestinfo::ProviderMapper providerMapper,
                                                   AssetMapper assetMapper)
    : issueFieldMapper_(issueFieldMapper), providerMapper_(providerMapper), assetMapper_(assetMapper) {}

// Usable on its own for a bare provider list; map below calls it too, so both routes convert
// providers alike.
std::vector<servicerequestinfo::Provider> ServiceRequestInfoMapper::mapProviders(
    const std::vector<servicerequestinfo::ProviderData>& providers) const {
    return mapAll(providers, providerMapper_);
}

servicerequestinfo::ServiceRequestInfo ServiceRequestInfoMapper::map(const ServiceRequestInfoData& data) const {
    using Info = servicerequestinfo::ServiceRequestInfo;
    Info info;
    // Without a choice in the source this part stays unset and its additional fields are not
    // looked at. With one, the additional fields go through the issue field mapper and the rest is
    // copied as it is.
    if (const auto& c = data.issueChoice)
        info.issueChoice = Info::IssueChoice{.type = c->type,
                                             .equipmentType = c->equipmentType,
                                             .problem = c->problem,
                                             .trade = c->trade,
                                             .priority = c->priority,
                                             .equipmentEntry = c->equipmentEntry,
                                             .category = c->category,
                                             .comments = c->comments,
                                             .troubleshootingMessage = c->troubleshootingMessage,
                                             .currency = c->currency,
                                             .approvalCode = c->approvalCode,
                                             .isRequireAttachment = c->isRequireAttachment,
                                             .isRequireEquipment = c->isRequireEquipment,
                                             .providerRank = c->providerRank,
                                             .additionalFields = mapAll(c->additionalFields, issueFieldMapper_),
                                             .nte = c->nte,
                                             .mediaUrl = c->mediaUrl};
    // Not optional, unlike the parts around it: a request without providers ends up with an empty
    // list, and the message for that case is copied below whether or not the list is empty.
    info.providerList = mapProviders(data.providerList);
    info.providersNotFoundMessage = data.providersNotFoundMessage;
    info.callerName = data.callerName;
    info.scheduledDateOffsetFromCallDate = data.scheduledDateOffsetFromCallDate;
    // Present information with no assets still comes out present, so assetRequired and assetEntry
    // are not lost when the list is empty.
    if (const auto& a = data.assetsInfo)
        info.assetsInfo = servicerequestinfo::AssetsInfo{
            .assets = mapAll(a->assets, assetMapper_), .assetRequired = a->assetRequired, .assetEntry = a->assetEntry};
    // Each flag is copied by itself. isPoRequired is not checked against isEnablePo, so whatever
    // combination the source holds is passed on.
    if (const auto& s = data.setupRequestConfirm)
        info.setupRequestConfirm = Info::SetupRequestConfirm{.isChangeableCategory = s->isChangeableCategory,
                                                             .isChangeablePriority = s->isChangeablePriority,
                                                             .isChangeableNte = s->isChangeableNte,
                                                             .isChangeableScheduledDate = s->isChangeableScheduledDate,
                                                             .isChangeableProvider = s->isChangeableProvider,
                                                             .isEnablePo = s->isEnablePo,
                                                             .isPoRequired = s->isPoRequired};
    if (const auto& s = data.setupRequest)
        info.setupRequest = Info::SetupRequest{.isNteToZeroForRecalls = s->isNteToZeroForRecalls,
                                               .isOriginalVendorForRecalls = s->isOriginalVendorForRecalls,
                                               .isEnableEquipment = s->isEnableEquipment};
    // Unset and present with both flags false are different results; the reader of the public
    // object has to handle both.
    if (const auto& s = data.setupGeneral)
        info.setupGeneral = Info::SetupGeneral{.isAllowAddingAttachments = s->isAllowAddingAttachments,
                                               .isRequireAttachments = s->isRequireAttachments};
    info.categories = data.categories;
    // Priorities have a nested type of their own and are converted entry by entry in source order,
    // whereas the categories above are assigned as a whole.
    info.priorities.reserve(data.priorities.size());
    for (const ServiceRequestInfoData::Priority& p : data.priorities)
        info.priorities.push_back(
            Info::Priority{.id = p.id, .name = p.name, .scheduledDate = p.scheduledDate, .eta = p.eta});
    // This currency is separate from the one inside the issue choice; neither fills in for the
    // other when it is missing.
    if (const auto& c = data.currency)
        info.currency = Info::Currency{.id = c->id, .alphabeticalCode = c->alphabeticalCode};
    // Missing settings leave this part unset, which is not the same as settings that carry an
    // amount of 0.
    if (const auto& u = data.userSettings)
        info.userSettings = Info::UserSettings{.maximumNteAmount = u->maximumNteAmount};
    return info;
}

}  // namespace qorsdk
