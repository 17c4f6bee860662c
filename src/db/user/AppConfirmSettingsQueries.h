/*
 * Reads and stores confirmation settings, as whole records or through a caller's mapper. The SQL
 * takes its flag names from the same macro list that declares the record's members and its
 * `columns()`, so names, placeholders and values stay in one order. Both mapper overloads go
 * through `mapThrough`, which first reads a complete record and then spreads its columns over the
 * mapper's parameters.
 */
#pragma once
// Queries of the confirmation settings table AppConfirmSettingsLocal: one row per setup id.
#include <cstdint>
#include <tuple>

#include "db/Query.h"
#include "db/RowRecord.h"
#include "db/Statement.h"
#include "db/TableQueries.h"
#include "db/user/AppConfirmSettingsLocal.h"

namespace qorsdk {

class AppConfirmSettingsQueries : public TableQueries {
public:
    static constexpr Statement kDeleteAll{"DELETE FROM AppConfirmSettingsLocal", "AppConfirmSettingsLocal"};
    // Returns the rows of every setup id, in no promised order.
    static constexpr Statement kGetAppConfirmSettings{
        "SELECT id, " QORSDK_APP_CONFIRM_SETTINGS_FLAGS(QORSDK_SQL_NAME, QORSDK_SQL_NAME_SEPARATOR)
        " FROM AppConfirmSettingsLocal",
        "AppConfirmSettingsLocal"};
    static constexpr Statement kGetAppConfirmSettingsById{
        "SELECT id, " QORSDK_APP_CONFIRM_SETTINGS_FLAGS(QORSDK_SQL_NAME, QORSDK_SQL_NAME_SEPARATOR)
        " FROM AppConfirmSettingsLocal WHERE id == ?",
        "AppConfirmSettingsLocal"};
    // The list is expanded twice, once for names and once for placeholders. With `id` that makes
    // 22 columns and 22 values, and a flag added to the list extends both sides.
    static constexpr Statement kInsertAppConfirmSettings{
        "INSERT OR REPLACE INTO AppConfirmSettingsLocal(id, "
        QORSDK_APP_CONFIRM_SETTINGS_FLAGS(QORSDK_SQL_NAME, QORSDK_SQL_NAME_SEPARATOR) ") VALUES (?, "
        QORSDK_APP_CONFIRM_SETTINGS_FLAGS(QORSDK_SQL_PLACEHOLDER, QORSDK_SQL_NAME_SEPARATOR) ")",
        "AppConfirmSettingsLocal"};

    using TableQueries::TableQueries;

    /// Removes every row.
    void deleteAll() const;
    Query<AppConfirmSettingsLocal> getAppConfirmSettings() const;
    /// The rows through `mapper`, which takes `id` and the 21 flags in column order.
    template <class F>
    Query<ColumnsResult<F, AppConfirmSettingsLocal>> getAppConfirmSettings(F mapper) const {
        return query<ColumnsResult<F, AppConfirmSettingsLocal>>(kGetAppConfirmSettings, mapThrough(std::move(mapper)));
    }
    Query<AppConfirmSettingsLocal> getAppConfirmSettingsById(std::int32_t id) const;
    template <class F>
    Query<ColumnsResult<F, AppConfirmSettingsLocal>> getAppConfirmSettingsById(std::int32_t id, F mapper) const {
        return query<ColumnsResult<F, AppConfirmSettingsLocal>>(kGetAppConfirmSettingsById,
                                                                mapThrough(std::move(mapper)), id);
    }
    /// Adds the row, or replaces the row of the same id as a whole.
    void insertAppConfirmSettings(const AppConfirmSettingsLocal& row) const;

    static AppConfirmSettingsLocal readRow(const Row& row);

private:
    // Static, so the function it returns depends on the mapper alone and not on this object.
    template <class F>
    static auto mapThrough(F mapper) {
        return [mapper = std::move(mapper)](const Row& row) {
            const AppConfirmSettingsLocal record = readRow(row);
            // `columns()` ties references to the local record, so the mapper sees const references
            // that end with this call. It must return values, not references or pointers into its
            // arguments.
            return std::apply(mapper, record.columns());
        };
    }
};

}  // namespace qorsdk
