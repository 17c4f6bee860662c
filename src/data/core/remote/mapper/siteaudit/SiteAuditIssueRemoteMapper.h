#pragma once
#include <memory>

#include "data/core/remote/mapper/siteaudit/StatisticItemsRemoteMapper.h"
#include "data/core/remote/models/siteaudit/SiteAuditIssueRemote.h"
#include "data/model/siteaudit/local/SiteAuditIssueData.h"

namespace qorsdk {

/// Turns an issue of the audit tree (a comment on a check item) with its files and statistic
/// summaries into its data record. Holds the statistic-summary mapper and nothing else.
class SiteAuditIssueRemoteMapper {
public:
    explicit SiteAuditIssueRemoteMapper(std::shared_ptr<const StatisticItemsRemoteMapper> statisticItemsRemoteMapper);

    /// Absent numbers give 0, absent texts "", an absent flag false and absent lists empty ones.
    SiteAuditIssueData map(const remote::SiteAuditIssueRemote& remote) const;

private:
    std::shared_ptr<const StatisticItemsRemoteMapper> statisticItemsRemoteMapper_;
};

}  // namespace qorsdk
