#pragma once
// The weather types, trades and priorities that the work-order details refer to, kept in
// their tables across runs.
#include <cstdint>
#include <string>
#include <vector>

#include "data/model/workorder/PriorityData.h"
#include "data/model/workorder/TradeData.h"
#include "qorsdk/core/LinkedMap.h"
#include "qorsdk/core/Task.h"

namespace qorsdk {

class WorkOrderLocalDataSource {
public:
    virtual ~WorkOrderLocalDataSource() = default;

    /// Empties the weather-type, priority and trade tables.
    virtual Task<void> deleteAll() = 0;
    virtual Task<std::vector<PriorityData>> getPriorities() = 0;
    virtual Task<std::vector<TradeData>> getTrades() = 0;
    /// Weather-type id to name, in the order they were saved; of two rows with one id the
    /// later name wins and the first place stays.
    virtual Task<LinkedMap<std::int32_t, std::string>> getWeatherTypes() = 0;

    // Each save stores the whole list, replacing what its table held, in one transaction, so
    // that two loads that overlap never leave the list stored twice.
    virtual Task<void> savePriorities(std::vector<PriorityData> priorities) = 0;
    virtual Task<void> saveTrades(std::vector<TradeData> trades) = 0;
    virtual Task<void> saveWeatherType(LinkedMap<std::int32_t, std::string> weatherTypes) = 0;
};

}  // namespace qorsdk
