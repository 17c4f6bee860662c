#pragma once
// Queries of the feature-switch table ProfileFeaturesLocal. The table has no key: the writer
// keeps one row by deleting before it inserts, inside one transaction.
#include <tuple>

#include "db/Query.h"
#include "db/RowRecord.h"
#include "db/Statement.h"
#include "db/TableQueries.h"
#include "db/user/ProfileFeaturesLocal.h"

namespace qorsdk {

class ProfileFeaturesQueries : public TableQueries {
public:
    static constexpr Statement kGetFeatures{
        "SELECT " QORSDK_PROFILE_FEATURES_COLUMNS(QORSDK_SQL_NAME, QORSDK_SQL_NAME_SEPARATOR) " FROM ProfileFeaturesLocal",
        "ProfileFeaturesLocal"};
    static constexpr Statement kInsertFeatures{
        "INSERT OR REPLACE INTO ProfileFeaturesLocal("
        QORSDK_PROFILE_FEATURES_COLUMNS(QORSDK_SQL_NAME, QORSDK_SQL_NAME_SEPARATOR) ") VALUES ("
        QORSDK_PROFILE_FEATURES_COLUMNS(QORSDK_SQL_PLACEHOLDER, QORSDK_SQL_NAME_SEPARATOR) ")",
        "ProfileFeaturesLocal"};
    static constexpr Statement kDeleteFeatures{"DELETE FROM ProfileFeaturesLocal", "ProfileFeaturesLocal"};

    using TableQueries::TableQueries;

    Query<ProfileFeaturesLocal> getFeatures() const;
    /// The rows through `mapper`, which takes the sixty flags in column order.
    template <class F>
    Query<ColumnsResult<F, ProfileFeaturesLocal>> getFeatures(F mapper) const {
        return query<ColumnsResult<F, ProfileFeaturesLocal>>(kGetFeatures, [mapper = std::move(mapper)](const Row& row) {
            const ProfileFeaturesLocal record = readRow(row);
            return std::apply(mapper, record.columns());
        });
    }
    void insertFeatures(const ProfileFeaturesLocal& row) const;
    void deleteFeatures() const;

    static ProfileFeaturesLocal readRow(const Row& row);
};

}  // namespace qorsdk
