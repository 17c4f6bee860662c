/*
 * Stores the subscriber's subsidiaries in their table and the trades in memory. A reload of the
 * subsidiaries replaces the whole table but carries the current mark over when the new list has
 * none. The table's query feeds subscribeSubsidiaries.
 */
#include "data/core/local/createworkorder/SubscribersLocalDataSourceImpl.h"

#include <algorithm>
#include <unordered_set>

namespace qorsdk {

SubscribersLocalDataSourceImpl::SubscribersLocalDataSourceImpl(SubsidiariesQueries& queries,
                                                               SubscriberLocalMapper mapper)
    : queries_(queries), mapper_(mapper) {}

Task<void> SubscribersLocalDataSourceImpl::clear() {
    trades_.setValue({});
    queries_.deleteAll();
    co_return;
}

Task<void> SubscribersLocalDataSourceImpl::deleteSubsidiaries() {
    queries_.deleteAll();
    co_return;
}

Task<LinkedMap<std::int32_t, std::string>> SubscribersLocalDataSourceImpl::getTrades() { co_return trades_.value(); }

void SubscribersLocalDataSourceImpl::saveSubsidiarySet(const SubsidiariesQueries& queries,
                                                       const SubscriberLocalMapper& mapper,
                                                       const std::vector<SubscriberData>& subsidiaries) {
    std::vector<SubscriberLocal> rows;
    rows.reserve(subsidiaries.size());
    // Mapping is finished before the transaction opens, so a failure here leaves the table as it
    // was.
    for (const SubscriberData& subsidiary : subsidiaries) rows.push_back(mapper.map(subsidiary));
    // A single marked row is enough for the incoming marks to be taken as they are, and the stored
    // ones are then ignored.
    const bool marksGiven = std::any_of(rows.begin(), rows.end(), [](const SubscriberLocal& r) { return r.isCurrent; });

    queries.transaction([&] {
        if (!marksGiven) {
            // The service never names the current subsidiary: the session's own choice,
            // made by setCurrentSubscriber, survives a reload of the list.
            std::unordered_set<std::int32_t> current;
            // Must run before deleteAll, which wipes the marks read here.
            for (const SubscriberLocal& stored : queries.selectAll().executeAsList())
                if (stored.isCurrent) current.insert(stored.id);
            // With 7 stored as current, a new list of 7 and 9 marks 7 again; a new list of 8 and 9
            // leaves no row current.
            for (SubscriberLocal& row : rows) row.isCurrent = current.contains(row.id);
        }
        queries.deleteAll();
        for (const SubscriberLocal& row : rows) queries.insert(row);
    });
}

Task<void> SubscribersLocalDataSourceImpl::saveSubsidiaries(std::vector<SubscriberData> subsidiaries) {
    saveSubsidiarySet(queries_, mapper_, subsidiaries);
    co_return;
}

Task<void> SubscribersLocalDataSourceImpl::saveTrades(LinkedMap<std::int32_t, std::string> trades) {
    trades_.setValue(std::move(trades));
    co_return;
}

Task<void> SubscribersLocalDataSourceImpl::setCurrentSubscriber(std::int32_t id) {
    queries_.transaction([&] {
        // Both statements share a transaction, so no failure between them can leave the old mark
        // removed and the new one unset.
        queries_.removeOldCurrent(id);
        queries_.setCurrent(true, id);
    });
    co_return;
}

Flow<std::vector<SubscriberData>> SubscribersLocalDataSourceImpl::subscribeSubsidiaries() {
    // The mapper is captured by copy, so the returned flow does not depend on this object for its
    // mapping.
    return queries_.selectAll().asFlow().map([mapper = mapper_](const std::vector<SubscriberLocal>& rows) {
        std::vector<SubscriberData> subsidiaries;
        subsidiaries.reserve(rows.size());
        for (const SubscriberLocal& row : rows) subsidiaries.push_back(mapper.map(row));
        return subsidiaries;
    });
}

}  // namespace qorsdk
