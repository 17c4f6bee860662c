/*
 * Supplies the settings and schema callbacks with which a SqlDriver creates, upgrades or reopens
 * the SQLite file. On reopening, a repair runs first and its failure is passed on; the index step
 * follows and its failure is only logged. The database object then shares that driver.
 */
#include "db/QorSdkDatabase.h"

#include <sqlite3.h>

#include <SQLiteCpp/Database.h>

#include <exception>
#include <string>

#include "db/DatabaseException.h"
#include "db/schema/Schema.h"
#include "qorsdk/core/Logger.h"

namespace qorsdk {

namespace {
void repairUpgradedFile(SQLite::Database& db) {
    if (!schema::needsRepair(db)) return;
    Log::i("QorSdkDatabase", "Repairing a database upgraded by an earlier release");
    sqlite3* handle = db.getHandle();
    // IMMEDIATE takes the write lock at once, so a busy file fails before any repair. It stands
    // outside the try because a failed BEGIN leaves nothing to roll back.
    db.exec("BEGIN IMMEDIATE");
    try {
        schema::repair(db);
        db.exec("COMMIT");
    } catch (...) {
        // SQLite ends the transaction itself after some errors; autocommit is 0 only while one is
        // still open, so ROLLBACK is sent only then.
        if (sqlite3_get_autocommit(handle) == 0) sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

// A file made or upgraded by an earlier release gets the indexes in one transaction. They only
// make reads faster: when they cannot be made now (the file busy or full), the file is used as it
// is and the next open tries again.
void addMissingIndexes(SQLite::Database& db) {
    sqlite3* handle = db.getHandle();
    try {
        if (!schema::lacksIndexes(db)) return;
        Log::i("QorSdkDatabase", "Adding the indexes of the site-audit tables");
        db.exec("BEGIN IMMEDIATE");
        schema::createIndexes(db);
        db.exec("COMMIT");
    } catch (const std::exception& e) {
        if (sqlite3_get_autocommit(handle) == 0) sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
        Log::w("QorSdkDatabase", std::string("The indexes could not be added: ") + e.what());
    }
}
}  // namespace

SqlDriverConfig QorSdkDatabase::driverConfig(std::filesystem::path dataDirectory) {
    SqlDriverConfig config;
    config.directory = std::move(dataDirectory);
    config.fileName = std::string(kFileName);
    config.version = schema::kVersion;
    config.create = [](SQLite::Database& db) { schema::create(db); };
    // Migration comes first, so that the repair and the indexes work on the upgraded tables.
    config.upgrade = [](SQLite::Database& db, int oldVersion, int newVersion) {
        schema::migrate(db, oldVersion, newVersion);
        schema::repair(db);
        schema::createIndexes(db);
    };
    config.openedCurrent = [](SQLite::Database& db) {
        repairUpgradedFile(db);
        addMissingIndexes(db);
    };
    config.busyTimeout = std::chrono::milliseconds(5000);
    config.writeAheadLog = true;
    config.foreignKeys = true;
    config.recursiveTriggers = false;
    return config;
}

std::shared_ptr<QorSdkDatabase> QorSdkDatabase::inDirectory(std::filesystem::path dataDirectory) {
    return std::make_shared<QorSdkDatabase>(std::make_shared<SqlDriver>(driverConfig(std::move(dataDirectory))));
}

QorSdkDatabase::QorSdkDatabase(std::shared_ptr<SqlDriver> driver) : driver_(std::move(driver)) {}

}  // namespace qorsdk
