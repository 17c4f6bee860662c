#pragma once
// The stored subsidiaries of a universal account, the mark of the current one, and the trade
// names fetched with the work-order lookups (kept in memory only).
#include <cstdint>
#include <string>
#include <vector>

#include "data/model/account/SubscriberData.h"
#include "qorsdk/core/Flow.h"
#include "qorsdk/core/LinkedMap.h"
#include "qorsdk/core/Task.h"

namespace qorsdk {

class SubscribersLocalDataSource {
public:
    virtual ~SubscribersLocalDataSource() = default;

    /// Forgets the trade names, then deletes every stored subsidiary.
    virtual Task<void> clear() = 0;
    /// Deletes every stored subsidiary.
    virtual Task<void> deleteSubsidiaries() = 0;
    /// The trade names saved last (trade id to name); empty before the first save.
    virtual Task<LinkedMap<std::int32_t, std::string>> getTrades() = 0;
    /// Stores `subsidiaries` as the whole set, in one transaction: stored subsidiaries that
    /// are not in the list go. When no element is marked current, a stored subsidiary that
    /// was current and is in the list stays current; otherwise the marks are stored as given.
    virtual Task<void> saveSubsidiaries(std::vector<SubscriberData> subsidiaries) = 0;
    /// `trades` becomes the trade names, replacing the earlier ones.
    virtual Task<void> saveTrades(LinkedMap<std::int32_t, std::string> trades) = 0;
    /// Marks `id` as the only current subsidiary, in one transaction; with an id that is not
    /// stored no subsidiary is left marked.
    virtual Task<void> setCurrentSubscriber(std::int32_t id) = 0;
    /// The stored subsidiaries at once and after every change of their table.
    virtual Flow<std::vector<SubscriberData>> subscribeSubsidiaries() = 0;
};

}  // namespace qorsdk
