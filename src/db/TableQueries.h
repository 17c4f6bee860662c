#pragma once
// Base of the query class of one table. A query class holds its statements as constants and
// offers one typed method per statement:
//
//     class TradeLocalQueries : public TableQueries {
//     public:
//         static constexpr Statement kGetAll{"SELECT id, serverId, title, subscriberId FROM TradeLocal",
//                                            "TradeLocal"};
//         static constexpr Statement kDeleteAll{"DELETE FROM TradeLocal", "TradeLocal"};
//         using TableQueries::TableQueries;
//         Query<TradeLocal> getAllTrades() const { return query<TradeLocal>(kGetAll, &readTrade); }
//         void deleteAllTrades() const { execute(kDeleteAll); }
//     };
//
// Values are always bound parameters; the statement text never changes.
#include <memory>
#include <utility>

#include "db/Query.h"
#include "db/QorSdkDatabase.h"

namespace qorsdk {

class TableQueries {
public:
    explicit TableQueries(QorSdkDatabase& database) : database_(database), driver_(database.sharedDriver()) {}

    /// Runs `body` as one transaction of the database (nested ones join it).
    template <class F>
    decltype(auto) transaction(F&& body) const {
        return driver_->transaction(std::forward<F>(body));
    }

protected:
    template <class T, class M, class... A>
    Query<T> query(const Statement& statement, M&& mapper, A&&... values) const {
        return Query<T>(driver_, statement, typename Query<T>::Mapper(std::forward<M>(mapper)),
                        std::forward<A>(values)...);
    }

    template <class... A>
    void execute(const Statement& statement, const A&... values) const {
        driver_->execute(statement, values...);
    }

    QorSdkDatabase& database() const noexcept { return database_; }
    SqlDriver& driver() const noexcept { return *driver_; }

private:
    QorSdkDatabase& database_;
    std::shared_ptr<SqlDriver> driver_;
};

}  // namespace qorsdk
