#pragma once
// The audit template types of one location: {"AuditTemplateTypesInfo":[{"AuditTemplateType":{...}}]}.
#include <vector>

#include "data/core/remote/models/siteaudit/AuditTemplateTypeRemote.h"
#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

/// The list is required and may be empty.
struct AuditInfoTemplatesRemote {
    /// One entry, a wrapper around one template type; the template type is required.
    struct AuditTemplateTypesInfoRemote {
        AuditTemplateTypeRemote auditTemplateType{};
        QORSDK_RECORD(AuditTemplateTypesInfoRemote)
    };

    std::vector<AuditTemplateTypesInfoRemote> auditTemplateTypes{};  // "AuditTemplateTypesInfo"
    QORSDK_RECORD(AuditInfoTemplatesRemote)
};

}  // namespace qorsdk::remote
