// The JSON records of locations: notes, the note update body, the location, its pages and the
// store lookup.
#include <string>
#include <vector>

#include "data/core/remote/models/locations/DistrictsPageRemote.h"
#include "data/core/remote/models/locations/LocationMainRemote.h"
#include "data/core/remote/models/locations/NoteParamsRemote.h"
#include "data/core/remote/models/locations/StoreMainRemote.h"
#include "locations/LocationsTestSupport.h"
#include "workorder-json/ListReads.h"
#include "workorder-models/ReadCases.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace location_remote_test {

using namespace qorsdk;
using namespace qorsdk::remote;
using namespace qorsdk::test;
using LocationNote = qorsdk::remote::locations::NoteRemote;

namespace {

// Pins down how the location records are read from JSON, written back and printed. A case gives
// the input and either the expected record, with the expected output text where there is one, or
// the expected failure. MissingKeys names the absent keys and the record type, and BadValue names
// the path of the offending value. Two tests also read fixture files. The prefix below completes
// the type names that the missing-key errors report.
const std::string kPackage = "com.velmora.qorsdk.data.core.remote.models.response.locations.";

// A location with every field filled. The texts differ from one another, so two swapped fields
// would show up, and the fractions are exact in binary, so they print without rounding.
const LocationRemote kFull{.id = 1,
                           .subscriberId = 2,
                           .storeId = "s",
                           .name = "n",
                           .latitude = 40.5,
                           .longitude = -73.25,
                           .address1 = "a1",
                           .address2 = "a2",
                           .address = "a",
                           .city = "c",
                           .state = "st",
                           .region = "r",
                           .district = "d",
                           .zip = "z",
                           .country = "co",
                           .phone = "p",
                           .contact = "ct",
                           .openDate = "o",
                           .closeDate = "cl",
                           .notes = std::vector<LocationNote>{{.id = 3, .headerId = 4, .value = "v", .header = "h"}},
                           .distance = 0.5};
// The counterpart of kFull, used both as input and as expected output. It therefore has to list
// the keys in the order in which the record writes them, with Address after Address1 and Address2.
const std::string kFullJson =
    R"({"Id":1,"SubscriberId":2,"StoreId":"s","Name":"n","Latitude":40.5,"Longitude":-73.25,"Address1":"a1",)"
    R"("Address2":"a2","Address":"a","City":"c","State":"st","Region":"r","District":"d","Zip":"z","Country":"co",)"
    R"("Phone":"p","Contact":"ct","OpenDate":"o","CloseDate":"cl","Notes":[{"Id":3,"HeaderId":4,"Value":"v",)"
    R"("Header":"h"}],"Distance":0.5})";

}  // namespace

// Only Id is required. A null optional field reads like an absent one and is left out on writing,
// while an empty text is a value and is kept.
TEST(LocationNoteJson, ReadCases) {
    // The third case reads its keys in reverse, but they are written as Id, HeaderId, Value,
    // Header. Key names are case-sensitive: a lowercase id does not count, and the note is
    // reported as lacking Id. An Id that is present but null is a bad value and not a missing key.
    checkReads<LocationNote>({
        {R"({"Id":7})", LocationNote{.id = 7}, R"({"Id":7})"},
        {R"({"Id":7,"HeaderId":null,"Value":null,"Header":null})", LocationNote{.id = 7}, R"({"Id":7})"},
        {R"({"Header":"h","Value":"v","HeaderId":3,"Id":7})", LocationNote{.id = 7, .headerId = 3, .value = "v", .header = "h"},
         R"({"Id":7,"HeaderId":3,"Value":"v","Header":"h"})"},
        {R"({"Id":7,"Value":""})", LocationNote{.id = 7, .value = ""}, R"({"Id":7,"Value":""})"},
        {R"({"HeaderId":3,"Value":"v"})", MissingKeys{{"Id"}, kPackage + "NoteRemote"}},
        {R"({"id":7})", MissingKeys{{"Id"}, kPackage + "NoteRemote"}},
        {R"({"Id":null})", BadValue{"$.Id"}},
        {R"({"Id":7,"HeaderId":"x"})", BadValue{"$.HeaderId"}},
    });
    // Printing differs from JSON: absent fields are shown as null and not left out.
    EXPECT_EQ((LocationNote{.id = 7}).toString(), "NoteRemote(id=7, headerId=null, value=null, header=null)");
    expectListReads<LocationNote>(locationFixture("location-notes.json"),
                                  {{.id = 7, .headerId = 3, .value = "Code 12", .header = "Gate"}, {.id = 9}});
    expectListReads<LocationNote>("[]", {});
}

