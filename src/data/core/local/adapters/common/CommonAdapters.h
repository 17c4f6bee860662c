#pragma once
// The one shared instance of each general column adapter; adapters hold no state, so every
// table column that stores a list of texts or of integers uses the same object.
#include <memory>

#include "data/core/local/adapters/common/ListIntAdapter.h"
#include "data/core/local/adapters/common/ListStringAdapter.h"
#include "data/core/local/adapters/common/PairStringIntAdapter.h"

namespace qorsdk {

const std::shared_ptr<const ListStringAdapter>& sharedListStringAdapter();
const std::shared_ptr<const ListIntAdapter>& sharedListIntAdapter();
const std::shared_ptr<const PairStringIntAdapter>& sharedPairStringIntAdapter();

}  // namespace qorsdk
