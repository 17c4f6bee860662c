#pragma once
// The notification sources and repository over the library's HTTP stack and a loopback
// server (a signed-in session whose base addresses all point at the server), and a real
// database file.
#include <memory>
#include <string>

#include "HttpStack.h"
#include "TemporaryDirectory.h"
#include "data/core/remote/notifications/NotificationDataSourcesImpl.h"
#include "data/repositories/notifications/NotificationSettingsRepositoryImpl.h"
#include "db/QorSdkDatabase.h"

namespace qorsdk::test {

struct NotificationsHttp {
    explicit NotificationsHttp(bool enableLogging = false);

    LoopbackServer& server() { return stack.server; }
    std::shared_ptr<NotificationEmailDataSourceImpl> makeEmail() const;
    std::shared_ptr<NotificationPushDataSourceImpl> makePush() const;
    /// The repository over both sources and the saved-notification table of `db`.
    std::shared_ptr<NotificationSettingsRepositoryImpl> makeRepository(QorSdkDatabase& db) const;

    HttpStack stack;
};

/// A real database file in a temporary folder.
struct NotificationsDatabase {
    TemporaryDirectory dir;
    std::shared_ptr<QorSdkDatabase> db = QorSdkDatabase::inDirectory(dir.path());
};

}  // namespace qorsdk::test
