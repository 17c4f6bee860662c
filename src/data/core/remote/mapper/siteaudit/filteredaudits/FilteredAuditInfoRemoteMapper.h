#pragma once
#include <vector>

#include "data/core/remote/models/siteaudit/FilteredAuditInfoRemote.h"
#include "data/model/siteaudit/completedaudits/CompletedSiteAuditData.h"

namespace qorsdk {

/// Turns a page of filtered audits into data records by the rules of
/// CompletedAuditInfoRemoteMapper. Holds nothing.
class FilteredAuditInfoRemoteMapper {
public:
    std::vector<CompletedSiteAuditData> map(const remote::FilteredAuditInfoRemote& remote) const;
};

}  // namespace qorsdk
