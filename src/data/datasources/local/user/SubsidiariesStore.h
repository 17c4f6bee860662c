#pragma once
// The stored subsidiaries of a universal account (table SubscriberLocal), as the user local
// data source uses them. The subscribers local data source keeps the same table.
#include <cstdint>
#include <vector>

#include "data/model/account/SubscriberData.h"
#include "qorsdk/core/Flow.h"
#include "qorsdk/core/Task.h"

namespace qorsdk {

class SubsidiariesStore {
public:
    virtual ~SubsidiariesStore() = default;

    /// Stores `subsidiaries` as the whole set, in one transaction: stored subsidiaries that are
    /// not in the list go. A stored current mark survives when the list marks none.
    virtual Task<void> saveSubsidiaries(std::vector<SubscriberData> subsidiaries) = 0;
    /// Removes every subsidiary.
    virtual Task<void> deleteSubsidiaries() = 0;
    /// Makes `subscriberId` the only current subsidiary (none when it is not stored), in one
    /// transaction.
    virtual Task<void> setCurrentSubscriber(std::int32_t subscriberId) = 0;
    /// Every subsidiary, in table order, at start and after every change of the table.
    virtual Flow<std::vector<SubscriberData>> subscribeSubsidiaries() = 0;
};

}  // namespace qorsdk
