// The completed and filtered audit lists, the check-list and check-item templates and a
// location's audit template types as JSON.
#include <string>
#include <vector>

#include "data/core/remote/models/siteaudit/AuditCheckItemTemplatesRemote.h"
#include "data/core/remote/models/siteaudit/AuditCheckListTemplatesRemote.h"
#include "data/core/remote/models/siteaudit/AuditInfoTemplatesRemote.h"
#include "data/core/remote/models/siteaudit/CompletedAuditInfoRemote.h"
#include "data/core/remote/models/siteaudit/FilteredAuditInfoRemote.h"
#include "siteaudit-wire/SiteAuditWireSupport.h"
#include "workorder-json/ListReads.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace audit_lists_remote_test {

using namespace qorsdk;
using namespace qorsdk::remote;
using namespace qorsdk::test;

namespace {

// A failure for missing keys names the type by its full serial name, so these prefixes are part of
// what is checked and have to follow a change of the serial names.
const std::string kTemplates = kSiteAuditPackage + "templates.";
const std::string kRow = kSiteAuditPackage + "CompletedAuditRemote";
const std::string kLocations = "com.velmora.qorsdk.data.core.remote.models.response.locations.";

using TypeEntry = AuditInfoTemplatesRemote::AuditTemplateTypesInfoRemote;

/// The envelope cases that hold for both lists; `audits` is the key of the audit list.
template <class Envelope>
void checkEnvelope(const std::string& audits, const std::string& serialName) {
    // The raw strings are cut inside the quotes of the key, so that the name can be put in: with
    // "CompletedAudits" the result is {"Locations":[],"TemplateTypes":[],"CompletedAudits":[]}.
    // The user name is optional and absent here.
    const std::string empty = R"({"Locations":[],"TemplateTypes":[],")" + audits + R"(":[]})";
    // A case holds the text with either the value and the text written back, or the expected
    // failure. A null user name reads like an absent one and is dropped on writing. Absent
    // required keys are reported together, in declared order. A key that is present but null is a
    // bad value and not a missing key. Paths count from 0, so the second faulty row is reported at
    // [1].
    checkReads<Envelope>({
        {empty, Envelope{}, empty},
        {R"({"UserName":null,"Locations":[],"TemplateTypes":[],")" + audits + R"(":[]})", Envelope{}, empty},
        {R"({"TemplateTypes":[],")" + audits + R"(":[]})", MissingKeys{{"Locations"}, serialName}},
        {R"({"UserName":"u"})", MissingKeys{{"Locations", "TemplateTypes", audits}, serialName}},
        // A faulty row, location or template type fails the whole answer.
        {R"({"Locations":[],"TemplateTypes":[],")" + audits + R"(":[{"Id":1,"LocationId":2,"TemplateTypeId":3},{"Id":4,"LocationId":5}]})",
         MissingKeys{{"TemplateTypeId"}, kRow, "$." + audits + "[1]"}},
        {R"({"Locations":[{"Name":"n"}],"TemplateTypes":[],")" + audits + R"(":[]})",
         MissingKeys{{"Id"}, kLocations + "LocationRemote", "$.Locations[0]"}},
        {R"({"Locations":[{"Id":1,"Notes":[{"Value":"v"}]}],"TemplateTypes":[],")" + audits + R"(":[]})",
         MissingKeys{{"Id"}, kLocations + "NoteRemote", "$.Locations[0].Notes[0]"}},
        {R"({"Locations":[],"TemplateTypes":[{"Id":1}],")" + audits + R"(":[]})",
         MissingKeys{{"SubscriberId"}, kTemplates + "AuditTemplateTypeRemote", "$.TemplateTypes[0]"}},
        {R"({"Locations":null,"TemplateTypes":[],")" + audits + R"(":[]})", BadValue{"$.Locations"}},
        {R"({"Locations":[],"TemplateTypes":[],")" + audits + R"(":[null]})", BadValue{"$." + audits + "[0]"}},
    });
}

}  // namespace

