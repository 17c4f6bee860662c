// Cached reads through the library against the same reads with raw prepared sqlite3
// statements on the same file: 1,000 trades (the work-order screens' trade list), and the
// check items of one site-audit check list of 300, 1,000 and 3,000 items, each item with two
// comments of one attachment (1 + items x 4 reads, as the check-item stream repeats after every
// change). Each check list lies in a file of its own that also holds two other audits of the
// same size, saved one before it and one after, as a device that keeps several audits offline
// holds them; the floor reads the same file, with the indexes the library made at its open.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "../support/BenchLoop.h"
#include "data/core/local/siteaudit/SiteAuditLocalDataSourceImpl.h"
#include "data/core/local/workorder/WorkOrderLocalDataSourceImpl.h"
#include "db/QorSdkDatabase.h"
#include "db/siteaudit/AuditCheckItemQueries.h"
#include "db/siteaudit/CheckItemCommentQueries.h"
#include "db/siteaudit/CommentAttachmentQueries.h"
#include "db/siteaudit/StatisticItemQueries.h"
#include "db/workorder/PriorityLocalQueries.h"
#include "db/workorder/TradeLocalQueries.h"
#include "db/workorder/WeatherTypeLocalQueries.h"

namespace {

using namespace qorsdk;
using bench::runOnLoop;

constexpr int kTrades = 1000;
// The check list assembled is audit 2's; audits 1 and 3 are the others of its file.
const std::string kCheckList = "2-l";

std::filesystem::path readBenchRoot() {
    return std::filesystem::temp_directory_path() / ("qorsdk-read-bench-" + std::to_string(::getpid()));
}

// The folder of the process's files goes when the program ends, after every store in it: it is
// made before the first store.
struct BenchFolder {
    ~BenchFolder() { std::filesystem::remove_all(readBenchRoot()); }
};

std::filesystem::path readBenchDirectory(const std::string& name) {
    static BenchFolder folder;
    auto dir = readBenchRoot() / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// One database file per process, filled once with the trades.
struct ReadBenchStore {
    std::filesystem::path dir = readBenchDirectory("store");
    std::shared_ptr<QorSdkDatabase> db = QorSdkDatabase::inDirectory(dir);
    WorkOrderLocalDataSourceImpl workOrders{db->queries<WeatherTypeLocalQueries>(), db->queries<PriorityLocalQueries>(),
                                            db->queries<TradeLocalQueries>(), TradeLocalMapper{}, PriorityLocalMapper{}};

    ReadBenchStore() {
        std::vector<TradeData> trades;
        for (int i = 0; i < kTrades; ++i) trades.push_back({1000 + i, "Trade number " + std::to_string(i) + " - general", 2014});
        runOnLoop(workOrders.saveTrades(std::move(trades)));
    }
    ~ReadBenchStore() { db.reset(); }
};

// One database file per check-list size, filled on first use: three audits of one area with one
// check list of `items` items each.
struct CheckListStore {
    explicit CheckListStore(int items) : items(items) {
        for (std::int64_t audit = 1; audit <= 3; ++audit) saveAudit(audit);
    }
    ~CheckListStore() { db.reset(); }

    void saveAudit(std::int64_t auditId) {
        const std::string prefix = std::to_string(auditId) + "-";
        AuditInfoLocalParams audit;
        audit.auditInfoId = auditId;
        audit.userId = 7;
        audit.templateId = 3;
        audit.templateName = "Store walk";
        audit.locationId = 40 + static_cast<std::int32_t>(auditId);
        audit.locationName = "Main street";
        audit.startDate = "2024-05-01T08:00:00";
        audit.timeZone = "UTC";
        runOnLoop(siteAudits.saveAuditInfo(audit));
        runOnLoop(siteAudits.saveAuditAreaInfo({AuditAreaInfoLocalParams{prefix + "a", auditId, 11, "Area", 1}}));
        runOnLoop(siteAudits.saveAuditCheckListInfo(
            {AuditCheckListInfoLocalParams{prefix + "l", prefix + "a", "List", 1, false, false, 21}}));
        // Server ids of the comments and attachments stay apart between the audits.
        const std::int32_t firstId = static_cast<std::int32_t>(auditId) * 100000;
        std::vector<AuditCheckItemInfoLocalParams> rows;
        for (int n = 0; n < items; ++n) {
            AuditCheckItemInfoLocalParams item;
            item.checkItemId = prefix + "i" + std::to_string(n);
            item.auditCheckListId = prefix + "l";
            item.name = "Check item number " + std::to_string(n);
            item.description = "Look at the shelves and the floor around them";
            item.date = "2024-05-01";
            item.ratingSystem = 1;
            item.score = n % 3 == 0 ? 10 : -1;
            item.range = {0, 10};
            item.sortOrder = n;
            for (int c = 0; c < 2; ++c) {
                SiteAuditIssueData::Attachment photo;
                photo.id = firstId + 10 * n + c;
                photo.fileName = "photo-" + std::to_string(n) + ".jpg";
                photo.remoteName = "r-photo-" + std::to_string(n) + ".jpg";
                photo.contentUrl = "https://files.example.com/audits/1/photo-" + std::to_string(n) + ".jpg";
                item.issues.push_back(SiteAuditIssueLocalParams{firstId + 2 * n + c, item.checkItemId,
                                                                "Shelf label missing", "2024-05-02", c == 0,
                                                                "Ann Auditor", {photo}});
            }
            rows.push_back(std::move(item));
        }
        runOnLoop(siteAudits.saveAuditCheckItemInfo(std::move(rows)));
    }

    int items;
    std::filesystem::path dir = readBenchDirectory("check-list-" + std::to_string(items));
    std::shared_ptr<QorSdkDatabase> db = QorSdkDatabase::inDirectory(dir);
    SiteAuditLocalDataSourceImpl siteAudits{db, {}, {}, {}, {}, {}, {}};
};

ReadBenchStore& store() {
    static ReadBenchStore s;
    return s;
}

CheckListStore& checkListStore(int items) {
    static std::map<int, std::unique_ptr<CheckListStore>> stores;
    auto& slot = stores[items];
    if (!slot) slot = std::make_unique<CheckListStore>(items);
    return *slot;
}

// A raw connection to a store's file with the library's connection settings.
class RawConnection {
public:
    explicit RawConnection(const std::filesystem::path& dir) {
        if (sqlite3_open_v2((dir / "qorsdkdatabase.db").c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                            nullptr) != SQLITE_OK)
            throw std::runtime_error("open failed");
        sqlite3_exec(db_, "PRAGMA foreign_keys = ON; PRAGMA journal_mode = WAL;", nullptr, nullptr, nullptr);
    }
    ~RawConnection() {
        for (sqlite3_stmt* s : statements_) sqlite3_finalize(s);
        sqlite3_close(db_);
    }
    sqlite3_stmt* prepare(std::string_view sql) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v3(db_, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &statement,
                               nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db_));
        statements_.push_back(statement);
        return statement;
    }

private:
    sqlite3* db_ = nullptr;
    std::vector<sqlite3_stmt*> statements_;
};

