/*
 * Reads and writes saved invoice filters through typed methods over fixed statements. A full-row
 * select runs each row through readColumns, which decodes the six list columns, and then hands the
 * thirteen values to a mapper; the overloads without a mapper build an InvoiceFilterLocal. Writes
 * encode lists with the same adapters before binding them. The column list, the Columns tuple, the
 * cursor reads and the members of InvoiceFilterLocal must all keep one order, because values are
 * matched by position throughout.
 */
#pragma once
// Statements of the table InvoiceFilterLocal, the invoice filters saved on the device. Every
// write tells the observers of every select of the table.
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "db/TableQueries.h"
#include "db/invoice/InvoiceFilterLocal.h"

namespace qorsdk {

class InvoiceFilterQueries : public TableQueries {
public:
// One list serves the three full-row selects and the insert, so their column order cannot drift
// apart. A new column also needs a placeholder in kInsertFilters, a bound value, a Columns element
// and a read in readColumns.
#define QORSDK_INVOICE_FILTER_COLUMNS                                                                         \
    "id, isDefault, name, monthsAgo, minAmount, maxAmount, sortBy, statuses, assignedTo, districts, trades, " \
    "providers, categories"
// Adjacent literals join at compile time: "name" gives "UPDATE InvoiceFilterLocal\nSET name =
// ?\nWHERE id = ?". The new value is parameter 1 and the id parameter 2.
#define QORSDK_INVOICE_FILTER_SETTER(column) \
    Statement { "UPDATE InvoiceFilterLocal\nSET " column " = ?\nWHERE id = ?", "InvoiceFilterLocal" }
    static constexpr Statement kDelete{"DELETE FROM InvoiceFilterLocal WHERE id == ?", "InvoiceFilterLocal"};
    static constexpr Statement kDeleteAll{"DELETE FROM InvoiceFilterLocal", "InvoiceFilterLocal"};
    // LIMIT 1 yields at most one row even when several filters are marked.
    static constexpr Statement kGetDefault{"SELECT " QORSDK_INVOICE_FILTER_COLUMNS
                                           " FROM InvoiceFilterLocal WHERE isDefault == 1 LIMIT 1",
                                           "InvoiceFilterLocal"};
    static constexpr Statement kGetFilterById{
        "SELECT " QORSDK_INVOICE_FILTER_COLUMNS " FROM InvoiceFilterLocal WHERE id == ? LIMIT 1", "InvoiceFilterLocal"};
    static constexpr Statement kGetFilters{"SELECT " QORSDK_INVOICE_FILTER_COLUMNS " FROM InvoiceFilterLocal",
                                           "InvoiceFilterLocal"};
    // COUNT(*) is the one use of a star that the compile-time check of Statement accepts.
    static constexpr Statement kGetFiltersCount{"SELECT COUNT(*) FROM InvoiceFilterLocal", "InvoiceFilterLocal"};
    // An aggregate without GROUP BY returns one row even for an empty table, so the missing
    // maximum arrives as a null value and not as a missing row.
    static constexpr Statement kGetMaxFilterId{"SELECT MAX(id) FROM InvoiceFilterLocal LIMIT 1", "InvoiceFilterLocal"};
    static constexpr Statement kInsertFilters{"INSERT OR REPLACE INTO InvoiceFilterLocal(" QORSDK_INVOICE_FILTER_COLUMNS
                                              ") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                                              "InvoiceFilterLocal"};
    // Has no id condition, so it also clears the filter about to become the default. It must
    // therefore run before kSetDefault; in the reverse order no filter stays marked.
    static constexpr Statement kRemoveOldDefault{
        "UPDATE InvoiceFilterLocal\n"
        "SET isDefault = 0\n"
        "WHERE isDefault == 1",
        "InvoiceFilterLocal"};
    static constexpr Statement kSetDefault{
        "UPDATE InvoiceFilterLocal\n"
        "SET isDefault = 1\n"
        "WHERE id = ?",
        "InvoiceFilterLocal"};
    static constexpr Statement kSetName = QORSDK_INVOICE_FILTER_SETTER("name");
    static constexpr Statement kSetMonthsAgo = QORSDK_INVOICE_FILTER_SETTER("monthsAgo");
    static constexpr Statement kSetMinAmount = QORSDK_INVOICE_FILTER_SETTER("minAmount");
    static constexpr Statement kSetMaxAmount = QORSDK_INVOICE_FILTER_SETTER("maxAmount");
    static constexpr Statement kSetSortBy = QORSDK_INVOICE_FILTER_SETTER("sortBy");
    static constexpr Statement kSetStatuses = QORSDK_INVOICE_FILTER_SETTER("statuses");
    static constexpr Statement kSetAssignedTo = QORSDK_INVOICE_FILTER_SETTER("assignedTo");
    static constexpr Statement kSetDistricts = QORSDK_INVOICE_FILTER_SETTER("districts");
    static constexpr Statement kSetTrades = QORSDK_INVOICE_FILTER_SETTER("trades");
    static constexpr Statement kSetProviders = QORSDK_INVOICE_FILTER_SETTER("providers");
    static constexpr Statement kSetCategories = QORSDK_INVOICE_FILTER_SETTER("categories");
#undef QORSDK_INVOICE_FILTER_SETTER
#undef QORSDK_INVOICE_FILTER_COLUMNS

    /// The thirteen column values of a row in column order, lists decoded.
    using Columns = std::tuple<std::int32_t, bool, std::string, std::int32_t, std::string, std::string, std::string,
                               std::vector<std::string>, std::vector<std::string>, std::vector<std::string>,
                               std::vector<std::int32_t>, std::vector<std::int32_t>, std::vector<std::int32_t>>;

    /// Over the library's shared list adapters.
    explicit InvoiceFilterQueries(QorSdkDatabase& database);
    // Takes the six adapters from the caller. None may be null, since reads and list writes
    // dereference them unchecked.
    InvoiceFilterQueries(QorSdkDatabase& database, InvoiceFilterLocal::Adapter adapter);

    /// Deletes the filter `id`. (`delete` is a keyword.)
    void delete_(std::int32_t id) const { execute(kDelete, id); }
    void deleteAll() const { execute(kDeleteAll); }

    /// The first filter marked as default (the smallest id), or none.
    Query<InvoiceFilterLocal> getDefault() const { return getDefault(toRow); }
    // R is whatever the mapper returns for the thirteen Columns values, so a mapper with a
    // different parameter count drops out of overload resolution.
    template <class M, class R = decltype(std::apply(std::declval<const M&>(), std::declval<Columns>()))>
    Query<R> getDefault(M mapper) const {
        return select<R>(kGetDefault, std::move(mapper));
    }

    /// The filter `id`, or none.
    Query<InvoiceFilterLocal> getFilterById(std::int32_t id) const { return getFilterById(id, toRow); }
    template <class M, class R = decltype(std::apply(std::declval<const M&>(), std::declval<Columns>()))>
    Query<R> getFilterById(std::int32_t id, M mapper) const {
        return select<R>(kGetFilterById, std::move(mapper), id);
    }

    /// Every filter, in ascending id.
    Query<InvoiceFilterLocal> getFilters() const { return getFilters(toRow); }
    template <class M, class R = decltype(std::apply(std::declval<const M&>(), std::declval<Columns>()))>
    Query<R> getFilters(M mapper) const {
        return select<R>(kGetFilters, std::move(mapper));
    }

    // Yields one row, holding 0 for an empty table.
    Query<std::int64_t> getFiltersCount() const {
        return query<std::int64_t>(kGetFiltersCount, [](const Row& row) { return row.int64(0); });
    }

    /// One row holding the largest id, null on an empty table.
    Query<GetMaxFilterId> getMaxFilterId() const {
        // The optional carries SQL null through to MAX, keeping an empty table distinct from a
        // largest id of 0.
        return getMaxFilterId([](std::optional<std::int64_t> max) { return GetMaxFilterId{max}; });
    }
    template <class M, class R = std::invoke_result_t<const M&, std::optional<std::int64_t>>>
    Query<R> getMaxFilterId(M mapper) const {
        return query<R>(kGetMaxFilterId, [mapper = std::move(mapper)](const Row& row) {
            return row.apply<std::optional<std::int64_t>>(mapper);
        });
    }

    /// Stores `row`, replacing the filter of the same id whole.
    void insertFilters(const InvoiceFilterLocal& row) const;
    /// Clears the default mark of every marked filter.
    void removeOldDefault() const { execute(kRemoveOldDefault); }
    // Marks one filter and leaves other marks alone. To move the default from 3 to 7, call
    // removeOldDefault and then setDefault(7) inside one `transaction`: both changes commit
    // together and listeners are called once.
    void setDefault(std::int32_t id) const { execute(kSetDefault, id); }

    // Here and in the setters below, the value is bound before the id, as the statement text
    // demands. An id that is not stored updates no row and raises no error.
    void setName(const std::string& name, std::int32_t id) const { execute(kSetName, name, id); }
    void setMonthsAgo(std::int32_t monthsAgo, std::int32_t id) const { execute(kSetMonthsAgo, monthsAgo, id); }
    void setMinAmount(const std::string& minAmount, std::int32_t id) const { execute(kSetMinAmount, minAmount, id); }
    void setMaxAmount(const std::string& maxAmount, std::int32_t id) const { execute(kSetMaxAmount, maxAmount, id); }
    void setSortBy(const std::string& sortBy, std::int32_t id) const { execute(kSetSortBy, sortBy, id); }
    // List setters replace the whole stored list; to add one element, pass the complete new list.
    void setStatuses(const std::vector<std::string>& statuses, std::int32_t id) const {
        execute(kSetStatuses, adapter_.statusesAdapter->encode(statuses), id);
    }
    void setAssignedTo(const std::vector<std::string>& assignedTo, std::int32_t id) const {
        execute(kSetAssignedTo, adapter_.assignedToAdapter->encode(assignedTo), id);
    }
    void setDistricts(const std::vector<std::string>& districts, std::int32_t id) const {
        execute(kSetDistricts, adapter_.districtsAdapter->encode(districts), id);
    }
    void setTrades(const std::vector<std::int32_t>& trades, std::int32_t id) const {
        execute(kSetTrades, adapter_.tradesAdapter->encode(trades), id);
    }
    void setProviders(const std::vector<std::int32_t>& providers, std::int32_t id) const {
        execute(kSetProviders, adapter_.providersAdapter->encode(providers), id);
    }
    void setCategories(const std::vector<std::int32_t>& categories, std::int32_t id) const {
        execute(kSetCategories, adapter_.categoriesAdapter->encode(categories), id);
    }

private:
    // Fills the members by position. minAmount and maxAmount are both strings, so reordering them
    // in the struct would compile and silently swap their values.
    static constexpr auto toRow = [](auto... values) { return InvoiceFilterLocal{std::move(values)...}; };
    static Columns readColumns(const Row& row, const InvoiceFilterLocal::Adapter& adapter);

    // Common path of the full-row selects; `arguments` become the statement's parameters in order.
    template <class R, class M, class... A>
    Query<R> select(const Statement& statement, M mapper, A... arguments) const {
        // The row function captures copies of the mapper and the adapters, not `this`, so it stays
        // valid after this object is gone. Its captures are const, so the mapper must be callable
        // as const, which matches the `const M&` used to deduce R.
        return query<R>(
            statement,
            [mapper = std::move(mapper), adapter = adapter_](const Row& row) {
                return std::apply(mapper, readColumns(row, adapter));
            },
            arguments...);
    }

    // Shared pointers, so the copy captured for each select shares the adapters instead of
    // duplicating them.
    InvoiceFilterLocal::Adapter adapter_;
};

}  // namespace qorsdk
