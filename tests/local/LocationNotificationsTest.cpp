// Saved location notifications: one row per location, streams per user.
#include "LocalTestSupport.h"
#include "data/core/local/notifications/NotificationSettingsLocalDataSourceImpl.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace location_notifications_test {

using namespace qorsdk;
using qorsdk::test::Emissions;
using qorsdk::test::runTask;

namespace {

using Rows = std::vector<LocationNotificationLocal>;

// Gives each test an empty database of its own with the source on top. The queries are kept as a
// member so that the last test can read rows directly.
class LocationNotifications : public test::LocalDatabaseTest {
protected:
    LocationNotificationQueries& queries = db->queries<LocationNotificationQueries>();
    NotificationSettingsLocalDataSourceImpl source{queries};

    void insert(LocationNotificationLocal row) { runTask(source.insertLocationNotification(std::move(row))); }
};

}  // namespace

TEST_F(LocationNotifications, TheKeyIsTheLocationSoAnotherUsersSaveReplacesTheRow) {
    // Both streams are opened before the first save, so each insert below adds one value to both,
    // whichever user it belongs to. That makes the counts predictable: 1 at the start, then 2, 3
    // and 4.
    Emissions<Rows> user1(source.subscribeLocationNotifications(1));
    Emissions<Rows> user2(source.subscribeLocationNotifications(2));
    EXPECT_EQ(user1.awaitCount(1), std::vector<Rows>{Rows{}}) << "no rows: one empty list at once";
    user2.awaitCount(1);

    const LocationNotificationLocal first{100, 1, "Store 100", true, false, false};
    insert(first);
    EXPECT_EQ(user1.awaitCount(2).back(), Rows{first});

    const LocationNotificationLocal again{100, 1, "Store 100 renamed", false, true, true};
    insert(again);
    EXPECT_EQ(user1.awaitCount(3).back(), Rows{again}) << "the same location twice leaves the second values";

    // Same location 100, other user. The row is replaced and not added, so user 1 loses it.
    const LocationNotificationLocal other{100, 2, "Store 100", true, true, false};
    insert(other);
    EXPECT_EQ(user1.awaitCount(4).back(), Rows{}) << "user 2's save took the row of location 100";
    // User 2's fourth value is the first with a row in it; the three before were empty lists, two
    // of them caused by user 1's saves.
    EXPECT_EQ(user2.awaitCount(4).back(), Rows{other});
}

TEST_F(LocationNotifications, DeleteNeedsTheOwnerButEveryWriteTellsEveryStream) {
    const LocationNotificationLocal row{7, 1, "Store 7", true, true, true};
    // Saved before anyone watches, so user 1's first value already holds the row and user 3's is
    // empty.
    insert(row);
    Emissions<Rows> user1(source.subscribeLocationNotifications(1));
    Emissions<Rows> user3(source.subscribeLocationNotifications(3));
    user1.awaitCount(1);
    user3.awaitCount(1);

    // The user comes first here and the location second, the reverse of the record's fields. User
    // 3 does not own location 7, so the row stays, yet both streams emit again.
    runTask(source.deleteLocationNotification(3, 7));
    EXPECT_EQ(user1.awaitCount(2).back(), Rows{row}) << "another user's delete removes nothing";
    EXPECT_EQ(user3.awaitCount(2).back(), Rows{});

    runTask(source.deleteLocationNotification(1, 7));
    EXPECT_EQ(user1.awaitCount(3).back(), Rows{});
}

TEST_F(LocationNotifications, AFlagReadsTrueOnlyWhenItIsOne) {
    insert({5, 1, "Store 5", true, true, true});
    // The two flags get 2 and -1, values a boolean save cannot produce. Both must read as false,
    // while the third flag, left at its stored 1, still reads as true.
    static constexpr Statement kOddFlags{
        "UPDATE LocationNotificationLocal SET isCheckInPushEnabled = 2, isCheckOutPushEnabled = -1",
        "LocationNotificationLocal"};
    db->driver().execute(kOddFlags);
    const auto rows = queries.getAllNotifications(1).executeAsList();
    EXPECT_EQ(rows, (Rows{{5, 1, "Store 5", false, false, true}}));
    // The overload with a mapper hands over the columns one by one, location id first; the generic
    // lambda takes that one and ignores the rest.
    EXPECT_EQ(queries.getAllNotifications(1, [](std::int32_t id, auto&&...) { return id; }).executeAsList(),
              std::vector<std::int32_t>{5});
}

}  // namespace location_notifications_test
