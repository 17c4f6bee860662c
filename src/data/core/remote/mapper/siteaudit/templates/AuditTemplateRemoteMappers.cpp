// The template mappers: template types of a location and check-item templates.
#include "data/core/remote/mapper/siteaudit/RemoteLists.h"
#include "data/core/remote/mapper/siteaudit/templates/AuditCheckItemTemplatesRemoteMapper.h"
#include "data/core/remote/mapper/siteaudit/templates/AuditInfoTemplatesRemoteMapper.h"

namespace qorsdk {

using detail::mapEach;

// Fills the data records of audit templates from decoded answers. For the template types of a
// location, the list mapper walks the entries and hands the type nested in each one to the
// single-type mapper, which it holds by shared pointer. Check-item templates need no helper
// object: one list id is settled first and then stamped on each record.
AuditInfoTemplateTypeData AuditTemplateTypeRemoteMapper::map(const remote::AuditTemplateTypeRemote& remote) const {
    return {.id = remote.id, .name = remote.name.value_or("")};
}

AuditInfoTemplatesRemoteMapper::AuditInfoTemplatesRemoteMapper(
    std::shared_ptr<const AuditTemplateTypeRemoteMapper> auditTemplateTypeRemoteMapper)
    : auditTemplateTypeRemoteMapper_(std::move(auditTemplateTypeRemoteMapper)) {}

std::vector<AuditInfoTemplateTypeData> AuditInfoTemplatesRemoteMapper::map(const remote::AuditInfoTemplatesRemote& remote) const {
    // Dereferenced before the list is looked at, so the mapper given to the constructor must not
    // be null even when there are no entries.
    const auto& types = *auditTemplateTypeRemoteMapper_;
    return mapEach(remote.auditTemplateTypes, [&](const auto& entry) { return types.map(entry.auditTemplateType); });
}

std::vector<AuditCheckItemTemplateData> AuditCheckItemTemplatesRemoteMapper::map(
    const std::vector<remote::AuditCheckItemTemplatesRemote>& remote, std::optional<std::int32_t> checkListTemplateId) const {
    const std::int32_t listId = checkListTemplateId.value_or(0);
    // An absent range and an empty one give the same record, while name, description and threshold
    // are copied without a fallback.
    return mapEach(remote, [listId](const remote::AuditCheckItemTemplatesRemote& item) {
        return AuditCheckItemTemplateData{
            .checkListTemplateId = listId,
            .name = item.name,
            .description = item.description,
            .passThreshold = item.passThreshold,
            .ratingSystem = findAuditCheckItemRatingSystem(item.system),
            .range = item.range.value_or(std::vector<std::int32_t>{}),
        };
    });
}

}  // namespace qorsdk
