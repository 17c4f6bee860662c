#pragma once
// The tables that hold an account's data: the user's profile, account, permissions, feature
// switches and dashboard settings, the subsidiaries, and the subscriber's reference lists
// (invoice filters, providers, store locations, priorities, trades, weather types).
#include "db/QorSdkDatabase.h"

namespace qorsdk {

/// Empties every table of the account in one transaction: a crash leaves all of them full or
/// all of them empty.
void wipeAccountTables(QorSdkDatabase& database);

/// Empties the subscriber's reference tables (invoice filters, providers, store locations,
/// priorities, trades, weather types) in one transaction.
void wipeSubscriberTables(QorSdkDatabase& database);

}  // namespace qorsdk
