// The observable reads of the offline store on real database files, collected on the main
// loop: what each emits, which writes make it emit again, and that every collection removes
// its listener however it ends.
#include <functional>

#include <boost/asio/bind_cancellation_slot.hpp>
#include <boost/asio/cancellation_signal.hpp>

#include "SiteAuditLocalSupport.h"
#include "qorsdk/core/Notifier.h"
#include "qorsdk/core/QoFlow.h"

namespace qorsdk::test {

namespace {

/// Every value a stream emitted while it was watched.
template <class T>
class StreamRecorder {
public:
    // The watch begins in the constructor and its callback holds this, so a recorder must stay
    // where it was built. Values arrive as the main loop runs, so a test has to turn the loop
    // before it looks at them.
    explicit StreamRecorder(Flow<T> flow)
        : handle_(QoFlow<T>(std::move(flow)).watch([this](const T& value) { values_.push_back(value); })) {}
    ~StreamRecorder() { close(); }
    // Clearing the handle makes a second call harmless, so a test may close a recorder itself and
    // the destructor may close it again.
    void close() {
        if (handle_) handle_->close();
        handle_ = nullptr;
    }
    const std::vector<T>& values() const noexcept { return values_; }
    std::size_t count() const noexcept { return values_.size(); }
    // Needs at least one value, since back() of an empty vector is undefined; the tests call
    // started() first.
    decltype(auto) last() const { return values_.back(); }  // a reference, but bool for bool

private:
    // Declared before the handle so that the vector exists before the watch can call back, and is
    // destroyed after the handle.
    std::vector<T> values_;
    std::shared_ptr<Closeable> handle_;
};

class SiteAuditLocalStreams : public SiteAuditLocal {
protected:
    // Taken before a recorder exists, so TearDown can compare with what the store had from the
    // start and not with a fixed number.
    void SetUp() override { listenersAtStart_ = db->driver().listenerCount(); }

    /// A recorder that goes away at the end of a test closes its watch in a later unit of the
    /// loop: those units run here, so that no watch of this test is still running, listening
    /// to its store, when the next test of the process turns the loop.
    void TearDown() override {
        drain();
        EXPECT_EQ(db->driver().listenerCount(), listenersAtStart_) << "a watch of this test still listens";
    }

