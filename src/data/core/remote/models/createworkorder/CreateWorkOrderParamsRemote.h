#pragma once
// The request body that asks the service to create one work order. Every member is optional
// and written only when it is not null; "EquipmentId" carries `assetId` and "Number" carries
// `workOrderNumber`. The additional approval codes keep the order in which they were put.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "qorsdk/core/LinkedMap.h"
#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

struct CreateWorkOrderParamsRemote {
    /// The copy recipients of the dispatch: one text of e-mail addresses.
    struct DispatchSettingsInfo {
        std::optional<std::string> providerEmails{};  // "CcRecipients"
        QORSDK_RECORD(DispatchSettingsInfo)
    };

    /// Location, service provider and trade of the work order.
    struct ContractInfo {
        std::optional<std::int32_t> locationId{};
        std::optional<std::int32_t> providerId{};
        std::optional<std::string> tradeName{};
        QORSDK_RECORD(ContractInfo)
    };

    /// One named field value of the work order.
    struct AdditionalField {
        std::optional<std::string> name{};
        std::optional<std::string> value{};
        QORSDK_RECORD(AdditionalField)
    };

    /// Area, problem type and equipment type of the issue.
    struct IssueRequestInfo {
        std::optional<std::int32_t> areaId{};
        std::optional<std::string> problemType{};
        std::optional<std::string> equipmentType{};
        std::optional<std::string> extendedAreaName{};
        QORSDK_RECORD(IssueRequestInfo)
    };

    /// A file uploaded before the work order is posted, by its server path.
    struct Attachment {
        std::optional<std::string> description{};
        std::optional<std::string> name{};
        std::optional<std::string> path{};
        std::optional<std::int32_t> type{};
        std::optional<std::string> mediaType{};
        std::optional<std::int32_t> visibility{};
        QORSDK_RECORD(Attachment)
    };

    /// Primary and extended status of the new work order.
    struct Status {
        std::optional<std::string> primary{};
        std::optional<std::string> extended{};
        QORSDK_RECORD(Status)
    };

    std::optional<std::int32_t> assetId{};  // "EquipmentId"
    std::optional<std::string> purchaseNumber{};
    std::optional<std::string> description{};
    std::optional<std::string> scheduledDate{};
    std::optional<std::string> priority{};
    std::optional<std::string> callerName{};
    std::optional<std::string> problemCode{};
    std::optional<std::string> callDate{};
    std::optional<std::string> comment{};
    std::optional<ContractInfo> contractInfo{};
    std::optional<float> nte{};
    std::optional<std::vector<AdditionalField>> additionalFields{};
    std::optional<IssueRequestInfo> issueRequestInfo{};
    std::optional<std::int32_t> currencyId{};
    std::optional<std::string> problemSource{};
    std::optional<Status> status{};
    std::optional<std::vector<Attachment>> attachments{};
    std::optional<std::string> category{};
    std::optional<std::int32_t> setupId{};
    std::optional<std::int32_t> weatherTypeId{};
    std::optional<DispatchSettingsInfo> dispatchSettingsInfo{};
    std::optional<std::string> approvalCode{};
    std::optional<std::string> workOrderNumber{};  // "Number"
    std::optional<LinkedMap<std::string, std::string>> additionalApprovalCodes{};
    QORSDK_RECORD(CreateWorkOrderParamsRemote)
};

}  // namespace qorsdk::remote
