/*
 * Copies audit, check-list and check-item templates into their public types with designated
 * initializers, which must follow the declaration order of the target and leave any unnamed field
 * at its default.
 */
#include "data/mapper/siteaudit/SiteAuditTemplateMappers.h"

namespace qorsdk {

AuditInfoTemplate AuditInfoTemplateMapper::map(const AuditInfoTemplateTypeData& templateType) const {
    return {.id = templateType.id, .name = templateType.name};
}

AuditCheckListTemplate AuditCheckListTemplateMapper::map(const AuditCheckListTemplateData& checkListTemplate) const {
    return {.id = checkListTemplate.id, .name = checkListTemplate.name, .sortOrder = checkListTemplate.sortOrder};
}

AuditCheckItemTemplate AuditCheckItemTemplateMapper::map(const AuditCheckItemTemplateData& checkItemTemplate) const {
    // The parent's id goes along, so the host can group check items under their check-list
    // template.
    return {.checkListTemplateId = checkItemTemplate.checkListTemplateId,
            .name = checkItemTemplate.name,
            .description = checkItemTemplate.description,
            .passThreshold = checkItemTemplate.passThreshold,
            .ratingSystem = checkItemTemplate.ratingSystem,
            .range = checkItemTemplate.range};
}

}  // namespace qorsdk