    /// Runs the loop until every recorder has emitted at least once.
    template <class... R>
    void started(const R&... recorders) {
        // One value from each recorder is enough to go on. The assertion leaves this helper alone,
        // not the calling test, though the test is still marked as failed.
        ASSERT_TRUE(runUntil([&] { return ((recorders.count() > 0) && ...); }));
        // Also runs what is still queued, so that a late extra emission is counted now and not
        // mistaken for the effect of the test's first write.
        drain();
    }

private:
    std::size_t listenersAtStart_ = 0;
};

}  // namespace

TEST_F(SiteAuditLocalStreams, EmitOnceAtOnceOverAnEmptyStore) {
    const std::size_t listenersBefore = db->driver().listenerCount();
    {
        // The inner block ends the life of the ten recorders before the second listener check;
        // their destructors close the watches.
        StreamRecorder history(source.subscribeOnSearchHistory(7));
        StreamRecorder flag(source.subscribeOnDateChangeFlag(1));
        StreamRecorder audits(source.subscribeOnAuditInfo(7));
        StreamRecorder areas(source.subscribeOnAuditAreas(1));
        StreamRecorder items(source.subscribeOnAuditCheckItems("1-l"));
        StreamRecorder comments(source.subscribeOnCheckItemComments("1-i0"));
        StreamRecorder allComments(source.subscribeOnAllComments());
        StreamRecorder templates(source.subscribeOnWorkOrderTemplates("1-i0"));
        StreamRecorder files(source.subscribeOnCommentAttachments());
        StreamRecorder commentFiles(source.subscribeOnCommentAttachmentsByCommentId(1));
        started(history, flag, audits, areas, items, comments, allComments, templates, files, commentFiles);
        // The expected list has one element, itself an empty list: the stream did emit, exactly
        // once, and had nothing to show. A stream that never emitted would have no element here.
        EXPECT_EQ(history.values(), std::vector<std::vector<SearchHistoryItemData>>{{}});
        EXPECT_EQ(flag.values(), std::vector<bool>{false});
        EXPECT_EQ(audits.values(), std::vector<std::vector<AuditData>>{{}});
        EXPECT_EQ(areas.values(), std::vector<std::vector<AuditAreaData>>{{}});
        EXPECT_EQ(items.values(), std::vector<std::vector<AuditCheckItemData>>{{}});
        EXPECT_EQ(comments.values(), std::vector<std::vector<CheckItemCommentData>>{{}});
        EXPECT_EQ(allComments.values(), std::vector<std::vector<CheckItemCommentData>>{{}});
        EXPECT_EQ(templates.values(), std::vector<std::vector<WorkOrderTemplateData>>{{}});
        EXPECT_EQ(files.values(), std::vector<std::vector<CommentAttachmentData>>{{}});
        EXPECT_EQ(commentFiles.values(), std::vector<std::vector<CommentAttachmentData>>{{}});
        EXPECT_EQ(db->driver().listenerCount(), listenersBefore + 10);
    }
    // Closing a watch takes effect in a later unit of the loop, so the listeners are counted after
    // the loop has run.
    drain();
    EXPECT_EQ(db->driver().listenerCount(), listenersBefore) << "a cancelled collection removes its listener";
}

TEST_F(SiteAuditLocalStreams, EmitAgainOnlyAfterWritesThatTellTheirSelect) {
    // Saved before the recorders start, so the audit is already in their first value and each
    // count begins at 1.
    saveAudit(1, 0, true, 1);
    StreamRecorder flag(source.subscribeOnDateChangeFlag(1));
    StreamRecorder audits(source.subscribeOnAuditInfo(7));
    StreamRecorder areas(source.subscribeOnAuditAreas(1));
    StreamRecorder items(source.subscribeOnAuditCheckItems("1-l"));
    StreamRecorder comments(source.subscribeOnCheckItemComments("1-i0"));
    StreamRecorder allComments(source.subscribeOnAllComments());
    StreamRecorder templates(source.subscribeOnWorkOrderTemplates("1-i0"));
    StreamRecorder files(source.subscribeOnCommentAttachments());
    started(flag, audits, areas, items, comments, allComments, templates, files);

    // A new comment: the comment streams emit, the check-item stream does not.
    CommonAttachmentData photo;
    photo.fileName = "a.jpg";
    const std::int32_t comment =
        run(source.saveComment({"1-i0", "Dirty", false, "2024-05-02", "ann"}, {photo}));
    ASSERT_TRUE(runUntil([&] { return comments.count() == 2 && allComments.count() == 2 && files.count() == 2; }));
    // That something did not happen cannot be waited for. The loop is run empty first, and then
    // the count of the item stream shows whether it emitted.
    drain();
    EXPECT_EQ(items.count(), 1u);
    ASSERT_EQ(comments.last().size(), 1u);
    EXPECT_EQ(comments.last().at(0).id, comment);
    ASSERT_EQ(comments.last().at(0).commentAttachments->size(), 1u);
    EXPECT_EQ(comments.last().at(0).commentAttachments->at(0).fileName, "a.jpg");

    // A date change of the item: the check-item stream emits, with the comment.
    run(source.updateCheckItemDate("1-i0", "2024-06-01"));
    ASSERT_TRUE(runUntil([&] { return items.count() == 2; }));
    // The item carries the comment saved earlier, although that save did not make this stream
    // emit. The comment appears with the next write that does.
    EXPECT_EQ(items.last().at(0).comments.size(), 1u);

    // An unchanged write emits an equal value again.
    const std::size_t flagsBefore = flag.count();
    run(source.makeAuditAsUnchanged(1));
    run(source.makeAuditAsUnchanged(1));
    ASSERT_TRUE(runUntil([&] { return flag.count() == flagsBefore + 2; }));
    EXPECT_EQ(flag.values().at(flagsBefore), flag.values().at(flagsBefore + 1));

    // Ten writes in one committed transaction: one emission; a rollback: none.
    const std::size_t itemsBefore = items.count();
    // The ten updates go through the queries inside a single transaction, so listeners are told
    // once, after the commit, and not once for each update.
    db->transaction([&] {
        for (int n = 0; n < 10; ++n) db->queries<AuditCheckItemQueries>().updateScore(n, "1-i0");
    });
    ASSERT_TRUE(runUntil([&] { return items.count() == itemsBefore + 1; }));
    EXPECT_THROW(db->transaction([&] {
        // The update itself succeeds before the exception undoes it, so this checks that a telling
        // is dropped on rollback and not sent at the time of the write.
        db->queries<AuditCheckItemQueries>().updateScore(1, "1-i0");
        throw std::runtime_error("abandon");
    }),
                 std::runtime_error);
    drain();
    EXPECT_EQ(items.count(), itemsBefore + 1);

    // Removing the audit: the audit list, change flag and areas emit; the rest do not.
    const std::size_t counts[] = {comments.count(), allComments.count(), templates.count(), files.count(),
                                  items.count()};
    const std::size_t auditCount = audits.count();
    const std::size_t areaCount = areas.count();
    const std::size_t flagCount = flag.count();
    run(source.removeAuditInfo(1));
    ASSERT_TRUE(runUntil([&] {
        return audits.count() == auditCount + 1 && areas.count() == areaCount + 1 && flag.count() == flagCount + 1;
    }));
    drain();
    EXPECT_TRUE(audits.last().empty());
    EXPECT_TRUE(areas.last().empty());
    EXPECT_FALSE(flag.last());
    // Must list the streams in the same order as the counts taken before the removal, since the
    // two arrays are compared place by place.
    const std::size_t after[] = {comments.count(), allComments.count(), templates.count(), files.count(),
                                 items.count()};
    EXPECT_TRUE(std::equal(std::begin(counts), std::end(counts), std::begin(after)));
}

TEST_F(SiteAuditLocalStreams, ListAuditsAndAreasWithTheOnesWithoutCheckListsLast) {
    // Saved first and expected last: with audit 2 stored before audit 1, neither the order of
    // saving nor a missing sort could give the expected list by chance.
    saveAudit(2, 0, false);  // an area, no check list
    saveAudit(1, 0, true, 2);
    saveAudit(3, 55, true, 1);  // known to the service: never listed
    // An area without check lists in an audit that has one, so the rule for the order is checked
    // among areas as well as among audits.
    run(source.saveAuditAreaInfo({AuditAreaInfoLocalParams{"1-b", 1, 12, "Bare", 0}}));
    StreamRecorder audits(source.subscribeOnAuditInfo(7));
    StreamRecorder areas(source.subscribeOnAuditAreas(1));
    started(audits, areas);

    ASSERT_EQ(audits.last().size(), 2u);
    EXPECT_EQ(audits.last().at(0).auditInfoId, 1);
    EXPECT_EQ(audits.last().at(0).itemsCount, 2);
    EXPECT_EQ(audits.last().at(1).auditInfoId, 2);
    EXPECT_EQ(audits.last().at(1).itemsCount, 0);

    ASSERT_EQ(areas.last().size(), 2u);
    const AuditAreaData& listed = areas.last().at(0);
    EXPECT_EQ(listed.auditAreaId, "1-a");
    ASSERT_EQ(listed.checkLists.size(), 1u);
    EXPECT_EQ(listed.checkLists.at(0), (AuditCheckListData{11, "1-l", "List", 2, 2, 1, false}))
        << "the check list carries the area's server id";
    // An area without check lists is still listed, with an empty list, and keeps its own server id
    // 12.
    EXPECT_EQ(areas.last().at(1), (AuditAreaData{"1-b", 12, "Bare", 0, {}}));
}

TEST_F(SiteAuditLocalStreams, GiveABusyCollectorOneEmissionForManyTellings) {
    saveAudit(1, 0, true, 1);
    std::vector<std::size_t> seen;
    Notifier gate;
    bool held = false;
    bool ended = false;
    // The lambda captures nothing and gets pointers as parameters. Parameters are copied into the
    // coroutine and live as long as it does, while captures would stay in the lambda object. What
    // they point to must outlive the collection.
    const auto collectSlowly = [](Flow<std::vector<CheckItemCommentData>> flow, std::vector<std::size_t>* out,
                                  Notifier* wait, bool* busy) -> Task<void> {
        co_await flow.collect([out, wait, busy](std::vector<CheckItemCommentData> comments) -> Task<void> {
            out->push_back(comments.size());
            // The first list is the one that holds the collector up; later ones return at once, so
            // the gate has to be opened a single time.
            if (out->size() > 1) co_return;
            *busy = true;
            // The stream waits for this callback before it delivers the next value, so the
            // collector counts as busy until the gate is opened.
            co_await wait->wait();
            *busy = false;
        });
    };
    const std::size_t listenersBefore = db->driver().listenerCount();
    boost::asio::cancellation_signal stop;
    // The completion handler is the sign that the collection has ended, and binding it to the slot
    // is what lets stop reach the running coroutine.
    launch(MainLoop::instance().executor(), collectSlowly(source.subscribeOnAllComments(), &seen, &gate, &held),
           boost::asio::bind_cancellation_slot(stop.slot(), [&ended](std::exception_ptr) { ended = true; }));
    ASSERT_TRUE(runUntil([&] { return held; }));
    // The three saves are committed while the collector is held. Their tellings merge into one,
    // and the read after the gate opens sees three comments, so the sizes are 0 and then 3.
    for (int n = 0; n < 3; ++n) run(source.saveComment({"1-i0", "Dirty", false, "2024-05-02", "ann"}, {}));
    drain();
    EXPECT_EQ(seen, std::vector<std::size_t>{0}) << "the collector is still busy with the first list";
    gate.notifyAll();
    ASSERT_TRUE(runUntil([&] { return seen.size() == 2; }));
    drain();
    EXPECT_EQ(seen, (std::vector<std::size_t>{0, 3})) << "three tellings, one more emission";
    EXPECT_FALSE(ended) << "a stream never ends on its own";
    EXPECT_EQ(db->driver().listenerCount(), listenersBefore + 1);

    stop.emit(boost::asio::cancellation_type::terminal);
    ASSERT_TRUE(runUntil([&] { return ended; }));
    EXPECT_EQ(db->driver().listenerCount(), listenersBefore) << "a cancelled collection removes its listener";
}

TEST_F(SiteAuditLocalStreams, EndWithAFailingReadAndRemoveTheListener) {
    saveAudit(1, 0, true, 1);
    const std::int32_t id = run(source.saveWorkOrderTemplate("1-i0", {}, {}));
    // Saving the template stored its contact row as well. Deleting that row directly leaves a
    // template the stream's read cannot complete.
    db->queries<ContactInfoQueries>().deleteByWorkOrderTemplateId(id);
    const std::size_t listenersBefore = db->driver().listenerCount();
    std::optional<std::string> failure;
    const auto collect = [](Flow<std::vector<WorkOrderTemplateData>> flow, std::optional<std::string>* out) -> Task<void> {
        try {
            // The collector does nothing, so the exception caught below can come only from the
            // stream's own read.
            co_await flow.collect([](std::vector<WorkOrderTemplateData>) -> Task<void> { co_return; });
        } catch (const NoSuchElementException& e) {
            *out = e.what();
        }
    };
    // This returns because the failure ends the collection; a healthy stream would keep it waiting
    // for the next write.
    run(collect(source.subscribeOnWorkOrderTemplates("1-i0"), &failure));
    // If the collection ended without this exception, failure would hold no value, and an empty
    // optional is not equal to a text.
    EXPECT_EQ(failure, "ResultSet returned null for ContactInfo:getByWorkOrderTemplateId");
    EXPECT_EQ(db->driver().listenerCount(), listenersBefore);
}

}  // namespace qorsdk::test