// Both fields are plain strings and not optionals. An empty text is therefore written out, a
// missing key is an error, and null is rejected as a bad value.
TEST(NoteParamsRemoteJson, BothTextsAlwaysWrittenAndRequired) {
    // When both keys are missing, one error names them together, in the record's order. A body
    // that is an array fails at the root path, even though its element would be a valid record.
    checkReads<NoteParamsRemote>({
        {R"({"Header":"","Value":""})", NoteParamsRemote{}, R"({"Header":"","Value":""})"},
        {R"({"Value":"Code 12","Header":"Gate"})", NoteParamsRemote{.header = "Gate", .value = "Code 12"},
         R"({"Header":"Gate","Value":"Code 12"})"},
        // The update's answer echoes the whole note; the extra keys are skipped.
        {R"({"Header":"Gate","Value":"Code 12","Id":5,"HeaderId":2})", NoteParamsRemote{.header = "Gate", .value = "Code 12"}},
        {R"({"Header":"Gate"})", MissingKeys{{"Value"}, kPackage + "NoteParamsRemote"}},
        {R"({"Id":5})", MissingKeys{{"Header", "Value"}, kPackage + "NoteParamsRemote"}},
        {R"({"Header":null,"Value":"v"})", BadValue{"$.Header"}},
        {R"([{"Header":"h","Value":"v"}])", BadValue{"$"}},
    });
}

TEST(LocationRemoteJson, ReadCases) {
    // Builds an object with Id 12 and the other twenty keys set to null. It must read the same as
    // {"Id":12} alone. A new optional field of the record needs its key added here to be covered.
    std::string allNull = R"({"Id":12)";
    for (const char* key : {"SubscriberId", "StoreId", "Name", "Latitude", "Longitude", "Address1", "Address2", "Address",
                            "City", "State", "Region", "District", "Zip", "Country", "Phone", "Contact", "OpenDate",
                            "CloseDate", "Notes", "Distance"})
        allNull += std::string(",\"") + key + "\":null";
    allNull += "}";

    // Number handling is lenient in two ways: 40 is read as a double and written back as 40.0, and
    // the quoted "2.5" is accepted as a number. "north" is not. The last case is one above
    // 2147483647, the largest 32-bit id, and has to fail and not wrap around. Errors inside a note
    // carry its index, so a null second note is reported at $.Notes[1].
    checkReads<LocationRemote>({
        {R"({"Id":12})", LocationRemote{.id = 12}, R"({"Id":12})"},
        {allNull, LocationRemote{.id = 12}, R"({"Id":12})"},
        {kFullJson, kFull, kFullJson},
        // An empty note list is not a missing one.
        {R"({"Id":12,"Notes":[]})", LocationRemote{.id = 12, .notes = std::vector<LocationNote>{}},
         R"({"Id":12,"Notes":[]})"},
        {R"({"Id":12,"Address":"1 Main St"})", LocationRemote{.id = 12, .address = "1 Main St"}},
        {R"({"Id":12,"Latitude":40,"Distance":"2.5"})", LocationRemote{.id = 12, .latitude = 40.0, .distance = 2.5},
         R"({"Id":12,"Latitude":40.0,"Distance":2.5})"},

        {R"({"Name":"n","Notes":[]})", MissingKeys{{"Id"}, kPackage + "LocationRemote"}},
        {R"({"Id":12,"Notes":[{"Value":"v"}]})", MissingKeys{{"Id"}, kPackage + "NoteRemote", "$.Notes[0]"}},
        {R"({"Id":null})", BadValue{"$.Id"}},
        {R"({"Id":12,"Notes":[{"Id":1},null]})", BadValue{"$.Notes[1]"}},
        {R"({"Id":12,"Latitude":"north"})", BadValue{"$.Latitude"}},
        {R"({"Id":2147483648})", BadValue{"$.Id"}},
    });
}

TEST(LocationRemoteJson, ValueMembers) {
    // The built-in comparison treats -0.0 and 0.0 as equal. The record must tell them apart, and
    // its hash has to reflect the sign too, so replacing its equality with plain == on doubles
    // would break this test.
    LocationRemote negativeZero = kFull;
    negativeZero.latitude = -0.0;
    LocationRemote positiveZero = kFull;
    positiveZero.latitude = 0.0;
    EXPECT_NE(negativeZero, positiveZero);
    EXPECT_NE(negativeZero.hashCode(), positiveZero.hashCode());
    // An absent note list and an empty one are different values, matching the JSON, where only the
    // empty list is written.
    EXPECT_NE((LocationRemote{.id = 1}), (LocationRemote{.id = 1, .notes = std::vector<LocationNote>{}}));
    EXPECT_EQ(LocationRemote{.id = 12}.toString(),
              "LocationRemote(id=12, subscriberId=null, storeId=null, name=null, latitude=null, longitude=null, "
              "address1=null, address2=null, address=null, city=null, state=null, region=null, district=null, "
              "zip=null, country=null, phone=null, contact=null, openDate=null, closeDate=null, notes=null, "
              "distance=null)");
}

