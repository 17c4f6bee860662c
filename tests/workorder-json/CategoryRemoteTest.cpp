// The category list of a subscriber.
#include <string>
#include <vector>

#include "ListReads.h"
#include "data/core/remote/models/reference/CategoryRemote.h"
#include "workorder-models/ReadCases.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace category_remote_test {

using namespace qorsdk;
using namespace qorsdk::remote;
using namespace qorsdk::test;

namespace {

// Checks how a category is read from JSON, alone and in a bare array, and how it is written,
// hashed and printed. The name below is the one the decoder reports when a required key is
// missing.
const std::string kCategory = "com.velmora.qorsdk.data.core.remote.models.response.categories.CategoryRemote";

}  // namespace

TEST(CategoryRemoteJson, ReadCases) {
    // A row gives the input, the record or error expected, and optionally the text written back.
    // Keys match by exact case, so "id" leaves Id missing. A null is dropped for PrimaryCategoryId
    // but is a bad value for Name.
    checkReads<CategoryRemote>({
        {R"({"Name":"Repair","Id":14})", CategoryRemote{.id = 14, .name = "Repair"}, R"({"Id":14,"Name":"Repair"})"},
        {R"({"Id":14,"SubscriberId":2001,"Name":"Repair","PrimaryCategoryName":"Maintenance","PrimaryCategoryId":4})",
         CategoryRemote{.id = 14, .subscriberId = 2001, .name = "Repair", .primaryCategoryName = "Maintenance",
                        .primaryCategoryId = 4},
         R"({"Id":14,"SubscriberId":2001,"Name":"Repair","PrimaryCategoryName":"Maintenance","PrimaryCategoryId":4})"},
        {R"({"Id":14,"Name":"Repair","PrimaryCategoryId":null})", CategoryRemote{.id = 14, .name = "Repair"},
         R"({"Id":14,"Name":"Repair"})"},

        {R"({"id":14,"name":"Repair"})", MissingKeys{{"Id", "Name"}, kCategory}},
        {R"({"Id":14})", MissingKeys{{"Name"}, kCategory}},
        {R"({"Id":14,"Name":null})", BadValue{"$.Name"}},
    });
    expectListReads<CategoryRemote>(
        readFixture("categories.json"),
        {{.id = 14, .subscriberId = 2001, .name = "Repair", .primaryCategoryName = "Maintenance", .primaryCategoryId = 4},
         {.id = 15, .name = "Install"}});
    // Only the middle entry lacks its Name, yet the whole list is refused; no shortened list comes
    // back.
    EXPECT_THROW(json::httpClientJson().decode<std::vector<CategoryRemote>>(
                     R"([{"Id":1,"Name":"a"},{"Id":2},{"Id":3,"Name":"c"}])"),
                 json::MissingFieldException);
}

TEST(CategoryRemoteJson, ValueMembers) {
    const CategoryRemote empty{.id = 1, .name = ""};
    // The hash multiplies by 31 for each later field: id 1 followed by four fields that count as 0
    // gives 31 to the fourth power, 923521.
    EXPECT_EQ(empty.hashCode(), 923521);
    EXPECT_EQ(empty.toString(),
              "CategoryRemote(id=1, subscriberId=null, name=, primaryCategoryName=null, primaryCategoryId=null)");
    // An absent subscriber and subscriber 0 are different values.
    EXPECT_NE(empty, (CategoryRemote{.id = 1, .subscriberId = 0, .name = ""}));
}

}  // namespace category_remote_test
