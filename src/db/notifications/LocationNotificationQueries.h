#pragma once
// Statements of the table LocationNotificationLocal.
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

#include "db/TableQueries.h"
#include "db/notifications/LocationNotificationLocal.h"

namespace qorsdk {

class LocationNotificationQueries : public TableQueries {
public:
    static constexpr Statement kDelete{"DELETE FROM LocationNotificationLocal WHERE userId == ? AND locationId == ?",
                                       "LocationNotificationLocal"};
    static constexpr Statement kGetAllNotifications{
        "SELECT locationId, userId, locationName, isCheckInPushEnabled, isCheckOutPushEnabled, isForCompletedOnly"
        " FROM LocationNotificationLocal WHERE userId == ?",
        "LocationNotificationLocal"};
    static constexpr Statement kInsert{
        "INSERT OR REPLACE INTO LocationNotificationLocal(locationId, userId, locationName, isCheckInPushEnabled,"
        " isCheckOutPushEnabled, isForCompletedOnly) VALUES (?, ?, ?, ?, ?, ?)",
        "LocationNotificationLocal"};

    using TableQueries::TableQueries;

    /// Deletes the row of `locationId` when it belongs to `userId`. (`delete` is a keyword.)
    void delete_(std::int32_t userId, std::int32_t locationId) const { execute(kDelete, userId, locationId); }

    /// The rows of `userId`, in the table's order.
    Query<LocationNotificationLocal> getAllNotifications(std::int32_t userId) const {
        return getAllNotifications(userId,
                                   [](auto... values) { return LocationNotificationLocal{std::move(values)...}; });
    }
    /// The rows of `userId` through `mapper`, which takes the six columns in order.
    template <class M,
              class R = std::invoke_result_t<const M&, std::int32_t, std::int32_t, std::string, bool, bool, bool>>
    Query<R> getAllNotifications(std::int32_t userId, M mapper) const {
        return query<R>(
            kGetAllNotifications,
            [mapper](const Row& row) {
                return row.apply<std::int32_t, std::int32_t, std::string, bool, bool, bool>(mapper);
            },
            userId);
    }

    /// Stores `row`, replacing the row of its location.
    void insert(const LocationNotificationLocal& row) const {
        execute(kInsert, row.locationId, row.userId, row.locationName, row.isCheckInPushEnabled,
                row.isCheckOutPushEnabled, row.isForCompletedOnly);
    }
};

}  // namespace qorsdk
