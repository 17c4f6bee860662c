#pragma once
// Statements of the table TradeLocal. Both writes tell the observers of both selects.
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "db/TableQueries.h"
#include "db/workorder/TradeLocal.h"

namespace qorsdk {

class TradeLocalQueries : public TableQueries {
public:
    static constexpr Statement kGetTradeByServerId{
        "SELECT id, serverId, title, subscriberId FROM TradeLocal WHERE serverId == ?", "TradeLocal"};
    static constexpr Statement kGetAllTrades{"SELECT id, serverId, title, subscriberId FROM TradeLocal", "TradeLocal"};
    static constexpr Statement kInsertTrade{
        "INSERT OR REPLACE INTO TradeLocal(id, serverId, title, subscriberId) VALUES (?, ?, ?, ?)", "TradeLocal"};
    static constexpr Statement kDeleteAllTrades{"DELETE FROM TradeLocal", "TradeLocal"};

    /// Positions of the columns in the rows of both selects.
    enum Column : int { kId = 0, kServerId = 1, kTitle = 2, kSubscriberId = 3 };

    using TableQueries::TableQueries;

    /// The rows holding `serverId`, in ascending id.
    Query<TradeLocal> getTradeByServerId(std::int32_t serverId) const { return getTradeByServerId(serverId, toRow); }
    /// The same through `mapper`, which takes the columns in order.
    template <class M, class R = std::invoke_result_t<const M&, std::int32_t, std::int32_t, std::string, std::int32_t>>
    Query<R> getTradeByServerId(std::int32_t serverId, M mapper) const {
        return query<R>(kGetTradeByServerId, columns(std::move(mapper)), serverId);
    }

    /// Every row, in ascending id.
    Query<TradeLocal> getAllTrades() const { return getAllTrades(toRow); }
    template <class M, class R = std::invoke_result_t<const M&, std::int32_t, std::int32_t, std::string, std::int32_t>>
    Query<R> getAllTrades(M mapper) const {
        return query<R>(kGetAllTrades, columns(std::move(mapper)));
    }

    /// Every row, in ascending id, made by `read` from the row itself (columns at their
    /// `Column` positions): for readers that leave columns out, which are then never read.
    template <class Read, class R = std::invoke_result_t<const Read&, const Row&>>
    Query<R> readAllTrades(Read read) const {
        return query<R>(kGetAllTrades, std::move(read));
    }

    /// Adds a row under a new id when `id` is absent; otherwise writes the row `id`, replacing it.
    void insertTrade(std::optional<std::int32_t> id, std::int32_t serverId, const std::string& title,
                     std::int32_t subscriberId) const {
        execute(kInsertTrade, id, serverId, title, subscriberId);
    }

    void deleteAllTrades() const { execute(kDeleteAllTrades); }

private:
    static constexpr auto toRow = [](auto... values) { return TradeLocal{std::move(values)...}; };
    template <class M>
    static auto columns(M mapper) {
        return [mapper = std::move(mapper)](const Row& row) {
            return row.apply<std::int32_t, std::int32_t, std::string, std::int32_t>(mapper);
        };
    }
};

}  // namespace qorsdk