TEST(AuditListsRemoteJson, EnvelopeCases) {
    checkEnvelope<CompletedAuditInfoRemote>("CompletedAudits", kSiteAuditPackage + "CompletedAuditInfoRemote");
    // The filtered envelope has a serial name in a package of its own, but its rows are the same
    // type as in the completed list. That is why the shared cases can expect one row name for
    // both.
    checkEnvelope<FilteredAuditInfoRemote>("FilteredAudits", kSiteAuditPackage + "filteredaudits.FilteredAuditInfoRemote");
    // Each envelope's audit list has its own key.
    checkReads<CompletedAuditInfoRemote>({
        {R"({"Locations":[],"TemplateTypes":[],"FilteredAudits":[]})",
         MissingKeys{{"CompletedAudits"}, kSiteAuditPackage + "CompletedAuditInfoRemote"}},
    });
}

TEST(AuditListsRemoteJson, Fixtures) {
    // Members not named here keep their defaults, and the comparison covers them too. Designated
    // initialisers must follow the order of declaration, so a new member has to be put in at its
    // place.
    const LocationRemote harbor{.id = 1041,
                                .subscriberId = 2001,
                                .storeId = "ST-0042",
                                .name = "Harbor Street",
                                .latitude = 40.7128,
                                .address = "12 Harbor Street, New York, NY 10004",
                                .city = "New York",
                                .notes = std::vector<locations::NoteRemote>{{.id = 7, .headerId = 3, .value = "Code 12", .header = "Gate"}}};
    const AuditTemplateTypeRemote retail{.id = 5, .subscriberId = 2001, .name = "Retail standard"};
    // The second audit has just its three required members. It names location 1050, which is not
    // among the locations of the answer, and reads all the same: the reader does not check that
    // ids refer to something. The first audit's 0 unaudited items is a value, distinct from the
    // absent count of the second.
    checkReads<CompletedAuditInfoRemote>({
        {siteAuditFixture("completed-audits.json"),
         CompletedAuditInfoRemote{.userName = "Dana Reed",
                                  .locations = {harbor},
                                  .templateTypes = {retail, {.id = 6, .subscriberId = 2001}},
                                  .completedAuditRemotes = {{.id = 4021,
                                                             .locationId = 1041,
                                                             .startDate = "2024-05-14T09:30:00",
                                                             .endDate = "2024-05-14T11:00:00",
                                                             .templateTypeId = 5,
                                                             .userName = "Dana Reed",
                                                             .status = 3,
                                                             .unauditedItems = 0},
                                                            {.id = 4022, .locationId = 1050, .templateTypeId = 6}}}},
    });
    // Here the user name and the audit's end date are absent and stay null. The rows land in
    // `completedAuditRemotes`, the same member name as in the other envelope, although the key in
    // the JSON is "FilteredAudits".
    checkReads<FilteredAuditInfoRemote>({
        {siteAuditFixture("filtered-audits.json"),
         FilteredAuditInfoRemote{.locations = {{.id = 1041, .storeId = "ST-0042", .name = "Harbor Street"}},
                                 .templateTypes = {retail},
                                 .completedAuditRemotes = {{.id = 4030,
                                                            .locationId = 1041,
                                                            .startDate = "2024-06-01T08:00:00",
                                                            .templateTypeId = 5,
                                                            .status = 1,
                                                            .unauditedItems = 12}}}},
    });
}

TEST(AuditListsRemoteJson, RowCases) {
    // Zero is not null: the second case writes Status 0 and UnauditedItems 0 back, while the null
    // members of the first case are left out. Taking away one required key at a time shows that
    // each of the three is needed on its own. LocationId as null is reported by its path, as a bad
    // value.
    checkReads<CompletedAuditRemote>({
        // Written with its five optional members null: the three required keys only, in order.
        {R"({"TemplateTypeId":3,"UserName":null,"Status":null,"LocationId":2,"Id":1})",
         CompletedAuditRemote{.id = 1, .locationId = 2, .templateTypeId = 3},
         R"({"Id":1,"LocationId":2,"TemplateTypeId":3})"},
        {R"({"Id":1,"LocationId":2,"StartDate":"s","EndDate":"e","TemplateTypeId":3,"UserName":"u","Status":0,"UnauditedItems":0})",
         CompletedAuditRemote{.id = 1, .locationId = 2, .startDate = "s", .endDate = "e", .templateTypeId = 3, .userName = "u",
                              .status = 0, .unauditedItems = 0},
         R"({"Id":1,"LocationId":2,"StartDate":"s","EndDate":"e","TemplateTypeId":3,"UserName":"u","Status":0,"UnauditedItems":0})"},
        {R"({"LocationId":2,"TemplateTypeId":3})", MissingKeys{{"Id"}, kRow}},
        {R"({"Id":1,"TemplateTypeId":3})", MissingKeys{{"LocationId"}, kRow}},
        {R"({"Id":1,"LocationId":2})", MissingKeys{{"TemplateTypeId"}, kRow}},
        {R"({"Id":1,"LocationId":null,"TemplateTypeId":3})", BadValue{"$.LocationId"}},
    });
    // The text form differs from the JSON in two ways: it uses the member names and not the keys,
    // and it prints null members where the JSON drops them.
    EXPECT_EQ((CompletedAuditRemote{.id = 1, .locationId = 2, .templateTypeId = 3}).toString(),
              "CompletedAuditRemote(id=1, locationId=2, startDate=null, endDate=null, templateTypeId=3, userName=null, "
              "status=null, unauditedItems=null)");
    // The list is printed under its member name, so the text of a filtered envelope says
    // `completedAuditRemotes` too.
    EXPECT_EQ(FilteredAuditInfoRemote{}.toString(),
              "FilteredAuditInfoRemote(userName=null, locations=[], templateTypes=[], completedAuditRemotes=[])");
    EXPECT_EQ(CompletedAuditInfoRemote{}.toString(),
              "CompletedAuditInfoRemote(userName=null, locations=[], templateTypes=[], completedAuditRemotes=[])");
}

