#pragma once
// Queries of the profile table ProfileLocal. The writer keeps one row: it deletes before it
// inserts, inside one transaction.
#include <cstdint>
#include <tuple>

#include "db/Query.h"
#include "db/RowRecord.h"
#include "db/Statement.h"
#include "db/TableQueries.h"
#include "db/user/ProfileLocal.h"

namespace qorsdk {

class ProfileQueries : public TableQueries {
public:
    static constexpr Statement kGetUser{
        "SELECT id, roles, dashboards, isDashboard, isUniversalUser, proposalLimit, proposalCurrencyId,"
        " isAccountPayableManager, isMlpUser, eulaSigned, subscriberId, defaultQoUserSetupId, isMliUser,"
        " isInvoicesTaxValidation FROM ProfileLocal",
        "ProfileLocal"};
    static constexpr Statement kGetUserId{"SELECT id FROM ProfileLocal", "ProfileLocal"};
    static constexpr Statement kGetSubscriberId{"SELECT subscriberId FROM ProfileLocal", "ProfileLocal"};
    static constexpr Statement kInsertUser{
        "INSERT OR REPLACE INTO ProfileLocal(id, roles, dashboards, isDashboard, isUniversalUser, proposalLimit,"
        " proposalCurrencyId, isAccountPayableManager, isMlpUser, eulaSigned, subscriberId, defaultQoUserSetupId,"
        " isMliUser, isInvoicesTaxValidation) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        "ProfileLocal"};
    /// Changes every row: there is no WHERE clause.
    static constexpr Statement kUpdateInvoicesSettings{
        "UPDATE ProfileLocal\nSET isMliUser = ?,\n    isInvoicesTaxValidation = ?", "ProfileLocal"};
    static constexpr Statement kDeleteUser{"DELETE FROM ProfileLocal", "ProfileLocal"};

    /// With the library's own column adapters.
    explicit ProfileQueries(QorSdkDatabase& database);
    ProfileQueries(QorSdkDatabase& database, ProfileLocal::Adapter adapter);

    Query<ProfileLocal> getUser() const;
    /// The rows through `mapper`, which takes the fourteen column values in column order.
    template <class F>
    Query<ColumnsResult<F, ProfileLocal>> getUser(F mapper) const {
        return query<ColumnsResult<F, ProfileLocal>>(
            kGetUser, [adapter = adapter_, mapper = std::move(mapper)](const Row& row) {
                const ProfileLocal record = readRow(row, adapter);
                return std::apply(mapper, record.columns());
            });
    }
    Query<std::int32_t> getUserId() const;
    Query<std::int32_t> getSubscriberId() const;

    void insertUser(const ProfileLocal& row) const;
    void updateInvoicesSettings(bool isMliUser, bool isInvoicesTaxValidation) const;
    void deleteUser() const;

    /// Reads one row of `kGetUser`; `roles` and `dashboards` are decoded by `adapter`.
    static ProfileLocal readRow(const Row& row, const ProfileLocal::Adapter& adapter);

private:
    ProfileLocal::Adapter adapter_;
};

}  // namespace qorsdk
