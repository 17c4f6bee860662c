// The locations of listed work orders: the request body and the answer.
#include <string>
#include <vector>

#include "data/core/remote/models/reference/WorkOrderLocationsRemote.h"
#include "workorder-models/ReadCases.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace work_order_locations_remote_test {

using namespace qorsdk;
using namespace qorsdk::remote;
using namespace qorsdk::test;

namespace {

// Pins how the locations answer and the request body that asks for it map between JSON text and
// records. Answer cases go through checkReads, which decodes the text, compares the record,
// encodes it and decodes that result once more; a refusal case must throw with the expected path
// instead. The request body is also encoded directly, because there the exact text is what counts.
// Both tests work under json::httpClientJson(), whose output leaves out null fields but keeps
// empty lists and false. The prefix below completes the type name that a missing-key failure has
// to report.
const std::string kPackage = "com.velmora.qorsdk.data.core.remote.models.response.workorder.locations.";
using Location = WorkOrderLocationsRemote::Location;
using Locations = WorkOrderLocationsRemoteParams::Locations;

}  // namespace

TEST(WorkOrderLocationsRemoteJson, ReadCases) {
    // All ten fields are set, so a key lost or swapped in reading makes the records unequal. The
    // store id is text, which is how "0042" keeps its leading zeros.
    const Location mainStreet{.address1 = "1 Main Street",
                              .address2 = "Unit 4",
                              .city = "Springfield",
                              .countryCode = "US",
                              .id = 33,
                              .name = "Main Street",
                              .state = "IL",
                              .storeId = "0042",
                              .zip = "62701",
                              .isOpened = true};
    // The refusals at the end separate two failures. Keys match by exact case, so {"id":2} lacks
    // Id and fails as a missing key at $.Items[1], while {"Id":null} has the key and fails as a
    // bad value at $.Items[0].Id. One bad item refuses the whole list, even with good items around
    // it.
    checkReads<WorkOrderLocationsRemote>({
        // All ten keys, written in the table's order: Id after CountryCode, IsOpened after Zip.
        {readFixture("work-order-locations.json"),
         WorkOrderLocationsRemote{.locations = std::vector<Location>{mainStreet, {.id = 34, .storeId = "0043", .isOpened = false}}},
         R"({"Items":[{"Address1":"1 Main Street","Address2":"Unit 4","City":"Springfield","CountryCode":"US","Id":33,)"
         R"("Name":"Main Street","State":"IL","StoreId":"0042","Zip":"62701","IsOpened":true},)"
         R"({"Id":34,"StoreId":"0043","IsOpened":false}]})"},
        {R"({})", WorkOrderLocationsRemote{}, R"({})"},
        {R"({"Items":null})", WorkOrderLocationsRemote{}, R"({})"},
        {R"({"Items":[]})", WorkOrderLocationsRemote{.locations = std::vector<Location>{}}, R"({"Items":[]})"},
        // Nulls for every other key read as the location with its id alone; a bare number for StoreId.
        {R"({"Items":[{"Id":5,"Address1":null,"Address2":null,"City":null,"CountryCode":null,"Name":null,)"
         R"("State":null,"StoreId":null,"Zip":null,"IsOpened":null}]})",
         WorkOrderLocationsRemote{.locations = std::vector<Location>{{.id = 5}}}, R"({"Items":[{"Id":5}]})"},
        {R"({"Items":[{"Id":5,"StoreId":42}]})",
         WorkOrderLocationsRemote{.locations = std::vector<Location>{{.id = 5, .storeId = "42"}}},
         R"({"Items":[{"Id":5,"StoreId":"42"}]})"},

        {R"({"Items":[{"Id":1},{"id":2},{"Id":3}]})", MissingKeys{{"Id"}, kPackage + "WorkOrderLocationsRemote.Location", "$.Items[1]"}},
        {R"({"Items":[{"Id":null}]})", BadValue{"$.Items[0].Id"}},
        {R"({"Items":[{"Id":1},null]})", BadValue{"$.Items[1]"}},
        {R"({"Items":{"Id":1}})", BadValue{"$.Items"}},
    });

    const Location onlyId{.id = 5};
    EXPECT_EQ(onlyId.toString(),
              "Location(address1=null, address2=null, city=null, countryCode=null, id=5, name=null, state=null, "
              "storeId=null, zip=null, isOpened=null)");
    // An unset flag and a false one must stay apart: the first is dropped on writing, the second
    // is sent as "IsOpened":false.
    EXPECT_NE(onlyId, (Location{.id = 5, .isOpened = false}));
    EXPECT_NE(WorkOrderLocationsRemote{}, (WorkOrderLocationsRemote{.locations = std::vector<Location>{}}));
}

TEST(WorkOrderLocationsRemoteJson, RequestBody) {
    const json::Json& http = json::httpClientJson();
    const WorkOrderLocationsRemoteParams none{};
    // Here the outer object is present and only its id list is null, whereas in the record above
    // the object itself is null.
    const WorkOrderLocationsRemoteParams nullIds{.locations = Locations{}};
    EXPECT_EQ(http.encode(WorkOrderLocationsRemoteParams{.locations = Locations{.locationIds = std::vector<std::int32_t>{1, 2}}}),
              R"({"Locations":{"LocationIds":[1,2]}})");
    // An empty id list is written as [], so it does not collapse into the {} that a null list
    // gives below.
    EXPECT_EQ(http.encode(WorkOrderLocationsRemoteParams{.locations = Locations{.locationIds = std::vector<std::int32_t>{}}}),
              R"({"Locations":{"LocationIds":[]}})");
    EXPECT_EQ(http.encode(none), "{}");
    EXPECT_EQ(http.encode(nullIds), R"({"Locations":{}})");
    // Both hash to 0 and still differ.
    EXPECT_EQ(none.hashCode(), 0);
    // The null list adds 0 and so does the null object, so equality cannot be decided by hash
    // alone.
    EXPECT_EQ(nullIds.hashCode(), 0);
    EXPECT_NE(none, nullIds);
    EXPECT_EQ(nullIds.toString(), "WorkOrderLocationsRemoteParams(locations=Locations(locationIds=null))");

    // StoreIds and Page are not fields of this record, so they are skipped and do not come back on
    // writing. The ids keep their order, 2 before 1. A null inside the id list is refused at its
    // index, though a null for the whole Locations object reads as unset.
    checkReads<WorkOrderLocationsRemoteParams>({
        {R"({"Locations":{"LocationIds":[2,1],"StoreIds":["a"]},"Page":1})",
         WorkOrderLocationsRemoteParams{.locations = Locations{.locationIds = std::vector<std::int32_t>{2, 1}}},
         R"({"Locations":{"LocationIds":[2,1]}})"},
        {R"({"Locations":{}})", nullIds, R"({"Locations":{}})"},
        {R"({"Locations":null})", none, R"({})"},
        {R"({"Locations":{"LocationIds":[1,null]}})", BadValue{"$.Locations.LocationIds[1]"}},
    });
}

}  // namespace work_order_locations_remote_test
