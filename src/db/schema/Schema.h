#pragma once
// The schema of the library's database file: creation of a new file at version 49, the
// numbered steps that bring an older file (versions 1 to 48) up to it, and the repair that
// makes an upgraded file read like a new one.
#include <string>
#include <vector>

namespace SQLite {
class Database;
}

namespace qorsdk::schema {

inline constexpr int kVersion = 49;

/// Runs the 38 CREATE TABLE statements of a new file, in their fixed order.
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

}  // namespace qorsdk::schema
