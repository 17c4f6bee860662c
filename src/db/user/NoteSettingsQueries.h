#pragma once
// Queries of the note settings table NoteSettingsLocal: one row per setup id.
#include <cstdint>
#include <tuple>

#include "db/Query.h"
#include "db/RowRecord.h"
#include "db/Statement.h"
#include "db/TableQueries.h"
#include "db/user/NoteSettingsLocal.h"

namespace qorsdk {

class NoteSettingsQueries : public TableQueries {
public:
    static constexpr Statement kDeleteAll{"DELETE FROM NoteSettingsLocal", "NoteSettingsLocal"};
    static constexpr Statement kGetNoteSettings{"SELECT id, isMaskMoney, isMaskPhone, isMaskEmail FROM NoteSettingsLocal",
                                                "NoteSettingsLocal"};
    static constexpr Statement kGetNoteSettingsById{
        "SELECT id, isMaskMoney, isMaskPhone, isMaskEmail FROM NoteSettingsLocal WHERE id == ?", "NoteSettingsLocal"};
    static constexpr Statement kInsertNoteSettings{
        "INSERT OR REPLACE INTO NoteSettingsLocal(id, isMaskMoney, isMaskPhone, isMaskEmail) VALUES (?, ?, ?, ?)",
        "NoteSettingsLocal"};

    using TableQueries::TableQueries;

    /// Removes every row.
    void deleteAll() const;
    Query<NoteSettingsLocal> getNoteSettings() const;
    /// The rows through `mapper`, which takes `id`, `isMaskMoney`, `isMaskPhone`, `isMaskEmail`.
    template <class F>
    Query<ColumnsResult<F, NoteSettingsLocal>> getNoteSettings(F mapper) const {
        return query<ColumnsResult<F, NoteSettingsLocal>>(kGetNoteSettings, mapThrough(std::move(mapper)));
    }
    Query<NoteSettingsLocal> getNoteSettingsById(std::int32_t id) const;
    template <class F>
    Query<ColumnsResult<F, NoteSettingsLocal>> getNoteSettingsById(std::int32_t id, F mapper) const {
        return query<ColumnsResult<F, NoteSettingsLocal>>(kGetNoteSettingsById, mapThrough(std::move(mapper)), id);
    }
    /// Adds the row, or replaces the row of the same id as a whole.
    void insertNoteSettings(const NoteSettingsLocal& row) const;

    static NoteSettingsLocal readRow(const Row& row);

private:
    template <class F>
    static auto mapThrough(F mapper) {
        return [mapper = std::move(mapper)](const Row& row) {
            const NoteSettingsLocal record = readRow(row);
            return std::apply(mapper, record.columns());
        };
    }
};

}  // namespace qorsdk
