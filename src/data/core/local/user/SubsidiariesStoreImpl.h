#pragma once
// The subsidiaries table as the user local data source keeps it: each saved subsidiary is
// added or replaces the row of its id, and nothing is deleted first.
#include "data/core/local/mapper/SubscriberLocalMapper.h"
#include "data/datasources/local/user/SubsidiariesStore.h"
#include "db/SubsidiariesQueries.h"

namespace qorsdk {

class SubsidiariesStoreImpl final : public SubsidiariesStore {
public:
    /// `queries` must outlive the store.
    SubsidiariesStoreImpl(SubsidiariesQueries& queries, SubscriberLocalMapper mapper);

    /// Maps every record before any database work, then inserts the rows in list order in
    /// one transaction. An empty list writes nothing.
    Task<void> saveSubsidiaries(std::vector<SubscriberData> subsidiaries) override;
    Task<void> deleteSubsidiaries() override;
    Task<void> setCurrentSubscriber(std::int32_t subscriberId) override;
    Flow<std::vector<SubscriberData>> subscribeSubsidiaries() override;

private:
    SubsidiariesQueries& queries_;
    SubscriberLocalMapper mapper_;
};

}  // namespace qorsdk
