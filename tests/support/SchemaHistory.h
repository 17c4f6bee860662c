#pragma once
// The history of the database schema, written down from the description of every table and
// migration step, independently of the library's own schema code. It builds files as each
// earlier version left them and says what a new file must hold.
#include <filesystem>
#include <string>
#include <vector>

#include "DbTestSupport.h"

namespace qorsdk::test {

/// The 38 tables of a new file, in creation order.
std::vector<std::string> freshTableOrder();

/// The columns a new file gives `table`.
std::vector<ColumnInfo> freshColumns(const std::string& table);

/// The foreign keys of `table` (every one cascades on delete).
std::vector<ForeignKeyInfo> expectedForeignKeys(const std::string& table);

/// The indexes every file has once the library has opened it, as readIndexes lists them: one on
/// each site-audit column by which a select finds the rows under a parent row, and the audit
/// headers' by user and by location and template. No step of the history makes them.
std::vector<std::string> expectedIndexes();

/// Writes a file at `version` (1 to 49) as the chain of steps leaves it: the tables that
/// exist at that version, each with the columns it has then, in the order the steps give
/// them; added columns carry the definitions of their ALTER TABLE statements. A file at 49
/// made this way is what the steps alone produce, with no repair.
void buildFileAtVersion(const std::filesystem::path& file, int version);

/// Columns whose NOT NULL mark an upgraded file may lack or add, as "Table.column".
const std::vector<std::string>& nullabilityDifferences();

}  // namespace qorsdk::test
