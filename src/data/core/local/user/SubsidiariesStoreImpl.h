#pragma once
// The user local data source's view of the subsidiaries, kept by the subscribers local data
// source, which owns the subsidiaries table.
#include <memory>

#include "data/datasources/local/createworkorder/SubscribersLocalDataSource.h"
#include "data/datasources/local/user/SubsidiariesStore.h"

namespace qorsdk {

class SubsidiariesStoreImpl final : public SubsidiariesStore {
public:
    explicit SubsidiariesStoreImpl(std::shared_ptr<SubscribersLocalDataSource> subscribers);

    Task<void> saveSubsidiaries(std::vector<SubscriberData> subsidiaries) override;
    Task<void> deleteSubsidiaries() override;
    Task<void> setCurrentSubscriber(std::int32_t subscriberId) override;
    Flow<std::vector<SubscriberData>> subscribeSubsidiaries() override;

private:
    std::shared_ptr<SubscribersLocalDataSource> subscribers_;
};

}  // namespace qorsdk
