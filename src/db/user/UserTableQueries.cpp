// Queries of the profile, account, feature-switch and permission tables.
#include "db/user/AccountQueries.h"
#include "db/user/ProfileFeaturesQueries.h"
#include "db/user/ProfilePermissionsQueries.h"
#include "db/user/ProfileQueries.h"

namespace qorsdk {

// Profile -------------------------------------------------------------------------------

ProfileQueries::ProfileQueries(QorSdkDatabase& database) : ProfileQueries(database, ProfileLocal::Adapter::standard()) {}

// The adapters are kept for the life of this object and used by both reads and writes. Both
// pointers must be set, since readRow and insertUser dereference them without a check.
ProfileQueries::ProfileQueries(QorSdkDatabase& database, ProfileLocal::Adapter adapter)
    : TableQueries(database), adapter_(std::move(adapter)) {}

ProfileLocal ProfileQueries::readRow(const Row& row, const ProfileLocal::Adapter& adapter) {
    // Reads follow the column order of kGetUser. Each one is a statement of its own, which fixes
    // the order in which the cursor advances.
    RowCursor c(row);
    ProfileLocal r;
    r.id = c.int32();
    // Roles and dashboards are each stored in one text column, so the adapter that encoded the
    // value in insertUser must also be able to decode it here.
    r.roles = adapter.rolesAdapter->decode(c.text());
    r.dashboards = adapter.dashboardsAdapter->decode(c.text());
    r.isDashboard = c.flag();
    r.isUniversalUser = c.flag();
    r.proposalLimit = c.float32();
    r.proposalCurrencyId = c.int32();
    r.isAccountPayableManager = c.flag();
    r.isMlpUser = c.flag();
    r.eulaSigned = c.flag();
    r.subscriberId = c.int32();
    r.defaultQoUserSetupId = c.int32();
    r.isMliUser = c.flag();
    r.isInvoicesTaxValidation = c.flag();
    return r;
}

Query<ProfileLocal> ProfileQueries::getUser() const {
    // The lambda captures a copy of the adapter pair, so the shared pointers keep the adapters
    // alive even if this ProfileQueries is gone when a row is mapped.
    return query<ProfileLocal>(kGetUser, [adapter = adapter_](const Row& row) { return readRow(row, adapter); });
}

Query<std::int32_t> ProfileQueries::getUserId() const {
    // Selects just one column and reads it at index 0, which avoids decoding roles and dashboards.
    return query<std::int32_t>(kGetUserId, [](const Row& row) { return row.int32(0); });
}

Query<std::int32_t> ProfileQueries::getSubscriberId() const {
    // The index counts within this select: subscriberId is column 0 here, although it is the
    // eleventh column of kGetUser.
    return query<std::int32_t>(kGetSubscriberId, [](const Row& row) { return row.int32(0); });
}

void ProfileQueries::insertUser(const ProfileLocal& r) const {
    // The two vectors are encoded to their column form before binding; the fourteen values follow
    // the column list of kInsertUser.
    execute(kInsertUser, r.id, adapter_.rolesAdapter->encode(r.roles), adapter_.dashboardsAdapter->encode(r.dashboards),
            r.isDashboard, r.isUniversalUser, r.proposalLimit, r.proposalCurrencyId, r.isAccountPayableManager,
            r.isMlpUser, r.eulaSigned, r.subscriberId, r.defaultQoUserSetupId, r.isMliUser, r.isInvoicesTaxValidation);
}

void ProfileQueries::updateInvoicesSettings(bool isMliUser, bool isInvoicesTaxValidation) const {
    // The first placeholder is isMliUser. Both values are bool, so swapped arguments would
    // compile. With no profile row stored, the update changes nothing.
    execute(kUpdateInvoicesSettings, isMliUser, isInvoicesTaxValidation);
}

void ProfileQueries::deleteUser() const { execute(kDeleteUser); }

// Account -------------------------------------------------------------------------------

AccountLocal AccountQueries::readRow(const Row& row) {
    RowCursor c(row);
    AccountLocal r;
    r.id = c.int32();
    r.isUniversalUser = c.flag();
    return r;
}

Query<AccountLocal> AccountQueries::getAccount() const { return query<AccountLocal>(kGetAccount, &readRow); }

void AccountQueries::insertAccount(const AccountLocal& r) const { execute(kInsertAccount, r.id, r.isUniversalUser); }

void AccountQueries::deleteAll() const { execute(kDeleteAll); }

// Feature switches ----------------------------------------------------------------------

#define QORSDK_READ_FLAG(column, ...) r.column = c.flag();
// The variadic tail lets the same macro serve the feature list, with one argument per entry, and
// the permission list, with two.
#define QORSDK_ROW_VALUE(column, ...) r.column

ProfileFeaturesLocal ProfileFeaturesQueries::readRow(const Row& row) {
    RowCursor c(row);
    ProfileFeaturesLocal r;
    // Expands to sixty assignments in the order in which kGetFeatures names its columns.
    QORSDK_PROFILE_FEATURES_COLUMNS(QORSDK_READ_FLAG, QORSDK_SQL_NOTHING)
    return r;
}

Query<ProfileFeaturesLocal> ProfileFeaturesQueries::getFeatures() const {
    return query<ProfileFeaturesLocal>(kGetFeatures, &readRow);
}

void ProfileFeaturesQueries::insertFeatures(const ProfileFeaturesLocal& r) const {
    // Names, placeholders and values all come from the same list, so their counts match after an
    // entry is added.
    execute(kInsertFeatures, QORSDK_PROFILE_FEATURES_COLUMNS(QORSDK_ROW_VALUE, QORSDK_SQL_COMMA));
}

// Must run before insertFeatures: without a key, OR REPLACE finds no conflict and would add a
// second row.
void ProfileFeaturesQueries::deleteFeatures() const { execute(kDeleteFeatures); }

// Permissions ---------------------------------------------------------------------------

ProfilePermissionsLocal ProfilePermissionsQueries::readRow(const Row& row) {
    RowCursor c(row);
    ProfilePermissionsLocal r;
    // Only the column name of each entry is used, so isInvoiceProcess is filled here, not
    // isInvoicesProcess.
    QORSDK_PROFILE_PERMISSIONS_COLUMNS(QORSDK_READ_FLAG, QORSDK_SQL_NOTHING)
    return r;
}

Query<ProfilePermissionsLocal> ProfilePermissionsQueries::getPermissions() const {
    return query<ProfilePermissionsLocal>(kGetPermissions, &readRow);
}

void ProfilePermissionsQueries::insertPermissions(const ProfilePermissionsLocal& r) const {
    execute(kInsertPermissions, QORSDK_PROFILE_PERMISSIONS_COLUMNS(QORSDK_ROW_VALUE, QORSDK_SQL_COMMA));
}

// As with the feature switches, this comes before an insert, so that the table holds one row.
void ProfilePermissionsQueries::deletePermissions() const { execute(kDeletePermissions); }

#undef QORSDK_READ_FLAG
#undef QORSDK_ROW_VALUE

}  // namespace qorsdk
