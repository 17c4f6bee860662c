#pragma once
#include "data/core/remote/models/siteaudit/StatisticItemRemote.h"
#include "data/model/siteaudit/StatisticItemData.h"

namespace qorsdk {

/// Turns the answer of a statistic-item lookup (the earlier results of one check item) into its
/// data record. Holds nothing.
class StatisticItemRemoteMapper {
public:
    /// Absent lists give empty ones, absent texts "", an absent flag false and an absent
    /// quantity ("", 0). Each comment's files carry the comment's id and no local path.
    StatisticItemData map(const remote::StatisticItemRemote& remote) const;
};

}  // namespace qorsdk
