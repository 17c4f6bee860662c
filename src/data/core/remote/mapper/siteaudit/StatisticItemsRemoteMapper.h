#pragma once
#include "data/core/remote/models/siteaudit/SiteAuditStatisticItemRemote.h"
#include "data/model/siteaudit/local/SiteAuditStatisticItemData.h"

namespace qorsdk {

/// Turns a statistic summary of the audit tree (of a check item or of an issue) into its data
/// record. Holds nothing.
class StatisticItemsRemoteMapper {
public:
    /// Absent numbers give 0, an absent date "", absent flags false and an absent range an empty
    /// list; the score is copied as it is, absent included.
    SiteAuditStatisticItemData map(const remote::SiteAuditStatisticItemRemote& remote) const;
};

}  // namespace qorsdk
