#pragma once
// Statements of the table SubscriberLocal: the subsidiaries of a universal account and the
// mark of the current one.
#include <cstdint>
#include <string>
#include <utility>

#include "db/SubscriberLocal.h"
#include "db/TableQueries.h"

namespace qorsdk {

class SubsidiariesQueries : public TableQueries {
public:
    static constexpr Statement kDeleteAll{"DELETE FROM SubscriberLocal", "SubscriberLocal"};
    static constexpr Statement kInsert{
        "INSERT OR REPLACE INTO SubscriberLocal(id, name, description, isCurrent) VALUES (?, ?, ?, ?)",
        "SubscriberLocal"};
    static constexpr Statement kRemoveOldCurrent{
        "UPDATE SubscriberLocal\n"
        "SET isCurrent = 0\n"
        "WHERE id != ? AND isCurrent == 1",
        "SubscriberLocal"};
    static constexpr Statement kSelectAll{"SELECT id, name, description, isCurrent FROM SubscriberLocal",
                                          "SubscriberLocal"};
    static constexpr Statement kSetCurrent{
        "UPDATE SubscriberLocal\n"
        "SET isCurrent = ?\n"
        "WHERE id = ?",
        "SubscriberLocal"};

    using TableQueries::TableQueries;

    void deleteAll() const { execute(kDeleteAll); }
    void insert(const SubscriberLocal& row) const {
        execute(kInsert, row.id, row.name, row.description, row.isCurrent);
    }
    /// Clears the mark of every marked row other than `id`.
    void removeOldCurrent(std::int32_t id) const { execute(kRemoveOldCurrent, id); }

    /// Every row, in the table's order.
    Query<SubscriberLocal> selectAll() const {
        return selectAll([](std::int32_t id, std::string name, std::string description, bool isCurrent) {
            return SubscriberLocal{id, std::move(name), std::move(description), isCurrent};
        });
    }
    /// Every row through `mapper`, which takes (id, name, description, isCurrent).
    template <class M, class R = std::invoke_result_t<const M&, std::int32_t, std::string, std::string, bool>>
    Query<R> selectAll(M mapper) const {
        return query<R>(kSelectAll, [mapper](const Row& row) {
            return row.apply<std::int32_t, std::string, std::string, bool>(mapper);
        });
    }

    void setCurrent(bool isCurrent, std::int32_t id) const { execute(kSetCurrent, isCurrent, id); }
};

}  // namespace qorsdk
