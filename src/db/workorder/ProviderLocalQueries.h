#pragma once
// Statements of the table ProviderLocal. Both writes tell the observers of both selects.
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "db/TableQueries.h"
#include "db/workorder/ProviderLocal.h"

namespace qorsdk {

class ProviderLocalQueries : public TableQueries {
public:
    static constexpr Statement kGetProviderByServerId{
        "SELECT id, serverId, title FROM ProviderLocal WHERE serverId == ?", "ProviderLocal"};
    static constexpr Statement kGetAllProviders{"SELECT id, serverId, title FROM ProviderLocal", "ProviderLocal"};
    static constexpr Statement kInsertProvider{
        "INSERT OR REPLACE INTO ProviderLocal(id, serverId, title) VALUES (?, ?, ?)", "ProviderLocal"};
    static constexpr Statement kDeleteAllProviders{"DELETE FROM ProviderLocal", "ProviderLocal"};

    using TableQueries::TableQueries;

    /// The rows holding `serverId`, in ascending id.
    Query<ProviderLocal> getProviderByServerId(std::int32_t serverId) const {
        return getProviderByServerId(serverId, toRow);
    }
    /// The same through `mapper`, which takes the columns in order.
    template <class M, class R = std::invoke_result_t<const M&, std::int32_t, std::int32_t, std::string>>
    Query<R> getProviderByServerId(std::int32_t serverId, M mapper) const {
        return query<R>(kGetProviderByServerId, columns(std::move(mapper)), serverId);
    }

    /// Every row, in ascending id.
    Query<ProviderLocal> getAllProviders() const { return getAllProviders(toRow); }
    template <class M, class R = std::invoke_result_t<const M&, std::int32_t, std::int32_t, std::string>>
    Query<R> getAllProviders(M mapper) const {
        return query<R>(kGetAllProviders, columns(std::move(mapper)));
    }

    /// Adds a row under a new id when `id` is absent; otherwise writes the row `id`, replacing it.
    void insertProvider(std::optional<std::int32_t> id, std::int32_t serverId, const std::string& title) const {
        execute(kInsertProvider, id, serverId, title);
    }

    void deleteAllProviders() const { execute(kDeleteAllProviders); }

private:
    static constexpr auto toRow = [](auto... values) { return ProviderLocal{std::move(values)...}; };
    template <class M>
    static auto columns(M mapper) {
        return [mapper = std::move(mapper)](const Row& row) {
            return row.apply<std::int32_t, std::int32_t, std::string>(mapper);
        };
    }
};

}  // namespace qorsdk
