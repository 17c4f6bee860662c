// The site-audit repository's streams as the domain logic gets them, collected on the main
// loop: what each emits over an empty store, how a download reaches them, and that every
// collection takes its store listener away however it ends.
#include <algorithm>
#include <functional>

#include "db/siteaudit/WorkOrderDetailQueries.h"
#include "qorsdk/core/QoFlow.h"
#include "siteaudit-downloads/SiteAuditRepositoryFixture.h"

namespace qorsdk::test {

namespace {

/// Every value a stream emitted while it was watched.
template <class T>
class RepositoryStreamWatch {
public:
    // Watching begins inside the constructor and the callback captures this, so the object must
    // stay at the address where it was built until it is closed.
    explicit RepositoryStreamWatch(Flow<T> flow)
        : handle_(QoFlow<T>(std::move(flow)).watch([this](const T& value) { values_.push_back(value); })) {}
    ~RepositoryStreamWatch() { close(); }
    // Dropping the handle makes a second call do nothing, so a test may close early and the
    // destructor can still call this.
    void close() {
        if (handle_) handle_->close();
        handle_ = nullptr;
    }
    const std::vector<T>& values() const noexcept { return values_; }
    std::size_t count() const noexcept { return values_.size(); }

private:
    // Declared before handle_ on purpose: members are built in this order, so the vector already
    // exists if the callback runs while handle_ is still being initialised.
    std::vector<T> values_;
    std::shared_ptr<Closeable> handle_;
};

using SiteAuditRepositoryStreams = SiteAuditRepositoryFixture;

// The fixture looks replies up by exact path, so this has to match what the download requests; any
// other path is answered with 404.
constexpr const char* kStreamsTreePath = "/subscribers/current/locations/auditinfo";

TEST_F(SiteAuditRepositoryStreams, OverAnEmptyStoreEachEmitsOneEmptyValueAtOnceAndTheirListenersGoWithThem) {
    // The count is compared as a difference, so listeners that exist before the streams open do
    // not matter.
    const std::size_t listenersBefore = db->driver().listenerCount();
    {
        RepositoryStreamWatch history(repository->subscribeOnSearchHistory(5));
        RepositoryStreamWatch flag(repository->subscribeOnDateChangeFlag(12));
        RepositoryStreamWatch audits(repository->subscribeOnCurrentAuditInfo(5));
        RepositoryStreamWatch areas(repository->subscribeOnCurrentAuditArea(12));
        RepositoryStreamWatch items(repository->subscribeOnAuditCheckItems("l"));
        RepositoryStreamWatch templates(repository->subscribeOnWorkOrderTemplates("i"));
        RepositoryStreamWatch files(repository->subscribeOnCommentAttachments());
        RepositoryStreamWatch commentFiles(repository->subscribeOnCommentAttachmentsByCommentId(1));
        RepositoryStreamWatch comments(repository->subscribeOnCheckItemComments("i"));
        RepositoryStreamWatch allComments(repository->subscribeOnAllComments());
        // Captures by reference, so each call reads the counts afresh. The number of entries must
        // match the 10 used in the checks below.
        const auto counts = [&] {
            return std::vector<std::size_t>{history.count(),      flag.count(),     audits.count(),
                                            areas.count(),        items.count(),    templates.count(),
                                            files.count(),        commentFiles.count(), comments.count(),
                                            allComments.count()};
        };
        // Waits for at least one value instead of exactly one, so a stream that emits twice fails
        // the exact check below and not this wait. It also guarantees that values()[0] exists in
        // the later checks.
        ASSERT_TRUE(runUntil([&] {
            const auto now = counts();
            return std::all_of(now.begin(), now.end(), [](std::size_t n) { return n > 0; });
        }));
        // Gives a late second emission the chance to arrive before the counts are compared.
        drain();
        // The parentheses matter: they make ten elements of value 1, while braces would make the
        // two elements 10 and 1.
        EXPECT_EQ(counts(), std::vector<std::size_t>(10, 1)) << "nothing more than the first value";
        EXPECT_TRUE(history.values()[0].empty());
        EXPECT_FALSE(flag.values()[0]) << "an unknown audit has no unsent changes";
        EXPECT_TRUE(audits.values()[0].empty());
        EXPECT_TRUE(areas.values()[0].empty());
        EXPECT_TRUE(items.values()[0].empty());
        EXPECT_TRUE(templates.values()[0].empty());
        EXPECT_TRUE(files.values()[0].empty());
        EXPECT_TRUE(commentFiles.values()[0].empty());
        EXPECT_TRUE(comments.values()[0].empty());
        EXPECT_TRUE(allComments.values()[0].empty());
        // Checked while the watches are still open, one listener for each of the ten streams. The
        // closing brace below then closes them all.
        EXPECT_EQ(db->driver().listenerCount(), listenersBefore + 10);
    }
    drain();
    EXPECT_EQ(db->driver().listenerCount(), listenersBefore) << "a cancelled collection removes its listener";
}

TEST_F(SiteAuditRepositoryStreams, ADownloadReachesTheAuditStreamsAsOneWholeTree) {
    // Area 345 comes first in the reply but has sort order 2, and 346 has sort order 1, so the
    // expected result reverses the order of the payload. That way the sorting is tested and not
    // just the order of insertion.
    answer(kStreamsTreePath,
           R"({"Id":0,"StartDate":"2024-05-01","Areas":[{"Id":345,"Name":"Front","SortOrder":2,"CheckLists":[)"
           R"({"Id":21,"Name":"Lobby","CheckListItems":[{"Name":"Floor","System":1},{"Name":"Door","System":1}]}]},)"
           R"({"Id":346,"Name":"Bare","SortOrder":1,"CheckLists":[]}]})");
    RepositoryStreamWatch flag(repository->subscribeOnDateChangeFlag(12));
    RepositoryStreamWatch audits(repository->subscribeOnCurrentAuditInfo(5));
    RepositoryStreamWatch areas(repository->subscribeOnCurrentAuditArea(12));
    // The first value, from the empty store, must be in before the download starts. Otherwise a
    // stream could see the finished tree as its first value and never reach the count of 2 awaited
    // below.
    ASSERT_TRUE(runUntil([&] { return flag.count() == 1 && audits.count() == 1 && areas.count() == 1; }));

    // The 12 and 5 passed here are the same numbers the streams were opened with; 12 comes back
    // below as auditId and inside the area ids.
    run(repository->createAuditInfo(false, 7, "Main St", "", "", "", "", "", "", 3, "Walk", 12, 5, "UTC", ""));
    ASSERT_TRUE(runUntil([&] { return flag.count() == 2 && audits.count() == 2 && areas.count() == 2; }));
    // Had the writes been announced one by one, the further emissions would show up here and push
    // the counts past 2.
    drain();
    EXPECT_EQ(flag.count(), 2u);
    EXPECT_EQ(audits.count(), 2u);
    EXPECT_EQ(areas.count(), 2u) << "the four writes were seen once, all done";
    EXPECT_TRUE(flag.values()[1]);
    ASSERT_EQ(audits.values()[1].size(), 1u);
    EXPECT_EQ(audits.values()[1][0].auditId, 12);
    // Floor and Door in the Lobby list make 2; area 346 has no check lists and adds nothing.
    EXPECT_EQ(audits.values()[1][0].itemsCount, 2);
    // Refers into the watch's own vector, so it holds only as long as no further value is
    // appended; nothing runs the loop after this point.
    const std::vector<AuditArea>& stored = areas.values()[1];
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].auditAreaId, "auditId=12_areaId=346") << "sorted by sort order";
    EXPECT_EQ(stored[1].auditAreaId, "auditId=12_areaId=345");
    ASSERT_EQ(stored[1].checkLists.size(), 1u);
    // The list id embeds the whole area id, hence the doubled prefix: "areaId=" followed by
    // "auditId=12_areaId=345", then the list name.
    EXPECT_EQ(stored[1].checkLists[0].checkListId, "areaId=auditId=12_areaId=345_checkListName=Lobby");
}

