/*
 * Reads and writes remembered store locations, handing each row either to a caller's mapper or to
 * the default one that builds a StoreLocationLocal. The three lookups differ only in their WHERE
 * column; all end in the private `select`, which reads a row into a Columns tuple and applies the
 * mapper to it. One order of columns runs through the SQL list, the tuple, the members of
 * StoreLocationLocal and the values bound by the insert, so a new column has to enter all of them
 * at the same place.
 */
#pragma once
// Statements of the table StoreLocationLocal: one row per feature key, looked up by key, by
// location id or by store id.
#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "db/TableQueries.h"
#include "db/storelocations/StoreLocationLocal.h"

namespace qorsdk {

class StoreLocationLocalQueries : public TableQueries {
public:
// Shared by the three selects and the insert, so their column orders cannot drift apart. The
// placeholders of the insert are written by hand and need one more for each column added here.
#define QORSDK_STORE_LOCATION_COLUMNS                                                                            \
    "featureKey, id, subscriberId, storeId, name, latitude, longitude, address1, address2, city, state, region," \
    " district, zip, country, phone, contact, openDate, closeDate, notes, distance"
    static constexpr Statement kDeleteAll{"DELETE FROM StoreLocationLocal", "StoreLocationLocal"};
    // Without an ORDER BY, the order of several matching rows is left to the database.
    static constexpr Statement kGetStoreLocation{
        "SELECT " QORSDK_STORE_LOCATION_COLUMNS " FROM StoreLocationLocal WHERE id == ?", "StoreLocationLocal"};
    static constexpr Statement kGetStoreLocationByFeatureKey{
        "SELECT " QORSDK_STORE_LOCATION_COLUMNS " FROM StoreLocationLocal WHERE featureKey == ?", "StoreLocationLocal"};
    static constexpr Statement kGetStoreLocationByStoreId{
        "SELECT " QORSDK_STORE_LOCATION_COLUMNS " FROM StoreLocationLocal WHERE storeId == ?", "StoreLocationLocal"};
    // A conflict on the row's key replaces the whole old row. Location 7 stored under two feature
    // keys stays as two rows.
    static constexpr Statement kInsertStoreLocation{
        "INSERT OR REPLACE INTO StoreLocationLocal(" QORSDK_STORE_LOCATION_COLUMNS
        ") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        "StoreLocationLocal"};
#undef QORSDK_STORE_LOCATION_COLUMNS

    /// The twenty-one column values of a row in column order, notes decoded.
    using Columns =
        std::tuple<std::string, std::int32_t, std::int32_t, std::string, std::string, double, double, std::string,
                   std::string, std::string, std::string, std::string, std::string, std::string, std::string,
                   std::string, std::string, std::string, std::string, std::vector<StoreLocationNoteDataLocal>, double>;

    /// Over the library's notes adapter.
    explicit StoreLocationLocalQueries(QorSdkDatabase& database);
    // The adapter's notesAdapter must be set: reading a row and inserting one both call through
    // it.
    StoreLocationLocalQueries(QorSdkDatabase& database, StoreLocationLocal::Adapter adapter);

    void deleteAll() const { execute(kDeleteAll); }

    /// The rows of location `id` (the same location may be stored under several keys).
    Query<StoreLocationLocal> getStoreLocation(std::int32_t id) const { return getStoreLocation(id, toRow); }
    // R is whatever the mapper returns for the twenty-one values. The mapper must be callable as
    // const, because it is called from inside a non-mutable lambda.
    template <class M, class R = decltype(std::apply(std::declval<const M&>(), std::declval<Columns>()))>
    Query<R> getStoreLocation(std::int32_t id, M mapper) const {
        return select<R>(kGetStoreLocation, std::move(mapper), id);
    }

    /// The row of `featureKey`, or none.
    Query<StoreLocationLocal> getStoreLocationByFeatureKey(std::string featureKey) const {
        return getStoreLocationByFeatureKey(std::move(featureKey), toRow);
    }
    template <class M, class R = decltype(std::apply(std::declval<const M&>(), std::declval<Columns>()))>
    Query<R> getStoreLocationByFeatureKey(std::string featureKey, M mapper) const {
        return select<R>(kGetStoreLocationByFeatureKey, std::move(mapper), std::move(featureKey));
    }

    /// The rows whose store id is `storeId`.
    Query<StoreLocationLocal> getStoreLocationByStoreId(std::string storeId) const {
        return getStoreLocationByStoreId(std::move(storeId), toRow);
    }
    template <class M, class R = decltype(std::apply(std::declval<const M&>(), std::declval<Columns>()))>
    Query<R> getStoreLocationByStoreId(std::string storeId, M mapper) const {
        return select<R>(kGetStoreLocationByStoreId, std::move(mapper), std::move(storeId));
    }

    /// Stores `row`, replacing the row of its feature key.
    void insertStoreLocation(const StoreLocationLocal& row) const;

private:
    // Fills the aggregate in member order. The values arrive as temporaries and are moved on, so
    // the texts and notes are not copied.
    static constexpr auto toRow = [](auto... values) { return StoreLocationLocal{std::move(values)...}; };
    static Columns readColumns(const Row& row, const StoreLocationLocal::Adapter& adapter);

    template <class R, class M, class A>
    Query<R> select(const Statement& statement, M mapper, A argument) const {
        // The row function owns the mapper and a copy of the adapter, whose shared pointer keeps
        // the notes adapter alive; it holds no pointer to this object.
        return query<R>(
            statement,
            [mapper = std::move(mapper), adapter = adapter_](const Row& row) {
                return std::apply(mapper, readColumns(row, adapter));
            },
            std::move(argument));
    }

    StoreLocationLocal::Adapter adapter_;
};

}  // namespace qorsdk
