// The categories lookup and the categories repository with its in-memory cache, over a
// loopback server.
#include "ReaderFailure.h"
#include "LookupTestSupport.h"
#include "data/core/local/categories/CategoriesLocalDataSourceImpl.h"
#include "data/core/remote/categories/CategoriesRemoteDataSourceImpl.h"
#include "data/repositories/categories/CategoriesRepositoryImpl.h"
#include "domain/exceptions/CoreException.h"
#include "qorsdk/api/exceptions/WorkOrderException.h"
#include "qorsdk/json/JsonException.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace categories_test {

using namespace qorsdk;
using namespace qorsdk::test;

namespace {

using Categories = LinkedMap<std::int32_t, std::string>;
using Ids = std::vector<std::int32_t>;

constexpr const char* kCategories = "/categories";

// The tests drive the repository, which fills its cache from the remote source. The fixture keeps
// its own pointer to that cache, so a test can clear it without going through the repository.
class CategoriesLookup : public LookupTest {
protected:
    std::shared_ptr<CategoriesLocalDataSourceImpl> local = std::make_shared<CategoriesLocalDataSourceImpl>();
    std::shared_ptr<CategoriesRemoteDataSourceImpl> remote = std::make_shared<CategoriesRemoteDataSourceImpl>(
        http.client, std::make_shared<CategoriesUrlProviderDelegateImpl>(http.urlSettings), exceptionMapper);
    // Takes the two sources above, so it must stay declared after them.
    CategoriesRepositoryImpl repository{local, remote};

    // Counts by path alone, so requests for different subscribers add up in one total.
    std::size_t sent() const { return http.server.count(kCategories); }
    /// The entries in their order (map equality ignores the order).
    static std::vector<std::pair<std::int32_t, std::string>> entries(const Categories& map) {
        return {map.begin(), map.end()};
    }
};

using Entries = std::vector<std::pair<std::int32_t, std::string>>;

}  // namespace

TEST_F(CategoriesLookup, FirstCallFillsTheCacheAndLaterCallsSendNothing) {
    // Id 3 comes twice with different names, and the middle entry carries extra fields that the
    // reader has to ignore.
    serve("GET", kCategories, ScriptedReply::json(R"([{"Id":3,"Name":"A"},{"Id":1,"Name":"B","SubscriberId":42,)"
                                                  R"("PrimaryCategoryName":"P","Extra":[1]},{"Id":3,"Name":"C"}])"));

    const Categories first = runTask(repository.getCategories(42));

    // Checked before the repository is called again, while the first fetch must be the sole
    // request.
    const RecordedRequest request = onlyRequest();
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.target, "/categories?subscriberIds=42");
    EXPECT_EQ(request.header("Authorization"), "Bearer AT1");
    EXPECT_EQ(entries(first), (Entries{{3, "C"}, {1, "B"}})) << "a repeated id keeps its first place and the last name";
    EXPECT_EQ(runTask(repository.getCategoryIds()), (Ids{3, 1}));
    // Without a subscriber id the call just reads the cache; it sends nothing even when the cache
    // is empty, as a later test shows.
    EXPECT_EQ(entries(runTask(repository.getCategories())), (Entries{{3, "C"}, {1, "B"}}));

    EXPECT_EQ(entries(runTask(repository.getCategories(42))), (Entries{{3, "C"}, {1, "B"}}));
    EXPECT_EQ(entries(runTask(repository.getCategories(7))), (Entries{{3, "C"}, {1, "B"}}))
        << "a held map is returned whatever subscriber is asked for";
    EXPECT_EQ(sent(), 1u);
    EXPECT_EQ(runTask(repository.getCategoryById(1)), (std::pair<std::int32_t, std::string>{1, "B"}));
}

TEST_F(CategoriesLookup, UnknownCategoryIdIsTheOneSharedFailure) {
    // The cache is still empty here, and the lookup fails at once instead of loading the
    // categories first.
    const auto before = failureOf(repository.getCategoryById(7));
    EXPECT_EQ(sent(), 0u) << "looking up an id never asks the service";

    serve("GET", kCategories, ScriptedReply::json(R"([{"Id":3,"Name":"A"}])"));
    runTask(repository.loadCategories(42));
    const auto after = failureOf(repository.getCategoryById(7));
    for (const auto& failure : {before, after}) {
        const auto* unknown = failureAs<WorkOrderException::WorkOrderUnknownCategoryId>(failure);
        ASSERT_NE(unknown, nullptr) << describeFailure(failure);
        EXPECT_EQ(unknown, &WorkOrderException::WorkOrderUnknownCategoryId::instance());
        // Comparing exception pointers checks identity, not content: the failures before and after
        // the load must both refer to the one shared object.
        EXPECT_EQ(failure, WorkOrderException::WorkOrderUnknownCategoryId::shared());
    }
    // The single request comes from loadCategories; neither lookup adds to it.
    EXPECT_EQ(sent(), 1u);
}

