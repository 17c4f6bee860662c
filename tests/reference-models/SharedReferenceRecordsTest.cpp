// Equality and text form of the shared reference records.
#include <gtest/gtest.h>

#include "data/model/asset/AssetsData.h"
#include "data/model/createworkorder/ApprovalCodesData.h"
#include "data/model/locations/LocationsPageData.h"
#include "data/model/notifications/NotificationsUnsubscribePushDataParams.h"
#include "qorsdk/api/provider/ProviderData.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace shared_reference_records_test {

using namespace qorsdk;

TEST(SharedReferenceRecords, LocationsCompareDistanceAndCoordinatesExactly) {
    using Location = LocationsPageData::LocationData;
    // A default location has no distance at all, which equality must keep apart from a distance
    // that happens to be zero.
    Location withoutDistance;
    Location atZero;
    atZero.distance = 0.0;
    EXPECT_NE(withoutDistance, atZero) << "no distance is not a distance of 0";

    Location south = atZero;
    south.latitude = -0.0;
    // Plain floating-point comparison calls 0.0 and -0.0 equal, so equality of this record cannot
    // rest on == for its coordinates.
    EXPECT_NE(south, atZero) << "0.0 and -0.0 differ by bit pattern";
    EXPECT_EQ(south, south);

    Location noted = atZero;
    noted.notes = {{1, 2, "Gate code", "Access"}};
    EXPECT_NE(noted, atZero);
    // The two pages are built separately, so they are equal only if the location list and its
    // nested notes are compared by value.
    EXPECT_EQ(LocationsPageData({{noted}, 1, 3}), LocationsPageData({{noted}, 1, 3}));
}

TEST(SharedReferenceRecords, TextFormsNameNestedRecordsByTheirOwnName) {
    // 4.5 has an exact binary form, so the float prints without stray digits.
    const provider::ProviderData provider{7,    "Springfield", "p@x.io", "Fixers", "555", {4.5f, "2024-01-02", 12},
                                          "IL", "62701"};
    EXPECT_EQ(provider.toString(),
              "ProviderData(id=7, city=Springfield, email=p@x.io, name=Fixers, phone=555, "
              "reviewsInfo=ReviewsInfo(averageRating=4.5, recentReviewDate=2024-01-02, reviewsNumber=12), "
              "state=IL, zip=62701)");

    // The unset notification id has to appear as null and not be dropped from the text.
    const NotificationsUnsubscribePushDataParams params{3, "token", "ios", "checkIn", "app", std::nullopt};
    EXPECT_EQ(params.toString(),
              "NotificationsUnsubscribePushDataParams(locationId=3, deviceToken=token, deviceType=ios, "
              "notificationType=checkIn, application=app, notificationId=null)");

    const ApprovalCodesData codes{{{.id = 1, .code = "GL", .options = {{5, 1, "A"}}, .valueFormat = 1}}, 0, "ok"};
    EXPECT_EQ(codes.approvalCodes.front().options.front().toString(),
              "Option(id=5, additionalApprovalCodeId=1, optionValue=A)");
    // The first 18 characters are exactly "Asset(id=9, tagId=": the record's name, the id and the
    // start of the next member. Whatever follows is left open.
    EXPECT_EQ(AssetsData({1, {{.id = 9, .assetValidated = true}}}).assets.front().toString().substr(0, 18),
              "Asset(id=9, tagId=");
}

}  // namespace shared_reference_records_test