TEST_F(SiteAuditRepositoryStreams, AFailingReadEndsTheStreamAndTakesItsListener) {
    // A stored work-order template without its contact row cannot be read back.
    AuditInfoLocalParams audit;
    audit.auditInfoId = 1;
    run(local->saveAuditInfo(audit));
    // The rows are saved from the top down, each naming the one above: list "l" refers to area
    // "a", item "i" to list "l", and the template to item "i".
    run(local->saveAuditAreaInfo({AuditAreaInfoLocalParams{"a", 1, 11, "Area", 0}}));
    run(local->saveAuditCheckListInfo({AuditCheckListInfoLocalParams{"l", "a", "List", 0, false, false, 11}}));
    AuditCheckItemInfoLocalParams item;
    item.checkItemId = "i";
    item.auditCheckListId = "l";
    item.name = "Floor";
    run(local->saveAuditCheckItemInfo({item}));
    const std::int32_t id = run(local->saveWorkOrderTemplate("i", {}, {}));
    // Deletes through the generated queries and not the data source, which leaves the template row
    // in place with its contact gone.
    db->queries<ContactInfoQueries>().deleteByWorkOrderTemplateId(id);

    struct Case {
        const char* name;
        // A function and not a ready task, so the stream is created only when the loop calls it,
        // after the listener baseline has been taken.
        std::function<Task<void>()> collect;
    };
    // The flow is taken by value so that it lives in the coroutine's own frame for the whole
    // collection. The values themselves are ignored; only how the collection ends counts.
    const auto drainFlow = [](auto flow) -> Task<void> {
        co_await flow.collect([](auto) -> Task<void> { co_return; });
    };
    // Both cases expect the same failure text: reading the check items of "l" also reaches the
    // broken template of item "i".
    const std::vector<Case> cases = {
        {"work-order templates", [&] { return drainFlow(repository->subscribeOnWorkOrderTemplates("i")); }},
        {"check items", [&] { return drainFlow(repository->subscribeOnAuditCheckItems("l")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t listenersBefore = db->driver().listenerCount();
        // Turns the outcome into a value: the exception if the collection threw, null if it ended
        // normally. The fatal assertion can then stand in the test body, since it cannot be used
        // in a lambda that returns a value.
        const std::exception_ptr failure = [&]() -> std::exception_ptr {
            try {
                run(c.collect());
            } catch (...) {
                return std::current_exception();
            }
            return nullptr;
        }();
        ASSERT_NE(failure, nullptr) << "the stream ended without a failure";
        EXPECT_EQ(describeFailure(failure),
                  "NoSuchElementException: ResultSet returned null for ContactInfo:getByWorkOrderTemplateId");
        EXPECT_EQ(db->driver().listenerCount(), listenersBefore);
    }
}

}  // namespace

}  // namespace qorsdk::test
