#include "data/core/local/workorder/WorkOrderLocalDataSourceImpl.h"

namespace qorsdk {

// A row's own id stays in this file: a record's id is the row's server id.

WorkOrderLocalDataSourceImpl::WorkOrderLocalDataSourceImpl(WeatherTypeLocalQueries& weatherTypes,
                                                           PriorityLocalQueries& priorities, TradeLocalQueries& trades,
                                                           TradeLocalMapper tradeMapper,
                                                           PriorityLocalMapper priorityMapper)
    : weatherTypes_(weatherTypes),
      priorities_(priorities),
      trades_(trades),
      tradeMapper_(tradeMapper),
      priorityMapper_(priorityMapper) {}

Task<void> WorkOrderLocalDataSourceImpl::deleteAll() {
    weatherTypes_.deleteAllWeatherTypes();
    priorities_.deleteAllPriorities();
    trades_.deleteAllTrades();
    co_return;
}

Task<std::vector<PriorityData>> WorkOrderLocalDataSourceImpl::getPriorities() {
    std::vector<PriorityData> priorities;
    for (const PriorityLocal& row : priorities_.getAllPriorities().executeAsList())
        priorities.push_back(
            {row.serverId, row.subscriberId, row.title, row.eta, row.isSkipNights, row.isSkipWeekends});
    co_return priorities;
}

Task<std::vector<TradeData>> WorkOrderLocalDataSourceImpl::getTrades() {
    std::vector<TradeData> trades;
    for (const TradeLocal& row : trades_.getAllTrades().executeAsList())
        trades.push_back({row.serverId, row.title, row.subscriberId});
    co_return trades;
}

Task<LinkedMap<std::int32_t, std::string>> WorkOrderLocalDataSourceImpl::getWeatherTypes() {
    LinkedMap<std::int32_t, std::string> weatherTypes;
    for (const WeatherTypeLocal& row : weatherTypes_.getAllWeatherTypes().executeAsList())
        weatherTypes.put(row.serverId, row.title);
    co_return weatherTypes;
}

Task<void> WorkOrderLocalDataSourceImpl::savePriorities(std::vector<PriorityData> priorities) {
    priorities_.transaction([&] {
        priorities_.deleteAllPriorities();
        for (const PriorityData& p : priorities)
            priorities_.insertPriority(std::nullopt, p.id, p.subscriberId, p.title, p.eta, p.isSkipNights,
                                       p.isSkipWeekends);
    });
    co_return;
}

Task<void> WorkOrderLocalDataSourceImpl::saveTrades(std::vector<TradeData> trades) {
    trades_.transaction([&] {
        trades_.deleteAllTrades();
        for (const TradeData& t : trades) trades_.insertTrade(std::nullopt, t.id, t.title, t.subscriberId);
    });
    co_return;
}

Task<void> WorkOrderLocalDataSourceImpl::saveWeatherType(LinkedMap<std::int32_t, std::string> weatherTypes) {
    weatherTypes_.transaction([&] {
        weatherTypes_.deleteAllWeatherTypes();
        for (const auto& [serverId, title] : weatherTypes)
            weatherTypes_.insertWeatherType(std::nullopt, serverId, title);
    });
    co_return;
}

}  // namespace qorsdk