TEST(LocationMainRemoteJson, ReadCases) {
    // The expected first entry of the page fixture, so a change to that file has to be repeated
    // here. Its second note has no value, which covers an optional field missing deep inside a
    // page.
    const LocationRemote first{.id = 1041,
                           .subscriberId = 2001,
                           .storeId = "ST-0042",
                           .name = "Harbor Street",
                           .latitude = 40.7128,
                           .longitude = -74.006,
                           .address1 = "12 Harbor Street",
                           .address2 = "Unit 3",
                           .address = "12 Harbor Street, Unit 3, New York, NY 10004",
                           .city = "New York",
                           .state = "NY",
                           .region = "Northeast",
                           .district = "Manhattan",
                           .zip = "10004",
                           .country = "US",
                           .phone = "+1 212 555 0142",
                           .contact = "Dana Reed",
                           .openDate = "2015-03-01T00:00:00",
                           .closeDate = "2031-12-31T00:00:00",
                           .notes = std::vector<LocationNote>{{.id = 7, .headerId = 3, .value = "Code 12", .header = "Gate"},
                                                              {.id = 8, .headerId = 4, .header = "Dock"}},
                           .distance = 1.25};
    // The three page keys are all required, even when they hold an empty list or 0, and they are
    // written in that case too. Input order is free: the second case starts with TotalPages and is
    // written back starting with Locations. Errors keep their full path through the nesting, as in
    // $.Locations[0].Notes[0].
    checkReads<LocationMainRemote>({
        {locationFixture("location-page.json"),
         LocationMainRemote{.locations = {first, LocationRemote{.id = 1042, .name = "Airport Plaza"}}, .page = 2, .totalPages = 3}},
        {R"({"TotalPages":0,"Page":1,"Locations":[]})", LocationMainRemote{.page = 1},
         R"({"Locations":[],"Page":1,"TotalPages":0})"},
        {R"({"Locations":[{"Id":1}],"Page":0,"TotalPages":0})", LocationMainRemote{.locations = {LocationRemote{.id = 1}}},
         R"({"Locations":[{"Id":1}],"Page":0,"TotalPages":0})"},

        {R"({})", MissingKeys{{"Locations", "Page", "TotalPages"}, kPackage + "LocationMainRemote"}},
        // One location without its id fails the whole page, and so does a null note inside one.
        {R"({"Locations":[{"Id":1},{"Name":"x"}],"Page":1,"TotalPages":1})",
         MissingKeys{{"Id"}, kPackage + "LocationRemote", "$.Locations[1]"}},
        {R"({"Locations":[{"Id":1,"Notes":[null]}],"Page":1,"TotalPages":1})", BadValue{"$.Locations[0].Notes[0]"}},
        {R"({"Locations":null,"Page":1,"TotalPages":1})", BadValue{"$.Locations"}},
        {R"({"Locations":[null],"Page":1,"TotalPages":1})", BadValue{"$.Locations[0]"}},
    });
}

TEST(StoreMainRemoteJson, ReadCases) {
    // TotalCount is taken as sent and not compared with the list: 3 with no locations and 1 with
    // two of them both read. The locations keep their order, here 2 before 1.
    checkReads<StoreMainRemote>({
        {R"({"Locations":[],"TotalCount":3})", StoreMainRemote{.totalCount = 3}, R"({"Locations":[],"TotalCount":3})"},
        {R"({"Locations":[{"Id":2},{"Id":1}],"TotalCount":1})",
         StoreMainRemote{.locations = {LocationRemote{.id = 2}, LocationRemote{.id = 1}}, .totalCount = 1}},
        {R"({"Locations":[]})", MissingKeys{{"TotalCount"}, kPackage + "StoreMainRemote"}},
        {R"({"Locations":[{}],"TotalCount":1})", MissingKeys{{"Id"}, kPackage + "LocationRemote", "$.Locations[0]"}},
    });
}

TEST(DistrictsPageRemoteJson, ReadCases) {
    // Names are neither sorted nor made unique, so B, A, B comes back as it was. Unquoted entries
    // are accepted as text, which turns 7 into "7" and North into "North", but null is still
    // refused and reported with its index. Districts is written last, wherever it stood in the
    // input.
    checkReads<DistrictsPageRemote>({
        {R"({"Districts":["B","A","B"],"Page":1,"TotalPages":2})",
         DistrictsPageRemote{.page = 1, .totalPages = 2, .districts = {"B", "A", "B"}},
         R"({"Page":1,"TotalPages":2,"Districts":["B","A","B"]})"},
        {R"({"Page":1,"TotalPages":1,"Districts":[]})", DistrictsPageRemote{.page = 1, .totalPages = 1},
         R"({"Page":1,"TotalPages":1,"Districts":[]})"},
        {R"({"Page":1,"TotalPages":1,"Districts":[7,North]})",
         DistrictsPageRemote{.page = 1, .totalPages = 1, .districts = {"7", "North"}}},
        {R"({"Page":1})", MissingKeys{{"TotalPages", "Districts"}, kPackage + "DistrictsPageRemote"}},
        {R"({"Page":1,"TotalPages":1,"Districts":["A",null]})", BadValue{"$.Districts[1]"}},
    });
    // totalPages is not given and prints its default of 0. The district names are printed without
    // quotes, unlike in JSON.
    EXPECT_EQ((DistrictsPageRemote{.page = 1, .districts = {"A"}}).toString(),
              "DistrictsPageRemote(page=1, totalPages=0, districts=[A])");
}

}  // namespace location_remote_test
