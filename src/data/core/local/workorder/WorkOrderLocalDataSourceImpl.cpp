/*
 * Keeps priorities, trades and weather types in three local tables, reached through three query
 * objects that the caller supplies. A save swaps the whole content of one table inside a
 * transaction, and the matching getter later reads that table back as records or as a map. The
 * server id is the link between the two directions: it is stored from the record's id and returned
 * as that id. The methods are coroutines without a co_await, so once a body starts it runs to its
 * end without giving way.
 */
#include "data/core/local/workorder/WorkOrderLocalDataSourceImpl.h"

namespace qorsdk {

// A row's own id stays in this file: a record's id is the row's server id. The lists read their
// columns straight into the records; a local row would only copy every text once more.

WorkOrderLocalDataSourceImpl::WorkOrderLocalDataSourceImpl(WeatherTypeLocalQueries& weatherTypes,
                                                           PriorityLocalQueries& priorities, TradeLocalQueries& trades,
                                                           TradeLocalMapper tradeMapper,
                                                           PriorityLocalMapper priorityMapper)
    : weatherTypes_(weatherTypes),
      priorities_(priorities),
      trades_(trades),
      tradeMapper_(tradeMapper),
      priorityMapper_(priorityMapper) {}

// The deletes are three separate calls with no transaction around them here; if one throws, those
// after it do not run.
Task<void> WorkOrderLocalDataSourceImpl::deleteAll() {
    weatherTypes_.deleteAllWeatherTypes();
    priorities_.deleteAllPriorities();
    trades_.deleteAllTrades();
    co_return;
}

Task<std::vector<PriorityData>> WorkOrderLocalDataSourceImpl::getPriorities() {
    // The lambda's parameters are matched to the columns by position. The two named integers share
    // a type, as do the two flags, so swapping a pair would still compile and fill the wrong
    // fields.
    co_return priorities_
        .getAllPriorities([](std::int32_t, std::int32_t serverId, std::int32_t subscriberId, std::string title,
                             std::string eta, bool isSkipNights, bool isSkipWeekends) {
            return PriorityData{serverId, subscriberId, std::move(title), std::move(eta), isSkipNights, isSkipWeekends};
        })
        .executeAsList();
}

Task<std::vector<TradeData>> WorkOrderLocalDataSourceImpl::getTrades() {
    // The row's own id is never read; the title is copied once, from SQLite into the record.
    co_return trades_
        .readAllTrades([](const Row& row) {
            using C = TradeLocalQueries::Column;
            return TradeData{row.int32(C::kServerId), row.text(C::kTitle), row.int32(C::kSubscriberId)};
        })
        .executeAsList();
}

Task<LinkedMap<std::int32_t, std::string>> WorkOrderLocalDataSourceImpl::getWeatherTypes() {
    LinkedMap<std::int32_t, std::string> weatherTypes;
    // The row is bound as a non-const reference so that its title can be moved into the map; the
    // list is discarded after the loop.
    for (WeatherTypeLocal& row : weatherTypes_.getAllWeatherTypes().executeAsList())
        weatherTypes.put(row.serverId, std::move(row.title));
    co_return weatherTypes;
}

Task<void> WorkOrderLocalDataSourceImpl::savePriorities(std::vector<PriorityData> priorities) {
    // The delete comes before the inserts, or it would remove the new rows too. An empty vector
    // therefore leaves the table empty.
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
        // The title precedes the subscriber id here, whereas insertPriority takes the subscriber
        // id first.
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
