/*
 * Builds each shared column adapter on the first call of its function and hands out that same
 * object from then on.
 */
#include "data/core/local/adapters/common/CommonAdapters.h"

namespace qorsdk {

const std::shared_ptr<const ListStringAdapter>& sharedListStringAdapter() {
    // A function-local static is initialised exactly once, even when several threads make the
    // first call together.
    static const std::shared_ptr<const ListStringAdapter> adapter = std::make_shared<ListStringAdapter>();
    return adapter;
}

const std::shared_ptr<const ListIntAdapter>& sharedListIntAdapter() {
    static const std::shared_ptr<const ListIntAdapter> adapter = std::make_shared<ListIntAdapter>();
    return adapter;
}

const std::shared_ptr<const PairStringIntAdapter>& sharedPairStringIntAdapter() {
    static const std::shared_ptr<const PairStringIntAdapter> adapter = std::make_shared<PairStringIntAdapter>();
    return adapter;
}

}  // namespace qorsdk
