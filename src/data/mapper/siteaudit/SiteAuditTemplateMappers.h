#pragma once
// The audit templates, check-list templates and check-item templates in the form handed to
// the host. Stateless; each copies the fields of the same name.
#include "data/model/siteaudit/local/templates/AuditCheckItemTemplateData.h"
#include "data/model/siteaudit/local/templates/AuditCheckListTemplateData.h"
#include "data/model/siteaudit/templates/AuditInfoTemplateTypeData.h"
#include "qorsdk/api/siteaudit/AuditCheckItemTemplate.h"
#include "qorsdk/api/siteaudit/AuditCheckListTemplate.h"
#include "qorsdk/api/siteaudit/AuditInfoTemplate.h"

namespace qorsdk {

/// An audit template type offered at a location, as an audit template.
class AuditInfoTemplateMapper {
public:
    AuditInfoTemplate map(const AuditInfoTemplateTypeData& templateType) const;
};

/// A check-list template of an audit template.
class AuditCheckListTemplateMapper {
public:
    AuditCheckListTemplate map(const AuditCheckListTemplateData& checkListTemplate) const;
};

/// A check-item template, with the same rating-system entry.
class AuditCheckItemTemplateMapper {
public:
    AuditCheckItemTemplate map(const AuditCheckItemTemplateData& checkItemTemplate) const;
};

}  // namespace qorsdk
