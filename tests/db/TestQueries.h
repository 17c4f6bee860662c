/*
 * Gives tests typed reads and writes over three tables. A read pairs a constant statement with a
 * function that turns a row into a value, and returns a Query that the caller executes or observes
 * as a flow. A write passes its arguments to execute in the order of the placeholders. The table
 * name beside the SQL ties the two together: a write to TradeLocal makes a flow over TradeLocal
 * run again, while one to WeatherTypeLocal does not.
 */
#pragma once
// Query classes over two reference tables and the statistic-attachment table, written the
// way the library's own query classes are: statements as constants, one typed method each.
#include <cstdint>
#include <optional>
#include <string>

#include "db/Query.h"
#include "db/Row.h"
#include "db/Statement.h"
#include "db/TableQueries.h"

namespace qorsdk::test {

struct TradeRow {
    std::int32_t id = 0;
    std::int32_t serverId = 0;
    std::string title;
    std::int32_t subscriberId = 0;
    // Compares every field, which lets a test compare whole vectors of rows.
    bool operator==(const TradeRow&) const = default;
};

class TradeQueries : public TableQueries {
public:
    static constexpr Statement kGetAll{"SELECT id, serverId, title, subscriberId FROM TradeLocal", "TradeLocal"};
    static constexpr Statement kGetByServerId{
        "SELECT id, serverId, title, subscriberId FROM TradeLocal WHERE serverId == ?", "TradeLocal"};
    // A row whose id is already taken is replaced, not refused.
    static constexpr Statement kInsert{
        "INSERT OR REPLACE INTO TradeLocal(id, serverId, title, subscriberId) VALUES (?, ?, ?, ?)", "TradeLocal"};
    static constexpr Statement kDeleteAll{"DELETE FROM TradeLocal", "TradeLocal"};

    using TableQueries::TableQueries;

    // The cursor moves one column on with each call, so these calls must keep the column order of
    // the SELECT. Both trade queries list the same four columns and can share this reader.
    static TradeRow read(const Row& row) {
        RowCursor c(row);
        TradeRow t;
        t.id = c.int32();
        t.serverId = c.int32();
        t.title = c.text();
        t.subscriberId = c.int32();
        return t;
    }

    Query<TradeRow> getAllTrades() const { return query<TradeRow>(kGetAll, &read); }
    Query<TradeRow> getTradeByServerId(std::int32_t serverId) const {
        return query<TradeRow>(kGetByServerId, &read, serverId);
    }
    // Without an id, SQLite chooses one, so repeated calls add rows instead of replacing one.
    void insertTrade(std::optional<std::int32_t> id, std::int32_t serverId, const std::string& title,
                     std::int32_t subscriberId) const {
        execute(kInsert, id, serverId, title, subscriberId);
    }
    void deleteAllTrades() const { execute(kDeleteAll); }
};

class WeatherTypeQueries : public TableQueries {
public:
    static constexpr Statement kCount{"SELECT COUNT(*) FROM WeatherTypeLocal", "WeatherTypeLocal"};
    static constexpr Statement kInsert{"INSERT OR REPLACE INTO WeatherTypeLocal(id, serverId, title) VALUES (?, ?, ?)",
                                       "WeatherTypeLocal"};

    using TableQueries::TableQueries;

    Query<std::int64_t> count() const {
        // COUNT(*) gives one row even for an empty table, so the value is always in column 0.
        return query<std::int64_t>(kCount, [](const Row& r) { return r.int64(0); });
    }
    void insertWeatherType(std::optional<std::int32_t> id, std::int32_t serverId, const std::string& title) const {
        execute(kInsert, id, serverId, title);
    }
};

struct StatisticAttachmentRow {
    std::int32_t id = 0;
    std::int32_t serverId = 0;
    std::int32_t statisticCommentId = 0;
    std::string remoteName;
    std::string url;
    std::string urlResized;
    // Optional because the column may hold NULL, which is kept apart from an empty name.
    std::optional<std::string> fileName;
    bool operator==(const StatisticAttachmentRow&) const = default;
};

/// The attachment table whose last two columns come in another order after an upgrade:
/// every statement names its columns, so both layouts read and write alike.
class StatisticCommentAttachmentQueries : public TableQueries {
public:
    static constexpr Statement kGetByCommentId{
        "SELECT id, serverId, statisticCommentId, remoteName, url, urlResized, fileName\n"
        "FROM StatisticItemCommentAttachmentLocal WHERE statisticCommentId == ?",
        "StatisticItemCommentAttachmentLocal"};
    static constexpr Statement kInsert{
        "INSERT OR REPLACE INTO StatisticItemCommentAttachmentLocal(id, serverId, statisticCommentId, remoteName, url,"
        " urlResized, fileName)\nVALUES (?, ?, ?, ?, ?, ?, ?)",
        "StatisticItemCommentAttachmentLocal"};

    using TableQueries::TableQueries;

    Query<StatisticAttachmentRow> getByCommentId(std::int32_t commentId) const {
        return query<StatisticAttachmentRow>(
            kGetByCommentId,
            [](const Row& row) {
                // The listed types, the SELECT columns and the struct's fields must agree in
                // order. The first three are all int32, so the compiler would not notice two of
                // them swapped.
                return row.apply<std::int32_t, std::int32_t, std::int32_t, std::string, std::string, std::string,
                                 std::optional<std::string>>(
                    [](auto... values) { return StatisticAttachmentRow{std::move(values)...}; });
            },
            commentId);
    }
    void insert(const StatisticAttachmentRow& r) const {
        // Seven values for seven placeholders, in the order of the statement's column list, not of
        // the table's own layout.
        execute(kInsert, r.id, r.serverId, r.statisticCommentId, r.remoteName, r.url, r.urlResized, r.fileName);
    }
};

}  // namespace qorsdk::test