std::string textAt(sqlite3_stmt* s, int i) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, i));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(s, i))) : std::string();
}
std::optional<std::string> optionalTextAt(sqlite3_stmt* s, int i) {
    if (sqlite3_column_type(s, i) == SQLITE_NULL) return std::nullopt;
    return textAt(s, i);
}
std::int32_t intAt(sqlite3_stmt* s, int i) { return sqlite3_column_int(s, i); }
std::optional<std::int32_t> optionalIntAt(sqlite3_stmt* s, int i) {
    if (sqlite3_column_type(s, i) == SQLITE_NULL) return std::nullopt;
    return sqlite3_column_int(s, i);
}
void bindText(sqlite3_stmt* s, int i, const std::string& text) {
    sqlite3_bind_text(s, i, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

void BM_TradesThroughLocalSource(benchmark::State& state) {
    auto& source = store().workOrders;
    for (auto _ : state) {
        auto trades = runOnLoop(source.getTrades());
        if (trades.size() != kTrades) state.SkipWithError("wrong count");
        benchmark::DoNotOptimize(trades);
    }
    state.SetItemsProcessed(state.iterations() * kTrades);
}

void BM_TradesWithRawSqlite(benchmark::State& state) {
    RawConnection raw(store().dir);
    sqlite3_stmt* all = raw.prepare(TradeLocalQueries::kGetAllTrades.sql());
    for (auto _ : state) {
        // The same records the library hands on (the row's own id column is read and dropped).
        std::vector<TradeData> trades;
        while (sqlite3_step(all) == SQLITE_ROW) trades.push_back({intAt(all, 1), textAt(all, 2), intAt(all, 3)});
        sqlite3_reset(all);
        if (trades.size() != kTrades) state.SkipWithError("wrong count");
        benchmark::DoNotOptimize(trades);
    }
    state.SetItemsProcessed(state.iterations() * kTrades);
}

// Reports the wall-clock time of one assembly per check item, as "per_item" in microseconds,
// beside the time of the whole assembly; `started` is when the timed loop began.
void reportPerItem(benchmark::State& state, int items, std::chrono::steady_clock::time_point started) {
    const std::chrono::duration<double, std::micro> elapsed = std::chrono::steady_clock::now() - started;
    state.SetItemsProcessed(state.iterations() * items);
    state.counters["per_item"] = elapsed.count() / static_cast<double>(state.iterations() * items);
}

void BM_CheckItemsThroughLocalSource(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    auto& source = checkListStore(size).siteAudits;
    const auto started = std::chrono::steady_clock::now();
    for (auto _ : state) {
        auto items = runOnLoop(source.getAllItemsByAuditCheckListId(kCheckList));
        if (items.size() != static_cast<std::size_t>(size) || items.back().comments.size() != 2)
            state.SkipWithError("wrong shape");
        benchmark::DoNotOptimize(items);
    }
    reportPerItem(state, size, started);
}

// Every column of the four tables copied out into plain structs of the same nesting: the
// JSON columns (range, quantity, work orders) stay texts here, the library decodes them.
struct RawAttachment {
    std::int32_t id, commentId;
    std::string fileName, filePath, mimeType, remoteName;
    bool isPosted;
    std::optional<std::int32_t> serverId;
    std::optional<std::string> url, urlResized;
};
struct RawComment {
    std::int32_t id;
    std::string checkItemId, date, userName;
    std::optional<std::string> description;
    bool isPersistent;
    std::optional<std::int32_t> serverId;
    std::vector<RawAttachment> attachments;
};
struct RawStatistic {
    std::int32_t id;
    std::string checkItemId, date;
    std::int32_t status, statusNumeric;
    bool numeric;
    std::int32_t workOrders, comments, attachments, quantity;
    std::optional<std::int32_t> score;
    std::int32_t system;
    std::string range;
};
struct RawCheckItem {
    std::string checkItemId, checkListId, name, description, date, impact;
    bool isUnlisted;
    std::int32_t ratingSystem, passThreshold, score;
    std::string range;
    std::int32_t sortOrder;
    std::optional<std::string> quantity;
    std::int32_t quantityId, serverId;
    std::optional<std::string> existedWorkOrders;
    std::vector<RawStatistic> statistics;
    std::vector<RawComment> comments;
};

void BM_CheckItemsWithRawSqlite(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    RawConnection raw(checkListStore(size).dir);
    sqlite3_stmt* items = raw.prepare(AuditCheckItemQueries::kGetAllItemsByAuditCheckListId.sql());
    sqlite3_stmt* statistics = raw.prepare(StatisticItemQueries::kGetStatisticItemByCheckItemId.sql());
    sqlite3_stmt* comments = raw.prepare(CheckItemCommentQueries::kGetCommentsByCheckItemId.sql());
    sqlite3_stmt* attachments = raw.prepare(CommentAttachmentQueries::kGetAttachmentsByCommentId.sql());
    const auto started = std::chrono::steady_clock::now();
    for (auto _ : state) {
        std::vector<RawCheckItem> out;
        bindText(items, 1, kCheckList);
        while (sqlite3_step(items) == SQLITE_ROW) {
            RawCheckItem item{textAt(items, 0), textAt(items, 1), textAt(items, 2), textAt(items, 3), textAt(items, 4),
                              textAt(items, 5), intAt(items, 6) != 0, intAt(items, 7), intAt(items, 8), intAt(items, 9),
                              textAt(items, 10), intAt(items, 11), optionalTextAt(items, 12), intAt(items, 13),
                              intAt(items, 14), optionalTextAt(items, 15), {}, {}};
            bindText(statistics, 1, item.checkItemId);
            while (sqlite3_step(statistics) == SQLITE_ROW)
                item.statistics.push_back({intAt(statistics, 0), textAt(statistics, 1), textAt(statistics, 2),
                                           intAt(statistics, 3), intAt(statistics, 4), intAt(statistics, 5) != 0,
                                           intAt(statistics, 6), intAt(statistics, 7), intAt(statistics, 8),
                                           intAt(statistics, 9), optionalIntAt(statistics, 10), intAt(statistics, 11),
                                           textAt(statistics, 12)});
            sqlite3_reset(statistics);
            bindText(comments, 1, item.checkItemId);
            while (sqlite3_step(comments) == SQLITE_ROW) {
                RawComment comment{intAt(comments, 0), textAt(comments, 1), textAt(comments, 2), textAt(comments, 3),
                                   optionalTextAt(comments, 4), intAt(comments, 5) != 0, optionalIntAt(comments, 6), {}};
                sqlite3_bind_int(attachments, 1, comment.id);
                while (sqlite3_step(attachments) == SQLITE_ROW)
                    comment.attachments.push_back({intAt(attachments, 0), intAt(attachments, 1), textAt(attachments, 2),
                                                   textAt(attachments, 3), textAt(attachments, 4), textAt(attachments, 5),
                                                   intAt(attachments, 6) != 0, optionalIntAt(attachments, 7),
                                                   optionalTextAt(attachments, 8), optionalTextAt(attachments, 9)});
                sqlite3_reset(attachments);
                item.comments.push_back(std::move(comment));
            }
            sqlite3_reset(comments);
            out.push_back(std::move(item));
        }
        sqlite3_reset(items);
        if (out.size() != static_cast<std::size_t>(size) || out.back().comments.size() != 2)
            state.SkipWithError("wrong shape");
        benchmark::DoNotOptimize(out);
    }
    reportPerItem(state, size, started);
}

}  // namespace

BENCHMARK(BM_TradesWithRawSqlite)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TradesThroughLocalSource)->Unit(benchmark::kMicrosecond);
// Each size's floor runs just before the library's side, in the same store.
BENCHMARK(BM_CheckItemsWithRawSqlite)->Arg(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CheckItemsThroughLocalSource)->Arg(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CheckItemsWithRawSqlite)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CheckItemsThroughLocalSource)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CheckItemsWithRawSqlite)->Arg(3000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CheckItemsThroughLocalSource)->Arg(3000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
