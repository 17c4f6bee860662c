#pragma once
// Queries of the account table AccountLocal. The writer keeps one row: it deletes before it
// inserts, inside one transaction.
#include <tuple>

#include "db/Query.h"
#include "db/RowRecord.h"
#include "db/Statement.h"
#include "db/TableQueries.h"
#include "db/user/AccountLocal.h"

namespace qorsdk {

class AccountQueries : public TableQueries {
public:
    static constexpr Statement kGetAccount{"SELECT id, isUniversalUser FROM AccountLocal", "AccountLocal"};
    static constexpr Statement kInsertAccount{"INSERT OR REPLACE INTO AccountLocal(id, isUniversalUser) VALUES (?, ?)",
                                              "AccountLocal"};
    static constexpr Statement kDeleteAll{"DELETE FROM AccountLocal", "AccountLocal"};

    using TableQueries::TableQueries;

    Query<AccountLocal> getAccount() const;
    /// The rows through `mapper`, which takes `id` and `isUniversalUser`.
    template <class F>
    Query<ColumnsResult<F, AccountLocal>> getAccount(F mapper) const {
        return query<ColumnsResult<F, AccountLocal>>(kGetAccount, [mapper = std::move(mapper)](const Row& row) {
            const AccountLocal record = readRow(row);
            return std::apply(mapper, record.columns());
        });
    }
    void insertAccount(const AccountLocal& row) const;
    void deleteAll() const;

    static AccountLocal readRow(const Row& row);
};

}  // namespace qorsdk
