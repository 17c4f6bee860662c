#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "data/core/remote/models/siteaudit/AuditCheckItemTemplatesRemote.h"
#include "data/model/siteaudit/local/templates/AuditCheckItemTemplateData.h"

namespace qorsdk {

/// Turns check-item templates into data records, in the answer's order. Holds nothing.
class AuditCheckItemTemplatesRemoteMapper {
public:
    /// Every record carries `checkListTemplateId`, or 0 when absent. The rating system is the
    /// entry of the template's "System" code, UNKNOWN for a code without one; an absent range
    /// is empty.
    std::vector<AuditCheckItemTemplateData> map(const std::vector<remote::AuditCheckItemTemplatesRemote>& remote,
                                                std::optional<std::int32_t> checkListTemplateId) const;
};

}  // namespace qorsdk
