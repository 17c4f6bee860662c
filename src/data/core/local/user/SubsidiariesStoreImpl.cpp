#include "data/core/local/user/SubsidiariesStoreImpl.h"

namespace qorsdk {

SubsidiariesStoreImpl::SubsidiariesStoreImpl(SubsidiariesQueries& queries, SubscriberLocalMapper mapper)
    : queries_(queries), mapper_(mapper) {}

Task<void> SubsidiariesStoreImpl::saveSubsidiaries(std::vector<SubscriberData> subsidiaries) {
    if (subsidiaries.empty()) co_return;
    std::vector<SubscriberLocal> rows;
    rows.reserve(subsidiaries.size());
    for (const SubscriberData& subsidiary : subsidiaries) rows.push_back(mapper_.map(subsidiary));
    queries_.transaction([&] {
        for (const SubscriberLocal& row : rows) queries_.insert(row);
    });
}

Task<void> SubsidiariesStoreImpl::deleteSubsidiaries() {
    queries_.deleteAll();
    co_return;
}

Task<void> SubsidiariesStoreImpl::setCurrentSubscriber(std::int32_t subscriberId) {
    queries_.transaction([&] {
        queries_.removeOldCurrent(subscriberId);
        queries_.setCurrent(true, subscriberId);
    });
    co_return;
}

Flow<std::vector<SubscriberData>> SubsidiariesStoreImpl::subscribeSubsidiaries() {
    return queries_.selectAll().asFlow().map([mapper = mapper_](const std::vector<SubscriberLocal>& rows) {
        std::vector<SubscriberData> subsidiaries;
        subsidiaries.reserve(rows.size());
        for (const SubscriberLocal& row : rows) subsidiaries.push_back(mapper.map(row));
        return subsidiaries;
    });
}

}  // namespace qorsdk
