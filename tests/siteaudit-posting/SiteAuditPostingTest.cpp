// Posting, re-sending, creating, saving and completing audits through the repository, against a
// real store and a loopback server: what is refused before anything is sent, the work orders
// created once and in turn, the bodies and their counts, and two sends of one audit kept apart.
#include <algorithm>
#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "SiteAuditPostingFixture.h"
#include "domain/exceptions/CoreException.h"
#include "qorsdk/api/exceptions/SiteAuditException.h"
#include "qorsdk/core/Throwable.h"

namespace site_audit_posting_test {

using namespace qorsdk;
using namespace qorsdk::test;

using CheckItemBody = remote::PostAuditParamsRemote::Area::CheckList::CheckItem;
using NotFilledAudit = SiteAuditException::SiteAuditNotFilledAudit;

// Every send that takes a finish date is given this one, so the body can be checked for the same
// text, unchanged.
const std::string kFinishDate = "2024-05-14T11:00:00";

/// The check item of a body by its server id.
const CheckItemBody* itemOf(const remote::PostAuditParamsRemote& body, std::int32_t serverId) {
    // Callers dereference the result without a null check. A missing item therefore records a
    // failure and gives this empty item, so the test goes on to its other expectations instead of
    // crashing. It is static because the pointer is used after the function has returned.
    static const CheckItemBody none;
    if (!body.areas) {
        ADD_FAILURE() << "the body has no areas";
        return &none;
    }
    // Only the list of areas may be absent here. Each area must carry its check lists and each
    // list its items, since both are dereferenced directly. The first item with the id wins, so a
    // test that looks items up this way needs ids that do not repeat.
    for (const auto& area : *body.areas)
        for (const auto& list : *area.checkLists)
            for (const auto& item : *list.checkListItems)
                if (item.id == serverId) return &item;
    ADD_FAILURE() << "no check item " << serverId << " in the body";
    return &none;
}

// Keeps the order of the requests, so comparing the result checks what was sent, how often and in
// which order. The query is not part of the text.
std::vector<std::string> pathsOf(const std::vector<RecordedRequest>& requests) {
    std::vector<std::string> paths;
    for (const RecordedRequest& request : requests) paths.push_back(request.method + " " + request.path);
    return paths;
}

// One untouched item next to a rated one is enough to refuse the three sends that finish an audit,
// while creating an open audit accepts the same stored data.
TEST_F(SiteAuditPosting, AnUntouchedItemStopsPostingAndResendingButNotAnOpenAudit) {
    storeAudit(1);
    storeArea(1, "a", 11, "Area", 1);
    storeCheckList("a", "l", 21, "List", 1);
    auto rated = storedItem("rated", "l", 1);
    rated.serverId = 1;
    // A stored score of -1 marks an item nobody has rated yet. The other item has a score of 1 and
    // carries the work order, so the refusal can come only from this one.
    auto untouched = storedItem("untouched", "l", -1);
    untouched.serverId = 2;
    storeItems({rated, untouched});
    prepareWorkOrder("rated", "Leak");
    // The endpoints would answer successfully. An empty request list further down therefore shows
    // that the repository stopped by itself, not that the server turned it away.
    answerWorkOrders({{"Leak", 701}});
    answerAuditsSaved();

    // Each entry is a function, not a task, so nothing is started until the loop calls it and each
    // send runs after the one before has failed.
    const std::vector<std::pair<std::string, std::function<Task<PostAuditInfo>()>>> refused = {
        {"postAudit", [this] { return repository->postAudit(1, kFinishDate, "en"); }},
        {"updateCompletedAudit", [this] { return repository->updateCompletedAudit(1, kFinishDate, "en", false); }},
        {"updateCompletedAudit, site-planning status",
         [this] { return repository->updateCompletedAudit(1, kFinishDate, "en", true); }},
    };
    for (const auto& [name, send] : refused) {
        SCOPED_TRACE(name);
        const std::exception_ptr failure = failureOfTask(send());
        // The addresses are compared: the failure has to be the shared instance itself, not merely
        // an exception of the same type.
        EXPECT_EQ(failureAs<NotFilledAudit>(failure), &NotFilledAudit::instance());
    }
    EXPECT_TRUE(requests().empty()) << "not even the work order is created";
    // A server id of -1 means the work order is still to be created. The refused sends must leave
    // it that way, or the next send would take it as done.
    EXPECT_EQ(workOrderServerIds(1), (std::vector<std::pair<std::string, std::int32_t>>{{"Leak", -1}}));
    EXPECT_FALSE(run(repository->isAllCheckItemsCompleted(1)));

    // Runs on the store the refusals left behind, so it also shows that they did no harm: the
    // pending work order is still found, created first and counted.
    const PostCreatedAuditInfo created = run(repository->createOpenAudit(1, "en"));
    EXPECT_EQ(created, (PostCreatedAuditInfo{.isSaved = true,
                                             .message = "",
                                             .checkListsCount = 1,
                                             .areasCount = 1,
                                             .workOrdersCount = 1,
                                             .commentsCount = 0,
                                             .auditId = 77}));
    EXPECT_EQ(pathsOf(requests()),
              (std::vector<std::string>{std::string("POST ") + kWorkOrdersPath, std::string("POST ") + kOpenAuditPath}));
    const auto body = sentBody(kOpenAuditPath);
    // The untouched item is sent without a score, not with the stored -1, while the rated item
    // keeps its 1. The id 701 answered for the work order is already in the same body.
    EXPECT_EQ(itemOf(body, 2)->score, std::nullopt);
    EXPECT_EQ(itemOf(body, 1)->score, 1);
    EXPECT_EQ(itemOf(body, 1)->workOrderIds, std::vector<std::int32_t>{701});
}

// Audit 1 is stored complete and with a pending work order, so a send that ignored the unknown id
// would have something to transmit and would be noticed.
TEST_F(SiteAuditPosting, AnAuditTheStoreDoesNotFindFailsBeforeAnythingIsSent) {
    storeRatedAudit(1);
    prepareWorkOrder("1-i0", "Leak");
    answerWorkOrders({});
    answerAuditsSaved();

    for (const std::int64_t id : {std::int64_t{404}}) {
        // The lambdas take the id by value, and discardValue turns the different result types into
        // one task type, so a single table can hold all five sends.
        const std::vector<std::pair<std::string, std::function<Task<void>()>>> sends = {
            {"postAudit", [this, id] { return discardValue(repository->postAudit(id, kFinishDate, "en")); }},
            {"updateCompletedAudit",
             [this, id] { return discardValue(repository->updateCompletedAudit(id, kFinishDate, "en", true)); }},
            {"createOpenAudit", [this, id] { return discardValue(repository->createOpenAudit(id, "en")); }},
            {"updateOpenAudit", [this, id] { return discardValue(repository->updateOpenAudit(id, "en")); }},
            {"completeOpenAudit",
             [this, id] { return discardValue(repository->completeOpenAudit(id, kFinishDate, "en")); }},
        };
        for (const auto& [name, send] : sends) {
            SCOPED_TRACE(name + " of " + std::to_string(id));
            // The exception is held in a variable of its own because failureAs gives a plain
            // pointer, which is still read in the two checks below.
            const std::exception_ptr raised = failureOfTask(send());
            const auto* failure = failureAs<IllegalArgumentException>(raised);
            ASSERT_NE(failure, nullptr);
            EXPECT_EQ(failure->message(), "Required value was null.");
        }
    }
    EXPECT_TRUE(requests().empty());
    // The work order of the stored audit is still pending: a send for one id must not create work
    // orders that belong to another.
    EXPECT_EQ(workOrderServerIds(1), (std::vector<std::pair<std::string, std::int32_t>>{{"Leak", -1}}));
}

// The answer depends on whether an untouched item exists, not on whether there are rated ones. An
// audit without items thus counts as completed, but an audit that is not stored does not.
TEST_F(SiteAuditPosting, AllCheckItemsCompletedOnlyForAStoredAuditWithoutUntouchedItems) {
    storeRatedAudit(1);
    storeRatedAudit(2);
    // Added to the items audit 2 already has, so a single untouched item among rated ones has to
    // turn the answer to false.
    storeItems({storedItem("2-untouched", "2-l", -1)});
    storeRatedAudit(3);
    // A score of -2 stands for not applicable. It is negative like -1 but is a decision of the
    // user, so audit 3 still counts as completed.
    storeItems({storedItem("3-not-applicable", "3-l", -2)});
    storeAudit(4);  // no check list: nothing left to rate
    storeArea(4, "4-a", 14, "Area", 1);

    // Id 404 is not stored. The query gives false for it, whereas the sends raise an exception for
    // the same id.
    const std::vector<std::pair<std::int64_t, bool>> cases = {{1, true}, {2, false}, {3, true}, {4, true}, {404, false}};
    for (const auto& [id, expected] : cases) EXPECT_EQ(run(repository->isAllCheckItemsCompleted(id)), expected) << id;
}

// The first attempt creates both work orders and then fails on the audit itself. The second
// attempt must reuse the recorded ids and send the audit alone.
TEST_F(SiteAuditPosting, PendingWorkOrdersAreCreatedBeforeTheAuditAndNeverAgain) {
    storeRatedAudit(1);
    // Stores the two items again under the ids storeRatedAudit gave them, now with server ids the
    // body can be searched for. The first also gets work order 880, which exists on the server
    // already.
    auto withWorkOrder = storedItem("1-i0", "1-l");
    withWorkOrder.serverId = 100;
    withWorkOrder.existedWorkOrderIds = {880};
    auto other = storedItem("1-i1", "1-l");
    other.serverId = 101;
    storeItems({withWorkOrder, other});
    prepareWorkOrder("1-i0", "Leak");
    prepareWorkOrder("1-i1", "Crack");
    answerWorkOrders({{"Leak", 701}, {"Crack", 702}});
    auto auditCalls = std::make_shared<std::atomic<int>>(0);
    // The first audit call sees 0 and is answered with 503; the next sees 1 and is saved. The
    // handler shares ownership of the counter, so it stays valid for as long as the route exists.
    stack.server.route("POST", kPostAuditPath, [auditCalls](const RecordedRequest&) {
        if ((*auditCalls)++ == 0) return ScriptedReply::json(R"({"Message":"busy"})", 503);
        return ScriptedReply::json(R"({"Saved":true})");
    });

    const std::exception_ptr failure = failureOfTask(repository->postAudit(1, kFinishDate, "en"));
    EXPECT_NE(failureAs<CoreException::Network::ServerError>(failure), nullptr);
    EXPECT_EQ(pathsOf(requests()),
              (std::vector<std::string>{std::string("POST ") + kWorkOrdersPath, std::string("POST ") + kWorkOrdersPath,
                                        std::string("POST ") + kPostAuditPath}));
    // The ids are kept although the audit failed. Without this the retry would create Leak and
    // Crack a second time.
    EXPECT_EQ(workOrderServerIds(1), (std::vector<std::pair<std::string, std::int32_t>>{{"Crack", 702}, {"Leak", 701}}));

    // Forgets the recorded requests but not the routes: the audit endpoint still answers, and its
    // counter goes on from where it was.
    stack.server.clear();
    const PostAuditInfo posted = run(repository->postAudit(1, kFinishDate, "en"));
    EXPECT_EQ(pathsOf(requests()), std::vector<std::string>{std::string("POST ") + kPostAuditPath});
    EXPECT_TRUE(posted.isSaved);
    // Three work orders are sent: 880, which was there before, and 701 and 702 from the first
    // attempt. The count covers what the body refers to, not what this call created.
    EXPECT_EQ(posted.workOrdersCount, 3);
    const auto body = sentBody(kPostAuditPath);
    // The work orders recorded on the item come before those created from its templates.
    EXPECT_EQ(itemOf(body, 100)->workOrderIds, (std::vector<std::int32_t>{880, 701}));
    EXPECT_EQ(itemOf(body, 101)->workOrderIds, std::vector<std::int32_t>{702});
}

// A failure between two creations must not lose the first id. If the ids were stored only after
// the last creation, the retry would duplicate the work order that had succeeded.
TEST_F(SiteAuditPosting, EachCreatedWorkOrderIsRecordedBeforeTheNextIsSent) {
    storeRatedAudit(1);
    prepareWorkOrder("1-i0", "Leak");
    prepareWorkOrder("1-i1", "Crack");
    answerAuditsSaved();
    // The first creation succeeds, the second is refused.
    auto creations = std::make_shared<std::atomic<int>>(0);
    // The answer depends on the order of arrival alone and not on the description, because the
    // test does not fix which of the two is sent first.
    stack.server.route("POST", kWorkOrdersPath, [creations](const RecordedRequest&) {
        if ((*creations)++ == 0) return ScriptedReply::json(R"({"id":701})");
        return ScriptedReply::json("{}", 500);
    });

    const std::exception_ptr failure = failureOfTask(repository->postAudit(1, kFinishDate, "en"));
    EXPECT_NE(failureAs<CoreException::Network::ServerError>(failure), nullptr);
    // With one work order refused, the audit must not go out, since it would lack the id of that
    // work order.
    EXPECT_TRUE(requestsTo(kPostAuditPath).empty());
    // One of the two holds the first answer's id, whichever was sent first; the other is still pending.
    auto ids = workOrderServerIds(1);
    ASSERT_EQ(ids.size(), 2u);
    // Sorting removes the dependence on which description got the id: {701, -1} and {-1, 701} both
    // become {-1, 701}.
    std::vector<std::int32_t> serverIds{ids[0].second, ids[1].second};
    std::sort(serverIds.begin(), serverIds.end());
    EXPECT_EQ(serverIds, (std::vector<std::int32_t>{-1, 701}));
    // Works out which description received 701. If Leak did, created is "Leak" and pending is
    // "Crack", and the retry has to send Crack only.
    const std::string created = ids[0].second == 701 ? ids[0].first : ids[1].first;
    const std::string pending = ids[0].second == 701 ? ids[1].first : ids[0].first;

    stack.server.clear();
    // Takes the place of the counting route and offers an id for the pending description only.
    answerWorkOrders({{pending, 702}});
    const PostAuditInfo posted = run(repository->postAudit(1, kFinishDate, "en"));
    const auto creationsSent = requestsTo(kWorkOrdersPath);
    ASSERT_EQ(creationsSent.size(), 1u);
    // The sent description is joined from parts by " / ", so the separator in front makes sure
    // that the text found is the description of the pending work order.
    EXPECT_NE(creationsSent[0].body.find(" / " + pending), std::string::npos);
    EXPECT_EQ(posted.workOrdersCount, 2);
    EXPECT_EQ(workOrderServerIds(1).size(), 2u);
    // The work order created first keeps 701, and the other now has 702. A second creation of the
    // first would have left a different id or an extra request.
    for (const auto& [description, serverId] : workOrderServerIds(1))
        EXPECT_EQ(serverId, description == created ? 701 : 702) << description;
}

// Two separate repository objects send the same audit at once. They must behave like one: the
// second waits, then finds both work orders recorded and only sends its audit.
TEST_F(SiteAuditPosting, TwoRepositoriesOfOneRootSendOneAuditInTurn) {
    storeRatedAudit(1);
    prepareWorkOrder("1-i0", "Leak");
    prepareWorkOrder("1-i1", "Crack");
    answerAuditsSaved();
    // The first creation is held while the other send could start its own.
    auto gate = std::make_shared<AnswerGate>();
    // A failed ASSERT leaves the test function early, before the gate is opened further down. The
    // destructor opens it on that path too, so no answer stays held. On the normal path the gate
    // is then opened twice.
    struct OpenAtExit {
        std::shared_ptr<AnswerGate> gate;
        ~OpenAtExit() { gate->open(); }
    } openAtExit{gate};
    // The id follows the description, 701 for Leak and 702 for Crack, so the final ids are known
    // whatever the order of creation. Every creation answer waits for the gate, but once open it
    // holds none back.
    stack.server.route("POST", kWorkOrdersPath, [gate](const RecordedRequest& request) {
        ScriptedReply reply = ScriptedReply::json(request.body.find(" / Leak") != std::string::npos ? R"({"id":701})"
                                                                                                      : R"({"id":702})");
        reply.heldBy = gate;
        return reply;
    });
    // The creations the client has made ready to go, counted on the main loop before the engine
    // takes them: a send that did not wait its turn would have made its own without any answer.
    const auto creationsStarted = countRequestsLeaving(*stack.client, kWorkOrdersPath);
    // Both repositories get the same sendLocks object. It is what makes them take turns, as they
    // share no other state that the test hands them here.
    const auto first = makeRepository(sendLocks);
    const auto second = makeRepository(sendLocks);

    using Outcome = std::optional<Result<PostAuditInfo>>;
    // An empty optional means that the send has not ended yet. The completion handler shares
    // ownership of it, so a late result still has somewhere to go after the test has returned.
    const auto firstOutcome = std::make_shared<Outcome>();
    const auto secondOutcome = std::make_shared<Outcome>();
    // The handler owns what the send needs, should the test end before the send does.
    const auto keep = [](std::shared_ptr<Outcome> out, std::shared_ptr<SiteAuditRepositoryImpl> sender) {
        // A raised exception is stored as a failed result, so either ending fills the optional and
        // the wait below cannot hang on a send that failed.
        return [out, sender](std::exception_ptr e, PostAuditInfo info) {
            out->emplace(e ? Result<PostAuditInfo>::failure(e) : Result<PostAuditInfo>::success(std::move(info)));
        };
    };
    launch(MainLoop::instance().executor(), first->postAudit(1, kFinishDate, "en"), keep(firstOutcome, first));
    launch(MainLoop::instance().executor(), second->postAudit(1, kFinishDate, "de"), keep(secondOutcome, second));
    // Waits until the first creation has reached the server, where its answer is held. From then
    // on the first send cannot advance, and the second has no reason to be idle except the lock.
    ASSERT_TRUE(runUntil([this] { return !requestsTo(kWorkOrdersPath).empty(); }));
    // Everything either send can do without an answer is done now.
    drain();
    EXPECT_EQ(*creationsStarted, 1) << "the second send waits for the first";
    EXPECT_EQ(requestsTo(kWorkOrdersPath).size(), 1u);
    // With the answers released, the first send creates its second work order and posts its audit,
    // and then the other send gets its turn.
    gate->open();
    ASSERT_TRUE(runUntil([&] { return firstOutcome->has_value() && secondOutcome->has_value(); }));

    EXPECT_EQ(requestsTo(kWorkOrdersPath).size(), 2u) << "each pending work order is created once";
    const auto audits = requestsTo(kPostAuditPath);
    ASSERT_EQ(audits.size(), 2u);
    // Both results count two work orders, although the second send created none: it reads the ids
    // that the first one stored.
    for (const auto& outcome : {firstOutcome, secondOutcome}) {
        ASSERT_TRUE((*outcome)->isSuccess());
        EXPECT_EQ((*outcome)->getOrThrow().workOrdersCount, 2);
    }
    // Both audits went to one path, so each recorded body is decoded on its own. The ids of all
    // items are gathered and sorted, because it matters that both are present, not which item
    // comes first.
    for (const RecordedRequest& audit : audits) {
        const auto body = json::httpClientJson().decode<remote::PostAuditParamsRemote>(audit.body);
        std::vector<std::int32_t> ids;
        for (const auto& item : *(*body.areas)[0].checkLists->at(0).checkListItems)
            ids.insert(ids.end(), item.workOrderIds->begin(), item.workOrderIds->end());
        std::sort(ids.begin(), ids.end());
        EXPECT_EQ(ids, (std::vector<std::int32_t>{701, 702}));
    }
}

// Areas without check lists are not counted and not sent, and comments are counted one by one,
// also when several belong to the same item.
TEST_F(SiteAuditPosting, CountsComeFromTheStoredAreasAndTheIssuesSent) {
    storeAudit(1);
    storeArea(1, "front", 11, "Front", 1);
    storeArea(1, "parking", 12, "Parking", 2);
    storeArea(1, "back", 13, "Back", 3);
    std::vector<AuditCheckItemInfoLocalParams> items;
    // Gives front two lists and back three, with one item each, and parking none. That makes 2 + 3
    // = 5 check lists in two areas.
    for (const auto& [area, count] : std::vector<std::pair<std::string, int>>{{"front", 2}, {"back", 3}}) {
        for (int n = 0; n < count; ++n) {
            const std::string list = area + "-l" + std::to_string(n);
            storeCheckList(area, list, 300 + n, list, n);
            items.push_back(storedItem(list + "-i", list));
        }
    }
    storeItems(items);
    // Two comments go to one item and one to another. The expected 3 therefore differs from the
    // number of items with comments, which is 2.
    for (const auto& [item, text] : std::vector<std::pair<std::string, std::string>>{
             {"front-l0-i", "one"}, {"front-l0-i", "two"}, {"back-l2-i", "three"}})
        run(store->saveComment({item, text, false, "2024-05-14T10:30:00", "Dana Reed"}, {}));
    answerAuditsSaved();

    const PostAuditInfo sent = run(repository->updateCompletedAudit(1, kFinishDate, "en", false));
    EXPECT_EQ(sent, (PostAuditInfo{.isSaved = true,
                                   .message = "",
                                   .checkListsCount = 5,
                                   .areasCount = 2,
                                   .workOrdersCount = 0,
                                   .commentsCount = 3}));
    const auto body = sentBody(kCompletedAuditPath);
    // The count in the result must agree with a count made over the body that was really sent.
    EXPECT_EQ(countAuditUploadIssues(body), 3);
    ASSERT_EQ(body.areas->size(), 2u) << "the area without check lists is left out";
    // The size is asserted before the elements are read, as an index past the end would be
    // undefined behaviour. Area 12 is missing between 11 and 13.
    EXPECT_EQ((*body.areas)[0].id, 11);
    EXPECT_EQ((*body.areas)[1].id, 13);
}

// Runs the same stored audit through all six uploads, so that a difference between the bodies can
// come only from the operation.
TEST_F(SiteAuditPosting, EveryUploadGoesToItsEndpointWithItsStatusFinishDateAndScoreEncoding) {
    storeRatedAudit(1);
    // The item with the stored score -2 shows the difference in encoding: some uploads send -1 for
    // it, the others send no score at all.
    auto notApplicable = storedItem("1-na", "1-l", -2);
    notApplicable.serverId = 55;
    storeItems({notApplicable});
    answerAuditsSaved();

    // What one upload must put on the wire. An empty optional is an expectation too: the body must
    // then have no status, or no score for the item.
    struct Case {
        std::string name;
        std::function<Task<void>()> send;
        std::string method;
        std::string path;
        std::optional<std::int32_t> status;
        std::string finishDate;
        std::optional<std::int32_t> notApplicableScore;
    };
    // The open-audit uploads carry a status, 1 while the audit stays open and 2 on completion, and
    // a finish date only on completion. The site-planning flag changes neither path nor date, only
    // the score of the item: -1 instead of none.
    const std::vector<Case> cases = {
        {"postAudit", [this] { return discardValue(repository->postAudit(1, kFinishDate, "fr")); }, "POST",
         kPostAuditPath, std::nullopt, kFinishDate, std::nullopt},
        {"updateCompletedAudit",
         [this] { return discardValue(repository->updateCompletedAudit(1, kFinishDate, "fr", false)); }, "PUT",
         kCompletedAuditPath, std::nullopt, kFinishDate, std::nullopt},
        {"updateCompletedAudit, site-planning status",
         [this] { return discardValue(repository->updateCompletedAudit(1, kFinishDate, "fr", true)); }, "PUT",
         kCompletedAuditPath, std::nullopt, kFinishDate, -1},
        {"createOpenAudit", [this] { return discardValue(repository->createOpenAudit(1, "fr")); }, "POST",
         kOpenAuditPath, 1, "", -1},
        {"updateOpenAudit", [this] { return discardValue(repository->updateOpenAudit(1, "fr")); }, "PUT",
         kOpenAuditPath, 1, "", -1},
        {"completeOpenAudit", [this] { return discardValue(repository->completeOpenAudit(1, kFinishDate, "fr")); },
         "PUT", kOpenAuditPath, 2, kFinishDate, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Leaves just the request of this case, so the path check and sentBody cannot pick up an
        // earlier one. No work order is prepared, so exactly one request is due.
        stack.server.clear();
        run(c.send());
        ASSERT_EQ(pathsOf(requests()), std::vector<std::string>{c.method + " " + c.path});
        const auto body = sentBody(c.path);
        EXPECT_EQ(body.status, c.status);
        EXPECT_EQ(body.finishDate, c.finishDate);
        EXPECT_EQ(body.language, "fr");
        EXPECT_EQ(itemOf(body, 55)->score, c.notApplicableScore);
        EXPECT_EQ(itemOf(body, 55)->unlisted, false);
    }
}

// The third argument-made item, 1-i2, gets one comment, and the completing call must count it even
// though the server does not report success.
TEST_F(SiteAuditPosting, OpenAuditResultsCarryTheAnswerAndTheCounts) {
    storeRatedAudit(1, 3);
    run(store->saveComment({"1-i2", std::string("Loose"), false, "2024-05-14T10:30:00", "Dana Reed"}, {}));
    // The two flags contradict each other on purpose. The expected isSaved is false, so for an
    // open audit the result follows IsSuccess and not Saved.
    stack.server.route("PUT", kOpenAuditPath,
                       [](const RecordedRequest&) { return ScriptedReply::json(R"({"IsSuccess":false,"Saved":true})"); });

    const PostAuditInfo completed = run(repository->completeOpenAudit(1, kFinishDate, "en"));
    EXPECT_EQ(completed, (PostAuditInfo{.isSaved = false,
                                        .message = "",
                                        .checkListsCount = 1,
                                        .areasCount = 1,
                                        .workOrdersCount = 0,
                                        .commentsCount = 1}));
}

// The two arguments are both numbers, so different values are used to show that neither is
// swapped: 15 is the location and 3 the template type.
TEST_F(SiteAuditPosting, IsAuditCanBeCreatedAsksTheServiceForTheLocationAndTemplate) {
    stack.server.route("GET", "/subscribers/current/locations/checkAuditInfo", [](const RecordedRequest&) {
        // The key for the maximum count is absent from the answer, and the result then reads false
        // for it.
        return ScriptedReply::json(R"({"Success":true,"OpenAuditExists":true})");
    });

    const CheckAuditInfo answer = run(repository->isAuditCanBeCreated(15, 3));
    EXPECT_EQ(answer, (CheckAuditInfo{.isCanBeCreated = true, .isOpenAuditMaxCount = false, .isOpenAuditExists = true}));
    EXPECT_EQ(onlyRequestOf(stack.server).query, "locationId=15&templateTypeId=3");
}

}  // namespace site_audit_posting_test
