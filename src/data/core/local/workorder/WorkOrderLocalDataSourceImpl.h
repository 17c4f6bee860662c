/*
 * Declares the data source that hides three table query objects behind the
 * WorkOrderLocalDataSource interface. Callers save full lists and read them back through tasks;
 * the records pass straight between the interface and the tables.
 */
#pragma once
#include "data/core/local/mapper/workorder/PriorityLocalMapper.h"
#include "data/core/local/mapper/workorder/TradeLocalMapper.h"
#include "data/datasources/local/workorder/WorkOrderLocalDataSource.h"
#include "db/workorder/PriorityLocalQueries.h"
#include "db/workorder/TradeLocalQueries.h"
#include "db/workorder/WeatherTypeLocalQueries.h"

namespace qorsdk {

class WorkOrderLocalDataSourceImpl final : public WorkOrderLocalDataSource {
public:
    WorkOrderLocalDataSourceImpl(WeatherTypeLocalQueries& weatherTypes, PriorityLocalQueries& priorities,
                                 TradeLocalQueries& trades, TradeLocalMapper tradeMapper,
                                 PriorityLocalMapper priorityMapper);

    Task<void> deleteAll() override;
    Task<std::vector<PriorityData>> getPriorities() override;
    Task<std::vector<TradeData>> getTrades() override;
    Task<LinkedMap<std::int32_t, std::string>> getWeatherTypes() override;
    // The save methods take their argument by value, so the coroutine holds its own copy and the
    // caller's list need not outlive the call.
    Task<void> savePriorities(std::vector<PriorityData> priorities) override;
    Task<void> saveTrades(std::vector<TradeData> trades) override;
    Task<void> saveWeatherType(LinkedMap<std::int32_t, std::string> weatherTypes) override;

private:
    // The query objects are held by reference and not owned, so they must outlive this object and
    // its running tasks.
    WeatherTypeLocalQueries& weatherTypes_;
    PriorityLocalQueries& priorities_;
    TradeLocalQueries& trades_;
    // Empty markers: the columns are read into the records here.
    [[no_unique_address, maybe_unused]] TradeLocalMapper tradeMapper_;
    [[no_unique_address, maybe_unused]] PriorityLocalMapper priorityMapper_;
};

}  // namespace qorsdk
