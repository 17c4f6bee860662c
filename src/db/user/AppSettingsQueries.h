/*
 * Reads, replaces and clears stored application settings by pairing fixed SQL with the query and
 * execute helpers inherited from TableQueries. A select maps a result row through readRow into an
 * AppSettingsLocal, and the overloads with a mapper then unpack that record into separate
 * arguments. The SQL, readRow and the argument list of insertAppSettings must agree on one column
 * order.
 */
#pragma once
// Queries of the application settings table AppSettingsLocal: one row per setup id.
#include <cstdint>
#include <tuple>

#include "db/Query.h"
#include "db/RowRecord.h"
#include "db/Statement.h"
#include "db/TableQueries.h"
#include "db/user/AppSettingsLocal.h"

namespace qorsdk {

class AppSettingsQueries : public TableQueries {
public:
// One literal feeds both selects and the insert, so their column order cannot drift apart. A new
// column also needs another placeholder in kInsertAppSettings, which has eleven for the eleven
// names.
#define QORSDK_APP_SETTINGS_COLUMNS                                                                               \
    "id, isAssetFirstWorkOrderCreation, isTurnOffDescription, isEnableLocationNotes, isShowPrivateStoreNotes," \
    " isAlwaysShowLocationNotes, isHidePriority, daysOfHistoryToDisplay, confirmationMessage,"                 \
    " customDuplicateMessage, showProviderPhoneNumber"
    static constexpr Statement kDeleteAll{"DELETE FROM AppSettingsLocal", "AppSettingsLocal"};
    static constexpr Statement kGetAppSettings{"SELECT " QORSDK_APP_SETTINGS_COLUMNS " FROM AppSettingsLocal",
                                               "AppSettingsLocal"};
    static constexpr Statement kGetAppSettingsById{
        "SELECT " QORSDK_APP_SETTINGS_COLUMNS " FROM AppSettingsLocal WHERE id == ?", "AppSettingsLocal"};
    static constexpr Statement kInsertAppSettings{
        "INSERT OR REPLACE INTO AppSettingsLocal(" QORSDK_APP_SETTINGS_COLUMNS
        ") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        "AppSettingsLocal"};
#undef QORSDK_APP_SETTINGS_COLUMNS

    using TableQueries::TableQueries;

    /// Removes every row.
    void deleteAll() const;
    Query<AppSettingsLocal> getAppSettings() const;
    /// The rows through `mapper`, which takes the eleven column values in column order.
    template <class F>
    Query<ColumnsResult<F, AppSettingsLocal>> getAppSettings(F mapper) const {
        return query<ColumnsResult<F, AppSettingsLocal>>(kGetAppSettings, mapThrough(std::move(mapper)));
    }
    Query<AppSettingsLocal> getAppSettingsById(std::int32_t id) const;
    template <class F>
    Query<ColumnsResult<F, AppSettingsLocal>> getAppSettingsById(std::int32_t id, F mapper) const {
        return query<ColumnsResult<F, AppSettingsLocal>>(kGetAppSettingsById, mapThrough(std::move(mapper)), id);
    }
    /// Adds the row, or replaces the row of the same id as a whole.
    void insertAppSettings(const AppSettingsLocal& row) const;

    // Expects a row selected with the full column list, because values are taken by position.
    static AppSettingsLocal readRow(const Row& row);

private:
    template <class F>
    static auto mapThrough(F mapper) {
        // The lambda is not mutable, so the mapper must be callable as a const object.
        return [mapper = std::move(mapper)](const Row& row) {
            const AppSettingsLocal record = readRow(row);
            // The record lives only for this call, so a mapper must not return a pointer or
            // reference into it.
            return std::apply(mapper, record.columns());
        };
    }
};

}  // namespace qorsdk