TEST(AuditTemplatesRemoteJson, CheckListTemplates) {
    expectListReads<AuditCheckListTemplatesRemote>("[]", {});
    expectListReads<AuditCheckListTemplatesRemote>(siteAuditFixture("check-list-templates.json"),
                                                   {{.id = 301, .name = "Entrance", .sortOrder = 1},
                                                    {.id = 302, .name = "Windows", .sortOrder = 2}});
    // The answer is a bare array, so the path begins at the array itself and "$[1]" is its second
    // row. Id and SortOrder are both reported; the Name that is present is not.
    expectListMissing<AuditCheckListTemplatesRemote>(
        R"([{"Id":1,"Name":"a","SortOrder":1},{"Name":"b"}])",
        {{"Id", "SortOrder"}, kTemplates + "AuditCheckListTemplatesRemote", "$[1]"});
    EXPECT_EQ((AuditCheckListTemplatesRemote{.id = 1, .name = "a", .sortOrder = 2}).toString(),
              "AuditCheckListTemplatesRemote(id=1, name=a, sortOrder=2)");
}

TEST(AuditTemplatesRemoteJson, CheckItemTemplates) {
    using Item = AuditCheckItemTemplatesRemote;
    // The six keys a template must have. Unlisted and PassThreshold are among them, although their
    // values here equal the defaults of the members.
    const std::string sixKeys =
        R"({"Name":"n","Description":"d","System":1,"Date":"2024-01-02T00:00:00","Unlisted":false,"PassThreshold":0})";
    // `unlisted` and `passThreshold` are left at false and 0. Writing must still produce both
    // keys, since a reader would refuse the text without them.
    const Item minimal{.name = "n", .description = "d", .system = 1, .date = "2024-01-02T00:00:00"};
    const std::string kItem = kTemplates + "AuditCheckItemTemplatesRemote";
    // Empty is kept apart from null: the third case writes "Quantity":{} and the empty lists back,
    // while the nulls of the second case vanish. The input order does not matter, for the output
    // follows the declaration, which puts Issues before Range. With just Score given, the six
    // required keys are reported and the optional ones are not. A null inside Range fails at its
    // own index, as the list holds plain numbers.
    checkReads<Item>({
        {sixKeys, minimal, sixKeys},
        {R"({"PassThreshold":0,"Unlisted":false,"Date":"2024-01-02T00:00:00","System":1,"Description":"d","Name":"n",)"
         R"("Score":null,"Quantity":null,"Range":null})",
         minimal, sixKeys},
        {R"({"Name":"n","Description":"d","System":1,"Date":"x","Unlisted":true,"PassThreshold":2,"Score":0,)"
         R"("Quantity":{},"Range":[],"Issues":[],"StatisticItems":[],"CheckListItemImpact":"Ignore"})",
         Item{.name = "n", .description = "d", .score = 0, .system = 1, .date = "x", .unlisted = true,
              .checkListItemImpact = "Ignore", .passThreshold = 2, .quantity = QuantityRemote{},
              .issues = std::vector<SiteAuditIssueRemote>{}, .range = std::vector<std::int32_t>{},
              .statisticItems = std::vector<SiteAuditStatisticItemRemote>{}},
         R"({"Name":"n","Description":"d","Score":0,"System":1,"Date":"x","Unlisted":true,)"
         R"("CheckListItemImpact":"Ignore","PassThreshold":2,"Quantity":{},"Issues":[],"Range":[],"StatisticItems":[]})"},

        {R"({"Name":"n","Description":"d","System":1,"Unlisted":false,"PassThreshold":0})", MissingKeys{{"Date"}, kItem}},
        {R"({"Name":"n","Description":"d","System":1,"Date":"x","PassThreshold":0})", MissingKeys{{"Unlisted"}, kItem}},
        {R"({"Score":3})", MissingKeys{{"Name", "Description", "System", "Date", "Unlisted", "PassThreshold"}, kItem}},
        {R"({"Name":"n","Description":"d","System":null,"Date":"x","Unlisted":false,"PassThreshold":0})",
         BadValue{"$.System"}},
        {R"({"Name":"n","Description":"d","System":1,"Date":"x","Unlisted":false,"PassThreshold":0,"Range":[null]})",
         BadValue{"$.Range[0]"}},
        // An issue attachment without its id makes the template unreadable.
        {R"({"Name":"n","Description":"d","System":1,"Date":"x","Unlisted":false,"PassThreshold":0,)"
         R"("Issues":[{"Attachments":[{"FileName":"f"}]}]})",
         MissingKeys{{"Id"}, kSiteAuditPackage + "SiteAuditIssueRemote.Attachment", "$.Issues[0].Attachments[0]"}},
    });
    // An empty object gives a quantity with value 0, not an absent one. Code that asks whether a
    // template has a quantity gets yes here and no for `minimal`.
    const auto quantityOnly = json::httpClientJson().decode<Item>(
        R"({"Name":"n","Description":"d","System":1,"Date":"x","Unlisted":false,"PassThreshold":0,"Quantity":{}})");
    EXPECT_EQ(quantityOnly.quantity, (QuantityRemote{.id = std::nullopt, .unit = std::nullopt, .value = 0}));

    expectListReads<Item>("[]", {});
    // The second item's description is an empty string, which satisfies the required key. Its
    // optional members stay null, whereas the first item fills nested lists whose entries leave
    // most of their own members at the defaults.
    expectListReads<Item>(
        siteAuditFixture("check-item-templates.json"),
        {Item{.name = "Doors clean",
              .description = "Glass and frames without marks",
              .system = 3,
              .date = "2024-01-02T00:00:00",
              .checkListItemImpact = "Veto",
              .passThreshold = 2,
              .quantity = QuantityRemote{},
              .issues = std::vector<SiteAuditIssueRemote>{{.id = 1,
                                                           .attachments = std::vector<SiteAuditIssueRemote::Attachment>{
                                                               {.id = 7, .fileName = "door.jpg"}}}},
              .range = std::vector<std::int32_t>{0, 2, 3},
              .statisticItems = std::vector<SiteAuditStatisticItemRemote>{{.checkItemId = 9001, .score = 3}}},
         Item{.name = "Mat in place", .description = "", .system = 1, .date = "2024-01-02T00:00:00", .unlisted = true}});

    // `unlisted` counts 1 and the quantity by its own hash.
    const Item flagged{.unlisted = true, .quantity = QuantityRemote{.value = 2}};
    // Works the hash out by hand: for each of the twelve members in declared order, the sum so far
    // is multiplied by 31 and the member's hash added. Null, false and an empty string count 0.
    // `unlisted` is followed by six members and gives 31^6 = 887503681; the quantity, with hash 2,
    // is followed by three and gives 2 * 29791 = 59582, together 887563263. The steps use unsigned
    // numbers because signed overflow is undefined in C++. A new member needs its own entry in
    // this list.
    std::int32_t expected = 0;
    for (const std::int32_t member : {0, 0, 0, 0, 0, 1, 0, 0, (0 * 31 + 0) * 31 + 2, 0, 0, 0})
        expected = static_cast<std::int32_t>(static_cast<std::uint32_t>(expected) * 31U + static_cast<std::uint32_t>(member));
    EXPECT_EQ(flagged.hashCode(), expected);
    EXPECT_EQ(minimal.toString(),
              "AuditCheckItemTemplatesRemote(name=n, description=d, score=null, system=1, date=2024-01-02T00:00:00, "
              "unlisted=false, checkListItemImpact=null, passThreshold=0, quantity=null, issues=null, range=null, "
              "statisticItems=null)");
}