TEST_F(CategoriesLookup, AFailedFetchKeepsTheHeldMap) {
    serve("GET", kCategories, ScriptedReply::json(R"([{"Id":5,"Name":"E"}])"));
    // Puts {5: "E"} in the cache, the map that each failing reply below has to leave untouched.
    runTask(repository.loadCategories(1));

    struct Case {
        ScriptedReply reply;
        std::function<bool(const std::exception_ptr&)> expected;
    };
    // An absent Id or Name gives a missing-field failure. A null name, an object in place of the
    // array, or a bare null gives a decoding failure. The last two cases fail on the status
    // itself: 404 as a Response, 502 as a ServerError. The decoding cases look at what
    // readerFailure yields, the status cases at the failure directly.
    const std::vector<Case> cases = {
        {ScriptedReply::json(R"([{"Id":1}])"), [](auto f) { return failureAs<json::MissingFieldException>(readerFailure(f)) != nullptr; }},
        {ScriptedReply::json(R"([{"Name":"x"}])"), [](auto f) { return failureAs<json::MissingFieldException>(readerFailure(f)) != nullptr; }},
        {ScriptedReply::json(R"([{"Id":1,"Name":null}])"), [](auto f) { return failureAs<json::JsonDecodingException>(readerFailure(f)) != nullptr; }},
        {ScriptedReply::json(R"({"Id":1,"Name":"x"})"), [](auto f) { return failureAs<json::JsonDecodingException>(readerFailure(f)) != nullptr; }},
        {ScriptedReply::json("null"), [](auto f) { return failureAs<json::JsonDecodingException>(readerFailure(f)) != nullptr; }},
        {ScriptedReply::text("no", 404), [](auto f) { return failureAs<CoreException::Network::Response>(f) != nullptr; }},
        {ScriptedReply::text("down", 502), [](auto f) { return failureAs<CoreException::Network::ServerError>(f) != nullptr; }},
    };
    for (const Case& c : cases) {
        serve("GET", kCategories, c.reply);
        // loadCategories is used because getCategories(1) would return the held map without
        // sending anything, and no failure would occur.
        const auto failure = failureOf(repository.loadCategories(1));
        EXPECT_TRUE(c.expected(failure)) << c.reply.body << ": " << describeFailure(failure);
        // Reading without a subscriber id cannot start a fetch, so this check sees the cache
        // exactly as the failure left it.
        EXPECT_EQ(entries(runTask(repository.getCategories())), (Entries{{5, "E"}})) << c.reply.body;
    }
}

TEST_F(CategoriesLookup, AnEmptyAnswerIsStoredAndTheNextCallFetchesAgain) {
    serve("GET", kCategories, ScriptedReply::json("[]"));
    EXPECT_EQ(runTask(repository.getCategories(0)), Categories{});
    EXPECT_EQ(runTask(repository.getCategories(-3)), Categories{});
    // An empty map counts as nothing held, so the second call asks again. The ids 0 and -3 go out
    // as given, with no range check.
    EXPECT_EQ(sent(), 2u) << "an empty cache is fetched again";
    EXPECT_EQ(requests()[0].target, "/categories?subscriberIds=0");
    EXPECT_EQ(requests()[1].target, "/categories?subscriberIds=-3");

    // loadCategories always fetches and replaces, also with an empty map.
    serve("GET", kCategories, ScriptedReply::json(R"([{"Id":1,"Name":"A"}])"));
    runTask(repository.loadCategories(9));
    runTask(repository.loadCategories(9));
    // Two requests so far plus these two loads: the second load fetches even though the cache is
    // already filled.
    EXPECT_EQ(sent(), 4u);
    serve("GET", kCategories, ScriptedReply::json("[]"));
    runTask(repository.loadCategories(9));
    // The empty answer has replaced {1: "A"}, so the ids are gone and looking up id 1 fails again.
    EXPECT_EQ(runTask(repository.getCategoryIds()), Ids{});
    EXPECT_NE(failureAs<WorkOrderException::WorkOrderUnknownCategoryId>(failureOf(repository.getCategoryById(1))), nullptr);

    // After the profile data are cleared, the next call with a subscriber id fetches again.
    serve("GET", kCategories, ScriptedReply::json(R"([{"Id":2,"Name":"B"}])"));
    // The cache is empty at this point, so this call fetches and fills it, giving clear()
    // something to remove.
    runTask(repository.getCategories(9));
    runTask(local->clear());
    EXPECT_EQ(runTask(repository.getCategories()), Categories{});
    runTask(repository.getCategories(9));
    // The four requests above, one for the empty load, one to fill the cache and one after the
    // clear make 7. The call without a subscriber id adds none.
    EXPECT_EQ(sent(), 7u);
}

TEST_F(CategoriesLookup, SubscribersSeeTheHeldMapThenEachNewOne) {
    Emissions<Categories> seen(repository.subscribeOnCategories().asFlow());
    // A new subscriber first gets the map held now, here the empty one. Waiting for it before any
    // fetch fixes the numbering: the fetched map is then emission 2.
    EXPECT_EQ(seen.awaitCount(1), std::vector<Categories>{Categories{}});

    serve("GET", kCategories, ScriptedReply::json(R"([{"Id":1,"Name":"A"},{"Id":2,"Name":"B"}])"));
    runTask(repository.getCategories(42));
    EXPECT_EQ(seen.awaitCount(2).back(), (Categories{{1, "A"}, {2, "B"}}));

    // A forced load is needed here, since getCategories(42) would return the held map and never
    // store an equal one.
    runTask(repository.loadCategories(42));
    // A delivery that should not happen cannot be awaited, so the count is read only after
    // drain().
    drain();
    EXPECT_EQ(seen.values().size(), 2u) << "an equal map is not delivered again";

    serve("GET", kCategories, ScriptedReply::json(R"([{"Id":1,"Name":"A2"}])"));
    runTask(repository.loadCategories(42));
    // Id 2 is missing from the new answer and from the delivered map, so a load replaces the held
    // entries and does not merge into them.
    EXPECT_EQ(seen.awaitCount(3).back(), (Categories{{1, "A2"}}));
}

}  // namespace categories_test
