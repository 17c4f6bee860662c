#pragma once
// Queries of the permission table ProfilePermissionsLocal. The table has no key: the writer
// keeps one row by deleting before it inserts, inside one transaction.
#include <tuple>

#include "db/Query.h"
#include "db/RowRecord.h"
#include "db/Statement.h"
#include "db/TableQueries.h"
#include "db/user/ProfilePermissionsLocal.h"

namespace qorsdk {

class ProfilePermissionsQueries : public TableQueries {
public:
    static constexpr Statement kGetPermissions{
        "SELECT " QORSDK_PROFILE_PERMISSIONS_COLUMNS(QORSDK_SQL_NAME, QORSDK_SQL_NAME_SEPARATOR)
        " FROM ProfilePermissionsLocal",
        "ProfilePermissionsLocal"};
    static constexpr Statement kInsertPermissions{
        "INSERT OR REPLACE INTO ProfilePermissionsLocal("
        QORSDK_PROFILE_PERMISSIONS_COLUMNS(QORSDK_SQL_NAME, QORSDK_SQL_NAME_SEPARATOR) ") VALUES ("
        QORSDK_PROFILE_PERMISSIONS_COLUMNS(QORSDK_SQL_PLACEHOLDER, QORSDK_SQL_NAME_SEPARATOR) ")",
        "ProfilePermissionsLocal"};
    static constexpr Statement kDeletePermissions{"DELETE FROM ProfilePermissionsLocal", "ProfilePermissionsLocal"};

    using TableQueries::TableQueries;

    Query<ProfilePermissionsLocal> getPermissions() const;
    /// The rows through `mapper`, which takes the twenty flags in column order.
    template <class F>
    Query<ColumnsResult<F, ProfilePermissionsLocal>> getPermissions(F mapper) const {
        return query<ColumnsResult<F, ProfilePermissionsLocal>>(kGetPermissions,
                                                                [mapper = std::move(mapper)](const Row& row) {
                                                                    const ProfilePermissionsLocal record = readRow(row);
                                                                    return std::apply(mapper, record.columns());
                                                                });
    }
    void insertPermissions(const ProfilePermissionsLocal& row) const;
    void deletePermissions() const;

    static ProfilePermissionsLocal readRow(const Row& row);
};

}  // namespace qorsdk
