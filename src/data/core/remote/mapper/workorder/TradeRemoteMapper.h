#pragma once
#include "data/core/remote/models/reference/TradeRemote.h"
#include "data/model/workorder/TradeData.h"

namespace qorsdk {

/// Turns a trade of the trades answer into its data record. Holds no state.
class TradeRemoteMapper {
public:
    /// A missing name becomes "", a missing subscriber 0.
    TradeData map(const remote::TradeRemote& remote) const;
};

}  // namespace qorsdk
