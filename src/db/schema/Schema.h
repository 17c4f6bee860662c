#pragma once
// The schema of the library's database file: creation of a new file at version 49, the
// numbered steps that bring an older file (versions 1 to 48) up to it, the repair that
// makes an upgraded file read like a new one, and the indexes that every file gets at its open.
#include <string>
#include <vector>

namespace SQLite {
class Database;
}

namespace qorsdk::schema {

inline constexpr int kVersion = 49;

/// Runs the 38 CREATE TABLE statements of a new file, in their fixed order, then creates the
/// indexes.
void create(SQLite::Database& db);

/// Runs step N for every N with oldVersion <= N < newVersion (N from 1 to 48), in order.
void migrate(SQLite::Database& db, int oldVersion, int newVersion);

/// The statements of step N, which turns a version-N file into a version N+1 file.
std::vector<std::string> migrationStep(int step);

/// True when an upgraded file still differs from a new one in a way reads would notice:
/// the features column that step 3 named `isClosedLocations`, or NULL left by a step in a
/// column that a new file declares NOT NULL.
bool needsRepair(SQLite::Database& db);

/// Renames that column and fills those NULLs with 0 (flags, numbers) or the empty text.
void repair(SQLite::Database& db);

/// Creates each index of the site-audit tables that the file lacks (CREATE INDEX IF NOT EXISTS).
/// The indexes leave the tables, their rows and the schema version as they are; they spare the
/// selects by parent key a pass over their whole table, and keep the order of the rows such a
/// select returns (for equal keys an index holds the rows in the table's own order).
void createIndexes(SQLite::Database& db);

/// True when one of those indexes is missing: a file made or upgraded by an earlier release.
bool lacksIndexes(SQLite::Database& db);

}  // namespace qorsdk::schema