TEST(AuditTemplatesRemoteJson, TemplateTypes) {
    // A null name is dropped, and the keys are written in declared order whatever the order of the
    // input. The subscriber id -1 is accepted as it stands; reading checks the type of a number
    // and not its range.
    checkReads<AuditTemplateTypeRemote>({
        {R"({"Id":5,"SubscriberId":2001})", AuditTemplateTypeRemote{.id = 5, .subscriberId = 2001},
         R"({"Id":5,"SubscriberId":2001})"},
        {R"({"Name":null,"SubscriberId":-1,"Id":5})", AuditTemplateTypeRemote{.id = 5, .subscriberId = -1},
         R"({"Id":5,"SubscriberId":-1})"},
        {R"({"Id":5,"SubscriberId":2001,"Name":"R"})", AuditTemplateTypeRemote{.id = 5, .subscriberId = 2001, .name = "R"},
         R"({"Id":5,"SubscriberId":2001,"Name":"R"})"},
        {R"({"Id":5,"Name":"R"})", MissingKeys{{"SubscriberId"}, kTemplates + "AuditTemplateTypeRemote"}},
    });
    // The fixture has id 5 twice, for subscribers 2001 and 2002, and both entries stay in their
    // order: nothing is merged by id. An entry with the key "Type" is reported for the key it
    // lacks, not for the one it has. A failure further down names the innermost type, with a path
    // that leads through the list and the entry to it.
    checkReads<AuditInfoTemplatesRemote>({
        {siteAuditFixture("audit-template-types.json"),
         AuditInfoTemplatesRemote{.auditTemplateTypes = {TypeEntry{{.id = 5, .subscriberId = 2001, .name = "Retail standard"}},
                                                         TypeEntry{{.id = 6, .subscriberId = 2001}},
                                                         TypeEntry{{.id = 5, .subscriberId = 2002, .name = "Retail standard (copy)"}}}}},
        {R"({"AuditTemplateTypesInfo":[]})", AuditInfoTemplatesRemote{}, R"({"AuditTemplateTypesInfo":[]})"},
        {R"({})", MissingKeys{{"AuditTemplateTypesInfo"}, kTemplates + "AuditInfoTemplatesRemote"}},
        {R"({"AuditTemplateTypesInfo":[{"Type":{}}]})",
         MissingKeys{{"AuditTemplateType"}, kTemplates + "AuditInfoTemplatesRemote.AuditTemplateTypesInfoRemote",
                     "$.AuditTemplateTypesInfo[0]"}},
        {R"({"AuditTemplateTypesInfo":[{"AuditTemplateType":{"Id":1}}]})",
         MissingKeys{{"SubscriberId"}, kTemplates + "AuditTemplateTypeRemote", "$.AuditTemplateTypesInfo[0].AuditTemplateType"}},
        {R"({"AuditTemplateTypesInfo":[null]})", BadValue{"$.AuditTemplateTypesInfo[0]"}},
        {R"({"AuditTemplateTypesInfo":[{"AuditTemplateType":null}]})", BadValue{"$.AuditTemplateTypesInfo[0].AuditTemplateType"}},
    });
    // Each one-member record hashes as its member.
    const AuditTemplateTypeRemote type{.id = 2, .subscriberId = 3, .name = "a"};
    // The members are folded in with the factor 31, and the one-letter name "a" hashes as its
    // character code 97: (2 * 31 + 3) * 31 + 97 = 2112.
    EXPECT_EQ(type.hashCode(), (2 * 31 + 3) * 31 + 97);
    EXPECT_EQ(TypeEntry{type}.hashCode(), type.hashCode());
    // The text form does not collapse as the hash does: the wrapper prints its own name around
    // that of its member.
    EXPECT_EQ(TypeEntry{type}.toString(),
              "AuditTemplateTypesInfoRemote(auditTemplateType=AuditTemplateTypeRemote(id=2, subscriberId=3, name=a))");
    EXPECT_EQ(AuditInfoTemplatesRemote{}.toString(), "AuditInfoTemplatesRemote(auditTemplateTypes=[])");
}

}  // namespace audit_lists_remote_test
