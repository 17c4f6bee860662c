#pragma once
#include "data/core/remote/models/siteaudit/AuditTemplateTypeRemote.h"
#include "data/model/siteaudit/templates/AuditInfoTemplateTypeData.h"

namespace qorsdk {

/// Turns an audit template type into its data record: its id and its name, "" when absent.
/// Holds nothing.
class AuditTemplateTypeRemoteMapper {
public:
    AuditInfoTemplateTypeData map(const remote::AuditTemplateTypeRemote& remote) const;
};

}  // namespace qorsdk
