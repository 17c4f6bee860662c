#pragma once
// A work order the auditor prepared on a check item (table SiteAuditWorkOrderTemplateLocal).
// `serverId` is -1 until the work order exists on the service. The caller gives `id`; the six
// detail tables refer to the template by it.
#include <cstdint>
#include <optional>
#include <string>

#include "db/siteaudit/SiteAuditTableQueries.h"

#define QORSDK_WORK_ORDER_TEMPLATE_COLUMNS(X, SEP)                                                            \
    X(id) SEP() X(serverId) SEP() X(auditCheckItemId) SEP() X(assetId) SEP() X(purchaseNumber) SEP()        \
    X(description) SEP() X(scheduledDate) SEP() X(priority) SEP() X(callerName) SEP() X(problemCode) SEP()  \
    X(callDate) SEP() X(comment) SEP() X(nte) SEP() X(currencyId) SEP() X(problemSource) SEP()              \
    X(primaryValue) SEP() X(extended) SEP() X(category) SEP() X(setupId) SEP() X(weatherTypeId) SEP()       \
    X(weatherTypeName) SEP() X(selection) SEP() X(recallWorkOrderSelection) SEP() X(glCode) SEP()           \
    X(providerEmails) SEP() X(workOrderNumber)

namespace qorsdk {

struct SiteAuditWorkOrderTemplateLocal {
    std::int32_t id = 0;
    std::int32_t serverId = 0;
    std::string auditCheckItemId{};
    std::optional<std::int32_t> assetId{};
    std::optional<std::string> purchaseNumber{};
    std::string description{};
    std::string scheduledDate{};
    std::string priority{};
    std::string callerName{};
    std::string problemCode{};
    std::string callDate{};
    std::string comment{};
    float nte = 0;  // the not-to-exceed amount, REAL in the table
    std::int32_t currencyId = 0;
    std::string problemSource{};
    std::string primaryValue{};
    std::string extended{};
    std::string category{};
    std::optional<std::int32_t> setupId{};
    std::optional<std::int32_t> weatherTypeId{};
    std::optional<std::string> weatherTypeName{};
    // The last five read NULL, which only rows of an upgraded file older than their column
    // can hold, as the empty text.
    std::string selection{};
    std::string recallWorkOrderSelection{};
    std::string glCode{};
    std::string providerEmails{};
    std::string workOrderNumber{};
    QORSDK_ROW_RECORD(SiteAuditWorkOrderTemplateLocal)
    QORSDK_ROW_COLUMNS(QORSDK_WORK_ORDER_TEMPLATE_COLUMNS)
};

}  // namespace qorsdk
