// Equality, hash and text form of the public work-order and location models and of the
// work-order data records.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "Printing.h"
#include "data/model/workorder/WorkOrderData.h"
#include "qorsdk/api/locations/DistrictsPage.h"
#include "qorsdk/api/locations/LocationsPage.h"
#include "qorsdk/api/workorder/SdkWorkOrder.h"
#include "qorsdk/api/workorder/SdkWorkOrderShort.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace work_order_models_test {

using namespace qorsdk;

namespace {

// The amounts 250.0 and 12.5 are exact in binary floating point, so their text form has no
// rounding digits. Fields that are not named here keep their defaults, and the text checks rely on
// that: feedback, validationStatus and the location's distance print as null, and the provider's
// review block prints zeros.
SdkWorkOrder invoicedWorkOrder() {
    return SdkWorkOrder{
        .id = 7,
        .location = {.id = 31, .storeId = "S-031", .name = "Main St", .notes = {{1, 2, "Back door", "Access"}}},
        .category = {4, "Plumbing"},
        .nte = {.currency = {1, "USD"}, .nteValue = 250.0f, .price = 12.5f},
        .status = {.extended = "Paid", .id = 9, .primary = "INVOICED"},
        .subscriberPriority = {2, "P2"},
        .trade = {.id = 3, .primaryTrade = "Facilities", .trade = "Plumbing"},
        .weatherEvent = {0, ""},
        .assetCount = 1,
        .assets = {{.id = 55, .serial = "SN-1"}},
        .lastNote = SdkWorkOrder::LastNote{101, "Done", "2024-03-01"},
        .isInvoiced = true,
    };
}

}  // namespace

// The list of names is the expected order of the text form. When a field is added, moved or
// renamed in the model, this list, the count and the checks of the text's start and end have to
// follow.
TEST(SdkWorkOrderModel, TextFormListsTheFortyFieldsInOrder) {
    const std::vector<std::string> fields = {
        "id", "location", "assignee", "callDate", "caller", "category", "completeDate", "contractId",
        "createUserId", "createUserIdentity", "locationId", "nte", "problem", "projectId", "workOrderProvider",
        "providerPriorityName", "purchaseOrderNumber", "reassignDate", "recordId", "scheduleDate", "status",
        "subscriberId", "subscriberPriority", "trade", "updateDate", "updateUserId", "updateUserIdentity",
        "userIdentity", "weatherEvent", "workOrderNumber", "assetCount", "assets", "lastNote", "validationStatus",
        "workOrderActivities", "resolution", "expirationDate", "approvalCode", "feedback", "isInvoiced"};
    const std::string text = invoicedWorkOrder().toString();

    // Every field appears as "name=" in table order, each after the previous one.
    std::size_t at = 0;
    // Each search begins behind the previous match, so a field printed too early is not found and
    // the test fails at its name.
    for (const std::string& field : fields) {
        // The leading "(" or ", " ties the token to the start of a name. Without it, "id=" could
        // match inside a longer name, and "trade=" needs the same care beside "primaryTrade=".
        const std::string token = (field == "id" ? "(" : ", ") + field + "=";
        const std::size_t found = text.find(token, at);
        // This has to stop the test: after a failed search, found is npos, and adding the token's
        // size would wrap round to a small offset, so later searches would start from the wrong
        // place.
        ASSERT_NE(found, std::string::npos) << field << " after offset " << at << " in " << text;
        at = found + token.size();
    }
    // The ordered search would overlook an extra field between two known ones. Comparing the
    // table's size with the 40 names closes that gap.
    EXPECT_EQ(SdkWorkOrder::jsonRecord().fields().size(), 40u);
    // Nested types print their short name, Location and not LocationsPage::Location, and an unset
    // number such as subscriberId prints as 0.
    EXPECT_TRUE(text.starts_with("SdkWorkOrder(id=7, location=Location(id=31, subscriberId=0, storeId=S-031, "))
        << text;
    EXPECT_TRUE(text.ends_with(", feedback=null, isInvoiced=true)")) << text;

    // The blocks and pairs print their own forms.
    for (const char* part : {"notes=[Notes(id=1, headerId=2, value=Back door, header=Access)], distance=null)",
                             ", category=(4, Plumbing), ",
                             ", nte=Nte(currency=(1, USD), nteValue=250.0, price=12.5, tax=null, tax2=null, "
                             "tax2Type=), ",
                             ", problem=Problem(code=, description=, source=), ",
                             ", reviewsInfo=ReviewsInfo(averageRating=0.0, recentReviewDate=, reviewsNumber=0), ",
                             ", status=Status(extended=Paid, id=9, primary=INVOICED), ",
                             ", trade=Trade(id=3, primaryTrade=Facilities, trade=Plumbing), ",
                             ", weatherEvent=(0, ), ",
                             ", lastNote=LastNote(id=101, text=Done, date=2024-03-01), ",
                             ", validationStatus=null, workOrderActivities=[], "})
        EXPECT_NE(text.find(part), std::string::npos) << part << "\n in " << text;
}

