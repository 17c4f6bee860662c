#pragma once
#include "data/model/workorder/TradeData.h"
#include "qorsdk/api/workorder/SdkTrade.h"

namespace qorsdk {

/// Turns a trade into its public form. Holds no state.
class TradeMapper {
public:
    /// Copies the id, title and subscriber id.
    SdkTrade map(const TradeData& data) const;
};

}  // namespace qorsdk
