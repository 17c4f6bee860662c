#pragma once
// Statements of the table PriorityLocal. Both writes tell the observers of both selects.
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "db/TableQueries.h"
#include "db/workorder/PriorityLocal.h"

namespace qorsdk {

class PriorityLocalQueries : public TableQueries {
public:
    static constexpr Statement kGetPriorityByServerId{
        "SELECT id, serverId, subscriberId, title, eta, isSkipNights, isSkipWeekends FROM PriorityLocal WHERE serverId "
        "== ?",
        "PriorityLocal"};
    static constexpr Statement kGetAllPriorities{
        "SELECT id, serverId, subscriberId, title, eta, isSkipNights, isSkipWeekends FROM PriorityLocal",
        "PriorityLocal"};
    static constexpr Statement kInsertPriority{
        "INSERT OR REPLACE INTO PriorityLocal(id, serverId, subscriberId, title, eta, isSkipNights, isSkipWeekends) "
        "VALUES (?, ?, ?, ?, ?, ?, ?)",
        "PriorityLocal"};
    static constexpr Statement kDeleteAllPriorities{"DELETE FROM PriorityLocal", "PriorityLocal"};

    using TableQueries::TableQueries;

    /// The rows holding `serverId`, in ascending id.
    Query<PriorityLocal> getPriorityByServerId(std::int32_t serverId) const {
        return getPriorityByServerId(serverId, toRow);
    }
    /// The same through `mapper`, which takes the columns in order.
    template <class M, class R = std::invoke_result_t<const M&, std::int32_t, std::int32_t, std::int32_t, std::string,
                                                      std::string, bool, bool>>
    Query<R> getPriorityByServerId(std::int32_t serverId, M mapper) const {
        return query<R>(kGetPriorityByServerId, columns(std::move(mapper)), serverId);
    }

    /// Every row, in ascending id.
    Query<PriorityLocal> getAllPriorities() const { return getAllPriorities(toRow); }
    template <class M, class R = std::invoke_result_t<const M&, std::int32_t, std::int32_t, std::int32_t, std::string,
                                                      std::string, bool, bool>>
    Query<R> getAllPriorities(M mapper) const {
        return query<R>(kGetAllPriorities, columns(std::move(mapper)));
    }

    /// Adds a row under a new id when `id` is absent; otherwise writes the row `id`, replacing it.
    void insertPriority(std::optional<std::int32_t> id, std::int32_t serverId, std::int32_t subscriberId,
                        const std::string& title, const std::string& eta, bool isSkipNights,
                        bool isSkipWeekends) const {
        execute(kInsertPriority, id, serverId, subscriberId, title, eta, isSkipNights, isSkipWeekends);
    }

    void deleteAllPriorities() const { execute(kDeleteAllPriorities); }

private:
    static constexpr auto toRow = [](auto... values) { return PriorityLocal{std::move(values)...}; };
    template <class M>
    static auto columns(M mapper) {
        return [mapper = std::move(mapper)](const Row& row) {
            return row.apply<std::int32_t, std::int32_t, std::int32_t, std::string, std::string, bool, bool>(mapper);
        };
    }
};

}  // namespace qorsdk
