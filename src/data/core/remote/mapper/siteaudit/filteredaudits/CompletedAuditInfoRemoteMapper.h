#pragma once
#include <vector>

#include "data/core/remote/models/siteaudit/CompletedAuditInfoRemote.h"
#include "data/model/siteaudit/completedaudits/CompletedSiteAuditData.h"

namespace qorsdk {

/// Turns the list of completed audits into data records, one per audit row in the row order,
/// each joined with the first listed location and the first listed template type of its ids.
/// A row whose location or template type is not listed still gives a record: its location
/// holds only defaults, its location name is "" and its template is (0, ""). The location name
/// is the store number, a blank and the name, without leading or trailing white space. Holds
/// nothing.
class CompletedAuditInfoRemoteMapper {
public:
    std::vector<CompletedSiteAuditData> map(const remote::CompletedAuditInfoRemote& remote) const;
};

}  // namespace qorsdk