TEST(WorkOrderModels, EqualityAndHashFollowEveryField) {
    // Each row builds its two values and compares them with the record's own equality.
    struct Row {
        const char* label;
        // The outcome the row asks for; equalValues below is the one that was measured.
        bool equal;
        bool equalValues;
        std::int32_t hashA, hashB;
    };
    std::vector<Row> rows;
    // The rows compare different types, so the generic lambda reduces each pair to a flag and two
    // hashes while the arguments are still alive. Comparing in both directions means that an
    // equality holding one way round does not count as equal.
    auto add = [&rows](const char* label, bool equal, const auto& a, const auto& b) {
        rows.push_back({label, equal, a == b && b == a, hashOf(a), hashOf(b)});
    };

    using ReviewsInfo = WorkOrderProvider::ReviewsInfo;
    // The built-in == treats 0.0f and -0.0f as equal; the records must tell them apart.
    add("ratings 0.0 and -0.0", false, ReviewsInfo{0.0f, "", 0}, ReviewsInfo{-0.0f, "", 0});
    add("the same rating", true, ReviewsInfo{4.5f, "2024-01-01", 3}, ReviewsInfo{4.5f, "2024-01-01", 3});

    WorkOrderData withoutPrice{.id = 1, .nte = {.currencyId = 2, .nteValue = 100.0f}};
    // The copy is taken before the price is set, which makes the price the sole difference between
    // the two.
    WorkOrderData withPrice = withoutPrice;
    withPrice.nte.price = 0.0f;
    add("work orders differing only in nte.price absent and present", false, withoutPrice, withPrice);
    // A separate copy is compared, so the result comes from the field values and not from both
    // sides being one object.
    add("copies of one work order", true, withPrice, WorkOrderData(withPrice));

    using Location = LocationsPage::Location;
    add("distance null and 0", false, Location{.id = 1}, Location{.id = 1, .distance = 0.0});
    add("latitudes 0.0 and -0.0", false, Location{.id = 1, .latitude = 0.0}, Location{.id = 1, .latitude = -0.0});
    // Notes are a list, so their order counts, unlike the districts in the last test of this file.
    add("notes in another order", false,
        Location{.id = 1, .notes = {{1, 0, "a", ""}, {2, 0, "b", ""}}},
        Location{.id = 1, .notes = {{2, 0, "b", ""}, {1, 0, "a", ""}}});

    // The two NaNs differ in their bits, and the built-in == says that a NaN does not even equal
    // itself. The records treat them as the same value, so their hashes must agree too.
    const float nan1 = std::numeric_limits<float>::quiet_NaN();
    const float nan2 = -std::numeric_limits<float>::signaling_NaN();
    add("every NaN price is one value", true, SdkWorkOrder::Nte{.price = nan1}, SdkWorkOrder::Nte{.price = nan2});
    add("pairs by both members", false, SdkWorkOrderShort{.trade = {1, "HVAC"}},
        SdkWorkOrderShort{.trade = {1, "hvac"}});
    add("absent and default feedback", false, SdkWorkOrderShort{}, SdkWorkOrderShort{.feedback = Feedback{}});

    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(row.equalValues, row.equal);
        // Unequal values may share a hash, so hashes are compared for equal rows alone. An absent
        // price hashes as 0, for instance, and the bit pattern of 0.0f is also 0.
        if (row.equal) {
            EXPECT_EQ(row.hashA, row.hashB);
        }
    }
}

// These numbers fix the hash exactly, so a change in field order, starting value or float handling
// fails here even where equal values still hash alike.
TEST(WorkOrderModels, HashFoldsFieldsThirtyOneFold) {
    // Worked out by hand: a pair hashes as 31 * first + second, a text over its UTF-16 units,
    // an absent value as 0, a NaN as the canonical pattern 0x7fc00000.
    const std::int32_t hashUsd = ('U' * 31 + 'S') * 31 + 'D';
    const SdkWorkOrder::Nte nte{.currency = {1, "USD"},
                                .nteValue = 1.0f,
                                .price = std::numeric_limits<float>::quiet_NaN()};
    // The text hash is (85 * 31 + 83) * 31 + 68 = 84326. The inner step adds the pair's first
    // member, 31 * 1 + 84326 = 84357, and the outer step starts the record's own fold from 0.
    std::int32_t expected = hashStep(0, hashStep(1, hashUsd));
    // A float is hashed by its bit pattern; 0x3f800000 is 1.0f.
    expected = hashStep(expected, 0x3f800000);
    expected = hashStep(expected, 0x7fc00000);
    // The last three steps stand for the absent tax and tax2 and the empty tax2Type. They add 0,
    // but each still multiplies the running hash by 31, so none may be left out.
    expected = hashStep(expected, 0);
    expected = hashStep(expected, 0);
    expected = hashStep(expected, 0);
    EXPECT_EQ(nte.hashCode(), expected);
}

TEST(DistrictsPageModel, DistrictsKeepTheirFirstOccurrenceOnce) {
    // The same name at positions 2, 4 and 5 stays once, in second place.
    const DistrictsPage page{.districts = LinkedSet<std::string>({"North", "East", "South", "East", "East"}),
                             .page = 1,
                             .hasNext = true};
    // values() gives the names in the order in which they were first inserted, and the text form
    // below prints them in that same order.
    EXPECT_EQ(page.districts.values(), (std::vector<std::string>{"North", "East", "South"}));
    EXPECT_EQ(page.toString(), "DistrictsPage(districts=[North, East, South], page=1, hasNext=true)");

    // A set: the same names in another order are equal and hash alike.
    const DistrictsPage reordered{.districts = {"South", "North", "East"}, .page = 1, .hasNext = true};
    // Order matters for printing but not for equality, so the set's hash must not depend on order
    // either.
    EXPECT_EQ(page, reordered);
    EXPECT_EQ(page.hashCode(), reordered.hashCode());
    // Being a subset is not enough: without "South" the page is a different one.
    EXPECT_NE(page, (DistrictsPage{.districts = {"North", "East"}, .page = 1, .hasNext = true}));
}

}  // namespace work_order_models_test
