#pragma once
// Marks the trade mapping of the work-order local source, which copies rows and records itself.
namespace qorsdk {

class TradeLocalMapper {};

}  // namespace qorsdk
