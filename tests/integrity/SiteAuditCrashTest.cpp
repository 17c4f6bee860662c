// A host process killed with SIGKILL at random moments while it rates check items and records
// and removes their quantities through the site-audit facade; each fresh start must find every
// check item with the rating, the quantity and the date of one and the same change.
#include <chrono>
#include <cstdio>
#include <random>
#include <thread>

#include "CheckItemChanges.h"
#include "CrashHost.h"
#include "SiteAuditLocalSupport.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace site_audit_crash_test {

using namespace qorsdk;
using namespace qorsdk::test;
using namespace qorsdk::test::crash;

namespace {

constexpr int kKills = 100;
constexpr std::size_t kItems = 4;
constexpr std::int32_t kStepsPerRun = 1000000;  // far more than one run makes
// The child is killed at a random moment of this much of its changing. Its first change also
// opens the feature and the database, so that most kills land among later changes.
constexpr std::chrono::microseconds kLongestRun(60000);

const std::string kArea = "crash-area";
const std::string kCheckList = "crash-list";

/// What a check item holds of its changes.
struct ItemState {
    std::int32_t score = 0;
    std::optional<std::pair<std::string, std::int32_t>> quantity;
    std::string date;

    bool operator==(const ItemState&) const = default;
};

void PrintTo(const ItemState& s, std::ostream* out) {
    *out << "score " << s.score << ", quantity ";
    if (s.quantity)
        *out << "(" << s.quantity->first << ", " << s.quantity->second << ")";
    else
        *out << "none";
    *out << ", date \"" << s.date << "\"";
}

std::vector<std::string> checkItemIds() {
    std::vector<std::string> ids;
    for (std::size_t n = 0; n < kItems; ++n) ids.push_back("crash-item-" + std::to_string(n));
    return ids;
}

/// The signed-in user's audit with one check list of untouched items.
void storeAudit(const std::filesystem::path& directory) {
    const auto db = QorSdkDatabase::inDirectory(directory);
    SiteAuditLocalDataSourceImpl source{db, {}, {}, {}, {}, {}, {}};
    AuditInfoLocalParams audit = auditParams(1);
    audit.userId = kAlice.id;
    std::vector<AuditAreaInfoLocalParams> areas{{kArea, 1, 11, "Area", 1}};
    std::vector<AuditCheckListInfoLocalParams> lists{{kCheckList, kArea, "List", 1, false, false, 21}};
    std::vector<AuditCheckItemInfoLocalParams> items;
    for (const std::string& id : checkItemIds()) items.push_back(checkItemParams(id, kCheckList));
    runTask(source.saveAuditTree(std::move(audit), std::move(areas), std::move(lists), std::move(items)));
}

std::vector<ItemState> storedItems(const std::filesystem::path& directory) {
    const auto db = QorSdkDatabase::inDirectory(directory);
    const auto& rows = db->queries<AuditCheckItemQueries>();
    std::vector<ItemState> items;
    for (const std::string& id : checkItemIds()) {
        AuditCheckItemLocal row = rows.getById(id).executeAsOne();
        items.push_back({row.score, std::move(row.quantity), std::move(row.date)});
    }
    return items;
}

/// What item `item` holds after the changes of a run from `first` up to the one its date
/// `date` names, starting from `before`. A date that names no change of this item in this run
/// means that the run changed nothing of it.
ItemState expectedState(ItemState before, std::size_t item, std::int32_t first, const std::string& date) {
    const std::optional<std::int32_t> step = stepOfDate(date);
    if (!step || *step < first) return before;
    for (std::int32_t n = static_cast<std::int32_t>(item); n <= *step - first; n += static_cast<std::int32_t>(kItems)) {
        const CheckItemChange change = checkItemChange(first, n, kItems);
        switch (change.kind) {
            case ChangeKind::Rating: before.score = change.step; break;
            case ChangeKind::Quantity: before.quantity.emplace(kQuantityUnit, change.step); break;
            case ChangeKind::NoQuantity: before.quantity.emplace(std::string(), 0); break;
        }
        before.date = dateOfStep(change.step);
    }
    return before;
}

}  // namespace

TEST(CrashDuringSiteAuditChange, ACheckItemKilledAtRandomWhileChangedKeepsTheDateOfItsChangeAtTheNextStart) {
    Service service;
    TemporaryDirectory home;
    const auto directory = home.path() / "qorsdk";
    const LoopbackServer& server = service.stack.server;
    {
        Host host(directory, server);
        host.signIn(kAlice);
    }
    storeAudit(directory);
    std::vector<ItemState> now = storedItems(directory);

    const unsigned seed = crashSeed(20261218u);
    SCOPED_TRACE(describeSeed(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<long> delay(0, kLongestRun.count());
    int mixed = 0, changedItems = 0;
    for (int i = 0; i < kKills; ++i) {
        const std::int32_t first = (i + 1) * kStepsPerRun;
        std::chrono::microseconds killedAfter{0};
        {
            std::vector<std::string> arguments{directory.string(), server.baseUrl(), "change", std::to_string(first)};
            for (const std::string& id : checkItemIds()) arguments.push_back(id);
            Child child(std::move(arguments));
            ASSERT_TRUE(child.waitFor('R')) << "run " << i;
            killedAfter = std::chrono::microseconds(delay(random));
            std::this_thread::sleep_for(killedAfter);
            ASSERT_FALSE(child.kill()) << "run " << i << ": the child ended by itself, a change failed";
        }
        { Host host(directory, server); }  // a fresh start
        const std::vector<ItemState> found = storedItems(directory);
        bool whole = true;
        for (std::size_t item = 0; item < kItems; ++item) {
            const ItemState expected = expectedState(now[item], item, first, found[item].date);
            EXPECT_EQ(found[item], expected) << "run " << i << " (killed " << killedAfter.count() << " us after its start), item "
                                             << item << " holds a change with another date";
            whole = whole && found[item] == expected;
            if (found[item].date != now[item].date) ++changedItems;
        }
        if (!whole) ++mixed;
        now = found;
    }
    std::printf("[ crash ] %d kills within %ld us: %d check items changed, %d runs left a change with another date\n",
                kKills, static_cast<long>(kLongestRun.count()), changedItems, mixed);
}

}  // namespace site_audit_crash_test
