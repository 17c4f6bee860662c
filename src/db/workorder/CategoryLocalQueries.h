/*
 * Stores reference categories and reads them back, either as CategoryLocal records or through a
 * caller's mapper. The plain selects forward to the mapper overloads with toRow, so both forms
 * share one path: columns turns the mapper into a row function, and query runs it for the
 * statement. The column order in the SQL, the type list in columns and the member order of
 * CategoryLocal have to match.
 */
#pragma once
// Statements of the table CategoryLocal. Both writes tell the observers of both selects.
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "db/TableQueries.h"
#include "db/workorder/CategoryLocal.h"

namespace qorsdk {

class CategoryLocalQueries : public TableQueries {
public:
    static constexpr Statement kGetCategoryByServerId{
        "SELECT id, serverId, subscriberId, title, primaryCategoryId, primaryCategoryTitle FROM CategoryLocal WHERE "
        "serverId == ?",
        "CategoryLocal"};
    static constexpr Statement kGetAllCategories{
        "SELECT id, serverId, subscriberId, title, primaryCategoryId, primaryCategoryTitle FROM CategoryLocal",
        "CategoryLocal"};
    // The id is the row's identity here, not serverId. Inserting server id 7 twice without an id
    // leaves two rows, and getCategoryByServerId(7) then yields both.
    static constexpr Statement kInsertCategory{
        "INSERT OR REPLACE INTO CategoryLocal(id, serverId, subscriberId, title, primaryCategoryId, "
        "primaryCategoryTitle) VALUES (?, ?, ?, ?, ?, ?)",
        "CategoryLocal"};
    static constexpr Statement kDeleteAllCategories{"DELETE FROM CategoryLocal", "CategoryLocal"};

    using TableQueries::TableQueries;

    /// The rows holding `serverId`, in ascending id.
    Query<CategoryLocal> getCategoryByServerId(std::int32_t serverId) const {
        return getCategoryByServerId(serverId, toRow);
    }
    /// The same through `mapper`, which takes the columns in order.
    template <class M, class R = std::invoke_result_t<const M&, std::int32_t, std::int32_t, std::int32_t, std::string,
                                                      std::int32_t, std::string>>
    Query<R> getCategoryByServerId(std::int32_t serverId, M mapper) const {
        return query<R>(kGetCategoryByServerId, columns(std::move(mapper)), serverId);
    }

    /// Every row, in ascending id.
    Query<CategoryLocal> getAllCategories() const { return getAllCategories(toRow); }
    // R is deduced by calling the mapper, as a const object, with the six column types; a mapper
    // that cannot take them removes this overload from consideration.
    template <class M, class R = std::invoke_result_t<const M&, std::int32_t, std::int32_t, std::int32_t, std::string,
                                                      std::int32_t, std::string>>
    Query<R> getAllCategories(M mapper) const {
        return query<R>(kGetAllCategories, columns(std::move(mapper)));
    }

    /// Adds a row under a new id when `id` is absent; otherwise writes the row `id`, replacing it.
    void insertCategory(std::optional<std::int32_t> id, std::int32_t serverId, std::int32_t subscriberId,
                        const std::string& title, std::int32_t primaryCategoryId,
                        const std::string& primaryCategoryTitle) const {
        // The arguments follow the six placeholders. An absent id is passed on as it is, leaving
        // the database to assign one.
        execute(kInsertCategory, id, serverId, subscriberId, title, primaryCategoryId, primaryCategoryTitle);
    }

    void deleteAllCategories() const { execute(kDeleteAllCategories); }

private:
    // Fills CategoryLocal by position, so reordering its members would put values in the wrong
    // fields, often without a compile error because four of them are integers.
    static constexpr auto toRow = [](auto... values) { return CategoryLocal{std::move(values)...}; };
    template <class M>
    static auto columns(M mapper) {
        return [mapper = std::move(mapper)](const Row& row) {
            // The template arguments give the type of each column from left to right and must
            // change together with both selects. The mapper receives the values directly, with no
            // record built in between.
            return row.apply<std::int32_t, std::int32_t, std::int32_t, std::string, std::int32_t, std::string>(mapper);
        };
    }
};

}  // namespace qorsdk
