#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "qorsdk/api/siteaudit/AuditAttachment.h"
#include "qorsdk/json/Record.h"

namespace qorsdk {

/// A work order prepared on a check item, with the fields of the work-order creation body.
/// `nte` compares and hashes by its bit pattern (0.0 differs from -0.0; a NaN equals a NaN).
struct WorkOrderTemplateData {
    /// Location, provider and trade.
    struct ContractInfo {
        std::int32_t locationId = 0;
        std::int32_t providerId = 0;
        std::string tradeName{};
        QORSDK_RECORD(ContractInfo)
    };
    /// An extra name and value pair (both field lists use it).
    struct AdditionalField {
        std::string name{};
        std::string value{};
        QORSDK_RECORD(AdditionalField)
    };
    /// The issue chosen for the request.
    struct IssueRequestInfo {
        std::int32_t areaId = 0;
        std::string problemType{};
        std::string equipmentType{};
        std::string extendedAreaName{};
        QORSDK_RECORD(IssueRequestInfo)
    };
    /// A stored attachment of the prepared work order.
    struct Attachment {
        std::int32_t id = 0;  // the key in the offline store
        std::int32_t workOrderTemplateId = 0;
        std::optional<std::int32_t> serverId{};  // absent until uploaded
        std::string fileName{};
        std::string filePath{};    // the local file
        std::string remoteName{};  // the name under which the server stores the file
        std::string mimeType{};
        std::string description{};
        std::string url{};
        std::string urlResized{};
        QORSDK_RECORD(Attachment)
    };
    /// The status given to the new work order.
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

    std::int32_t id = 0;        // the key in the offline store; 0 when built from the public model
    std::int32_t serverId = 0;  // the work order created from it; 0 when built from the public model
    std::string checkItemId{};  // empty when built from the public model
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
    std::vector<AdditionalField> interactiveTroubleshootingFields{};
    IssueRequestInfo issueRequestInfo{};
    std::int32_t currencyId = 0;  // currency of nte
    std::string problemSource{};
    Status status{};
    /// Files still to be uploaded, carried unchanged from the public model; empty as read from
    /// the offline store.
    std::vector<AuditAttachment> attachmentsForUpload{};
    std::vector<Attachment> attachments{};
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
    QORSDK_RECORD(WorkOrderTemplateData)
};

}  // namespace qorsdk
