#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "data/core/remote/mapper/siteaudit/SiteAuditIssueRemoteMapper.h"
#include "data/core/remote/mapper/siteaudit/StatisticItemsRemoteMapper.h"
#include "data/core/remote/models/siteaudit/AuditInfoRootRemote.h"
#include "data/model/siteaudit/local/AuditInfoRootData.h"

namespace qorsdk {

/// Turns an audit tree as the service sends it (a new audit built from a template, an open or a
/// completed audit) into the form in which it is copied into the offline store. Holds the issue
/// and statistic-summary mappers and nothing else; touches neither network, store nor clock.
///
/// Scores follow the offline store's convention, -1 for not yet rated and -2 for not
/// applicable:
/// - `isSitePlanningStatus`: an absent score is -1, a score of -1 becomes -2, others stay;
/// - otherwise, a new audit (`serverId` 0) has every score -1, whatever the answer holds;
/// - otherwise an absent score is -2 and every other one stays.
class AuditInfoRemoteMapper {
public:
    AuditInfoRemoteMapper(std::shared_ptr<const SiteAuditIssueRemoteMapper> siteAuditIssueRemoteMapper,
                          std::shared_ptr<const StatisticItemsRemoteMapper> statisticItemsRemoteMapper);

    /// The tree under `serverId` (the answer's own id is not read). A non-empty `date` becomes
    /// the date of every check item; otherwise each keeps its own, "" when absent. An area's id
    /// is also kept as decimal text; nothing downloaded is unlisted, whatever the answer says.
    AuditInfoRootData map(std::int32_t serverId, const remote::AuditInfoRootRemote& remote,
                          const std::optional<std::string>& date, bool isSitePlanningStatus) const;

private:
    std::shared_ptr<const SiteAuditIssueRemoteMapper> siteAuditIssueRemoteMapper_;
    std::shared_ptr<const StatisticItemsRemoteMapper> statisticItemsRemoteMapper_;
};

}  // namespace qorsdk
