// Saving 10,000 rows of a wide table (21 columns) as delete-then-insert in one transaction:
// through the query layer, and with raw prepared sqlite3 statements on an equal file.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "db/QorSdkDatabase.h"
#include "db/TableQueries.h"

namespace {

using namespace qorsdk;

// Both benchmarks build this many rows and multiply their iteration count by it, so their items
// per second can be compared directly. Items are rows inserted; the rows deleted first are not
// counted.
constexpr int kRows = 10000;

// The fields stand in the order of the column list in `kInsert`, and `makeRows` fills them by
// position. Many neighbours are strings, so a swapped pair would still compile and merely land in
// the wrong column.
struct StoreLocationRow {
    std::string featureKey;
    std::int32_t id;
    std::int32_t subscriberId;
    std::string storeId, name;
    double latitude, longitude;
    std::string address1, address2, city, state, region, district, zip, country, phone, contact, openDate, closeDate,
        notes;
    double distance;
};

std::vector<StoreLocationRow> makeRows() {
    std::vector<StoreLocationRow> rows;
    rows.reserve(kRows);
    // Each `i` gives its own key and id, so no two rows of one save share them. Row 2, for
    // example, becomes "feature-2" with latitude 40.70002, longitude -74.00002 and distance 1.0.
    for (int i = 0; i < kRows; ++i) {
        const std::string n = std::to_string(i);
        rows.push_back({"feature-" + n, i, 42, "S" + n, "Store number " + n, 40.7 + i * 1e-5, -74.0 - i * 1e-5,
                        n + " Main Street", "Suite " + n, "Springfield", "IL", "Midwest", "District 9", "62701", "US",
                        "+1 555 0100", "Pat Doe", "2020-01-01", "2030-12-31",
                        R"([{"id":1,"note":"Loading dock at the back","date":"2024-01-01","author":"ops"}])", i * 0.5});
    }
    return rows;
}

// The statements are public because the raw benchmark prepares the same SQL texts; a change here
// reaches both sides of the comparison.
class StoreLocationQueries : public TableQueries {
public:
    static constexpr Statement kDeleteAll{"DELETE FROM StoreLocationLocal", "StoreLocationLocal"};
    // The 21 placeholders are filled by position, in `insert` below and by number in the raw
    // benchmark. A column added or moved here has to be changed in both places.
    static constexpr Statement kInsert{
        "INSERT OR REPLACE INTO StoreLocationLocal(featureKey, id, subscriberId, storeId, name, latitude, longitude,"
        " address1, address2, city, state, region, district, zip, country, phone, contact, openDate, closeDate, notes,"
        " distance) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        "StoreLocationLocal"};

    using TableQueries::TableQueries;

    void deleteAll() const { execute(kDeleteAll); }
    void insert(const StoreLocationRow& r) const {
        execute(kInsert, r.featureKey, r.id, r.subscriberId, r.storeId, r.name, r.latitude, r.longitude, r.address1,
                r.address2, r.city, r.state, r.region, r.district, r.zip, r.country, r.phone, r.contact, r.openDate,
                r.closeDate, r.notes, r.distance);
    }
};

// Removes a benchmark's directory, and the process's folder once it is empty.
void removeBenchDirectory(const std::filesystem::path& dir) {
    std::filesystem::remove_all(dir);
    std::error_code ignored;
    // This call removes nothing but an empty directory. While another benchmark's directory is
    // still inside it fails, and the error code overload keeps that from throwing.
    std::filesystem::remove(dir.parent_path(), ignored);
}

// The process id keeps two runs at the same time apart. The benchmark library may call a benchmark
// function several times while it settles the iteration count, so leftovers are cleared and each
// call starts with an empty directory.
std::filesystem::path benchDirectory(const char* name) {
    auto dir = std::filesystem::temp_directory_path() / ("qorsdk-bench-" + std::to_string(::getpid())) / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

void BM_SaveRowsThroughQueryLayer(benchmark::State& state) {
    const auto rows = makeRows();
    const auto dir = benchDirectory("layer");
    auto db = QorSdkDatabase::inDirectory(dir);
    const auto& queries = db->queries<StoreLocationQueries>();
    for (auto _ : state) {
        // The first iteration deletes from an empty table; each later one deletes the 10,000 rows
        // of the iteration before and then inserts them again.
        db->transaction([&] {
            queries.deleteAll();
            for (const auto& row : rows) queries.insert(row);
        });
    }
    state.SetItemsProcessed(state.iterations() * kRows);
    // The database is let go before its directory is deleted; `queries` must not be used after
    // this.
    db.reset();
    removeBenchDirectory(dir);
}

// Two codes count as success: SQLITE_OK from prepare, bind and exec, and SQLITE_DONE from stepping
// a statement that returns no rows. The message is read at once, before another call on the
// connection can replace it.
void check(sqlite3* db, int rc) {
    if (rc != SQLITE_OK && rc != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db));
}

void BM_SaveRowsWithRawSqlite(benchmark::State& state) {
    const auto rows = makeRows();
    const auto dir = benchDirectory("raw");
    // The same file and connection settings, laid out by the library once.
    QorSdkDatabase::inDirectory(dir)->driver().open();
    sqlite3* db = nullptr;
    check(db, sqlite3_open((dir / "qorsdkdatabase.db").c_str(), &db));
    // Foreign keys and recursive triggers are settings of a connection, not of the file, so this
    // connection has to set them itself. The foreign key setting has no effect inside a
    // transaction, so it comes before the first BEGIN.
    check(db, sqlite3_exec(db,
                           "PRAGMA foreign_keys = ON; PRAGMA recursive_triggers = OFF; PRAGMA journal_mode = WAL;",
                           nullptr, nullptr, nullptr));
    sqlite3_busy_timeout(db, 5000);
    sqlite3_stmt* del = nullptr;
    sqlite3_stmt* ins = nullptr;
    // Both statements are prepared once, outside the timed loop. The length -1 makes SQLite read
    // up to the terminating zero, which the string literals behind `sql()` have.
    check(db, sqlite3_prepare_v2(db, StoreLocationQueries::kDeleteAll.sql().data(), -1, &del, nullptr));
    check(db, sqlite3_prepare_v2(db, StoreLocationQueries::kInsert.sql().data(), -1, &ins, nullptr));
    // SQLITE_TRANSIENT has SQLite copy the text during the call, so the timed loop pays for one
    // copy per text value.
    auto text = [&](int i, const std::string& s) {
        check(db, sqlite3_bind_text(ins, i, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT));
    };
    for (auto _ : state) {
        // IMMEDIATE takes the write lock here instead of at the first write inside the
        // transaction.
        check(db, sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr));
        check(db, sqlite3_step(del));
        sqlite3_reset(del);
        for (const auto& r : rows) {
            // Parameter numbers start at 1 and follow the columns of `kInsert`: 2 is the id, 6 the
            // latitude, 21 the distance. A reset keeps old bindings, so a bind left out here would
            // silently store the previous row's value.
            text(1, r.featureKey);
            check(db, sqlite3_bind_int64(ins, 2, r.id));
            check(db, sqlite3_bind_int64(ins, 3, r.subscriberId));
            text(4, r.storeId);
            text(5, r.name);
            check(db, sqlite3_bind_double(ins, 6, r.latitude));
            check(db, sqlite3_bind_double(ins, 7, r.longitude));
            text(8, r.address1);
            text(9, r.address2);
            text(10, r.city);
            text(11, r.state);
            text(12, r.region);
            text(13, r.district);
            text(14, r.zip);
            text(15, r.country);
            text(16, r.phone);
            text(17, r.contact);
            text(18, r.openDate);
            text(19, r.closeDate);
            text(20, r.notes);
            check(db, sqlite3_bind_double(ins, 21, r.distance));
            check(db, sqlite3_step(ins));
            // Without this reset the next row's first bind would return SQLITE_MISUSE and `check`
            // would throw.
            sqlite3_reset(ins);
        }
        check(db, sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr));
    }
    state.SetItemsProcessed(state.iterations() * kRows);
    // Statements go before the connection, since `sqlite3_close` refuses to close one that still
    // has unfinalized statements; the files are removed last.
    sqlite3_finalize(del);
    sqlite3_finalize(ins);
    sqlite3_close(db);
    removeBenchDirectory(dir);
}

}  // namespace

BENCHMARK(BM_SaveRowsWithRawSqlite)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_SaveRowsThroughQueryLayer)->Unit(benchmark::kMillisecond)->MinTime(2.0);

BENCHMARK_MAIN();
