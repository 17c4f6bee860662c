#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "qorsdk/api/siteaudit/AuditAttachment.h"
#include "qorsdk/api/siteaudit/WorkOrderAttachment.h"
#include "qorsdk/json/Record.h"

namespace qorsdk {

/// A work order prepared on a check item while the audit is filled in: what creating the work
/// order on the server needs, and its files. `nte` compares and hashes by its bit pattern
/// (0.0 differs from -0.0; a NaN equals a NaN).
struct WorkOrderTemplate {
    /// Location, provider and trade of the work order.
    struct ContractInfo {
        std::int32_t locationId = 0;
        std::int32_t providerId = 0;
        std::string tradeName{};
        QORSDK_RECORD(ContractInfo)
    };
    /// One name and value pair.
    struct AdditionalField {
        std::string name{};
        std::string value{};
        QORSDK_RECORD(AdditionalField)
    };
    /// The issue the work order reports.
    struct IssueRequestInfo {
        std::int32_t areaId = 0;
        std::string problemType{};
        std::string equipmentType{};
        std::string extendedAreaName{};
        QORSDK_RECORD(IssueRequestInfo)
    };
    struct Status {
        std::string primary{};
        std::string extended{};
        QORSDK_RECORD(Status)
    };
    struct AdditionalApprovalCode {
        std::string title{};
        std::string value{};
        QORSDK_RECORD(AdditionalApprovalCode)
    };

    std::int32_t id = 0;  // the template's key in the offline store
    std::optional<std::int32_t> assetId{};
    std::optional<std::string> purchaseNumber{};
    std::string description{};
    std::string scheduledDate{};
    std::string priority{};
    std::string callerName{};
    std::string problemCode{};
    std::string callDate{};
    std::string comment{};
    ContractInfo contractInfo{};
    float nte = 0;  // not-to-exceed amount
    std::vector<AdditionalField> additionalFields{};
    std::vector<AdditionalField> interactiveTroubleshootingFields{};  // the troubleshooting answers
    IssueRequestInfo issueRequestInfo{};
    std::int32_t currencyId = 0;  // currency of nte
    std::string problemSource{};
    Status status{};
    std::vector<AuditAttachment> attachmentsForUpload{};  // files still to be uploaded
    std::vector<WorkOrderAttachment> attachments{};       // the stored ones
    std::string category{};
    std::optional<std::int32_t> setupId{};
    std::optional<std::int32_t> weatherTypeId{};
    std::optional<std::string> weatherTypeName{};
    std::string selection{};
    std::string recallWorkOrderSelection{};
    std::vector<AdditionalApprovalCode> additionalApprovalCodes{};
    std::string glCode{};
    std::string providerEmails{};
    std::string workOrderNumber{};
    QORSDK_RECORD(WorkOrderTemplate)
};

}  // namespace qorsdk
