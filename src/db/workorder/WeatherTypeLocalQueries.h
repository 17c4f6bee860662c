#pragma once
// Statements of the table WeatherTypeLocal. Both writes tell the observers of both selects.
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "db/TableQueries.h"
#include "db/workorder/WeatherTypeLocal.h"

namespace qorsdk {

class WeatherTypeLocalQueries : public TableQueries {
public:
    static constexpr Statement kGetWeatherTypeByServerId{
        "SELECT id, serverId, title FROM WeatherTypeLocal WHERE serverId == ?", "WeatherTypeLocal"};
    static constexpr Statement kGetAllWeatherTypes{"SELECT id, serverId, title FROM WeatherTypeLocal",
                                                   "WeatherTypeLocal"};
    static constexpr Statement kInsertWeatherType{
        "INSERT OR REPLACE INTO WeatherTypeLocal(id, serverId, title) VALUES (?, ?, ?)", "WeatherTypeLocal"};
    static constexpr Statement kDeleteAllWeatherTypes{"DELETE FROM WeatherTypeLocal", "WeatherTypeLocal"};

    using TableQueries::TableQueries;

    /// The rows holding `serverId`, in ascending id.
    Query<WeatherTypeLocal> getWeatherTypeByServerId(std::int32_t serverId) const {
        return getWeatherTypeByServerId(serverId, toRow);
    }
    /// The same through `mapper`, which takes the columns in order.
    template <class M, class R = std::invoke_result_t<const M&, std::int32_t, std::int32_t, std::string>>
    Query<R> getWeatherTypeByServerId(std::int32_t serverId, M mapper) const {
        return query<R>(kGetWeatherTypeByServerId, columns(std::move(mapper)), serverId);
    }

    /// Every row, in ascending id.
    Query<WeatherTypeLocal> getAllWeatherTypes() const { return getAllWeatherTypes(toRow); }
    template <class M, class R = std::invoke_result_t<const M&, std::int32_t, std::int32_t, std::string>>
    Query<R> getAllWeatherTypes(M mapper) const {
        return query<R>(kGetAllWeatherTypes, columns(std::move(mapper)));
    }

    /// Adds a row under a new id when `id` is absent; otherwise writes the row `id`, replacing it.
    void insertWeatherType(std::optional<std::int32_t> id, std::int32_t serverId, const std::string& title) const {
        execute(kInsertWeatherType, id, serverId, title);
    }

    void deleteAllWeatherTypes() const { execute(kDeleteAllWeatherTypes); }

private:
    static constexpr auto toRow = [](auto... values) { return WeatherTypeLocal{std::move(values)...}; };
    template <class M>
    static auto columns(M mapper) {
        return [mapper = std::move(mapper)](const Row& row) {
            return row.apply<std::int32_t, std::int32_t, std::string>(mapper);
        };
    }
};

}  // namespace qorsdk
