/*
 * Declares the source of subsidiaries and trades. The static save takes its queries and mapper as
 * arguments, so code that has no instance of this class can replace the table by the same rules.
 */
#pragma once
#include "data/core/local/mapper/SubscriberLocalMapper.h"
#include "data/datasources/local/createworkorder/SubscribersLocalDataSource.h"
#include "db/SubsidiariesQueries.h"
#include "qorsdk/core/StateFlow.h"

namespace qorsdk {

class SubscribersLocalDataSourceImpl final : public SubscribersLocalDataSource {
public:
    SubscribersLocalDataSourceImpl(SubsidiariesQueries& queries, SubscriberLocalMapper mapper);

    Task<void> clear() override;
    Task<void> deleteSubsidiaries() override;
    Task<LinkedMap<std::int32_t, std::string>> getTrades() override;
    Task<void> saveSubsidiaries(std::vector<SubscriberData> subsidiaries) override;
    Task<void> saveTrades(LinkedMap<std::int32_t, std::string> trades) override;
    Task<void> setCurrentSubscriber(std::int32_t id) override;
    Flow<std::vector<SubscriberData>> subscribeSubsidiaries() override;

    /// The whole-set save of `saveSubsidiaries`, for every owner of the subsidiaries table.
    static void saveSubsidiarySet(const SubsidiariesQueries& queries, const SubscriberLocalMapper& mapper,
                                  const std::vector<SubscriberData>& subsidiaries);

private:
    // Not owned: the queries must outlive this source.
    SubsidiariesQueries& queries_;
    SubscriberLocalMapper mapper_;
    // Lives in memory only and starts empty; clear resets it together with the table, while
    // deleteSubsidiaries leaves it alone.
    MutableStateFlow<LinkedMap<std::int32_t, std::string>> trades_{{}};
};

}  // namespace qorsdk
