#pragma once
#include <memory>
#include <vector>

#include "data/core/remote/mapper/siteaudit/templates/AuditTemplateTypeRemoteMapper.h"
#include "data/core/remote/models/siteaudit/AuditInfoTemplatesRemote.h"
#include "data/model/siteaudit/templates/AuditInfoTemplateTypeData.h"

namespace qorsdk {

/// Turns the template types of a location into data records, in the answer's order. Holds the
/// template-type mapper and nothing else.
class AuditInfoTemplatesRemoteMapper {
public:
    explicit AuditInfoTemplatesRemoteMapper(std::shared_ptr<const AuditTemplateTypeRemoteMapper> auditTemplateTypeRemoteMapper);

    std::vector<AuditInfoTemplateTypeData> map(const remote::AuditInfoTemplatesRemote& remote) const;

private:
    std::shared_ptr<const AuditTemplateTypeRemoteMapper> auditTemplateTypeRemoteMapper_;
};

}  // namespace qorsdk
