// The audit downloads of the site-audit repository over a real store and a loopback server:
// what a new, open or completed audit is stored as, when a load answers false without asking,
// and that stored work and the store stay whole when a download meets unsent work, a reused
// time stamp or a failing write.
#include <algorithm>
#include <functional>
#include <optional>

#include <SQLiteCpp/Database.h>

#include "db/siteaudit/AuditInfoQueries.h"
#include "http/RemoteTestHelpers.h"
#include "qorsdk/core/Unit.h"
#include "qorsdk/json/Record.h"
#include "siteaudit-downloads/SiteAuditRepositoryFixture.h"

namespace qorsdk::test {

namespace {

// Answers are registered by path without the query: a new audit is requested with
// `?locationId=7&templateId=3` appended and is still answered from here. The 12 in the other two
// paths is the audit id that `loadOpen` and `loadCompleted` ask for.
constexpr const char* kNewAuditPath = "/subscribers/current/locations/auditinfo";
constexpr const char* kOpenAuditPath = "/v3/subscribers/current/siteaudit/12";
constexpr const char* kCompletedAuditPath = "/v3/subscribers/current/siteaudit/completed/12";

// Area 345 "Front" holding check list "Lobby" (items Floor and Door) and the empty list "Spare",
// then area 346 without check lists.
std::string downloadedTree(const std::string& emails = "boss@x.com", const std::string& doorName = "Door") {
    // The answer's own id is 99, which no test uses as an audit id, so a stored 99 would show that
    // the wrong id was taken. Both arguments go into the JSON without escaping and must not
    // contain quotes. Tests pass "Gate" for "Door" to tell a second answer from the first.
    return R"({"Id":99,"StartDate":"2024-05-01T08:00:00","Emails":")" + emails +
           R"(","Areas":[{"Id":345,"Name":"Front","SortOrder":2,"CheckLists":[)"
           R"({"Id":21,"Name":"Lobby","TemplateName":"Walk","SortOrder":4,"CheckListItems":[)"
           R"({"Id":70,"Name":"Floor","Score":4,"System":1,"Date":"2024-04-01","PassThreshold":2,"Range":[1,2],)"
           R"("WorkOrderIds":[5],"StatisticItems":[{"CheckListItemId":981,"Score":3}]},)"
           R"({"Id":71,"Name":")" +
           doorName +
           R"(","Score":50,"System":4,"Date":"2024-04-02","PassThreshold":80}]},)"
           R"({"Id":22,"Name":"Spare","CheckListItems":[]}]},)"
           R"({"Id":346,"Name":"Bare","SortOrder":1,"CheckLists":[]}]})";
}

// Keys are built from the local audit id and the server's area id, so the same tree stored under
// two audits never shares a key.
std::string areaKey(std::int64_t auditId) { return "auditId=" + std::to_string(auditId) + "_areaId=345"; }
std::string lobbyKey(std::int64_t auditId) { return "areaId=" + areaKey(auditId) + "_checkListName=Lobby"; }
// Each key contains the whole key of its parent. For audit 12 this gives
// "checkListId=areaId=auditId=12_areaId=345_checkListName=Lobby_checkItemName=Floor".
std::string floorKey(std::int64_t auditId) { return "checkListId=" + lobbyKey(auditId) + "_checkItemName=Floor"; }

class SiteAuditDownloads : public SiteAuditRepositoryFixture {
protected:
    // No row gives an empty optional, which the tests use to check that an audit was not stored.
    std::optional<AuditInfoLocal> storedAudit(std::int64_t id) {
        return db->queries<AuditInfoQueries>().getById(id).executeAsOneOrNull();
    }
    std::vector<AuditCheckItemData> lobbyItems(std::int64_t auditId) {
        return run(local->getAllItemsByAuditCheckListId(lobbyKey(auditId)));
    }
    // The pointer goes into `items`, so the caller must keep that vector alive while using it. A
    // missing name adds a test failure and returns null; callers that can't be sure of the item
    // have to check before they dereference.
    const AuditCheckItemData* itemNamed(const std::vector<AuditCheckItemData>& items, const std::string& name) {
        for (const AuditCheckItemData& item : items)
            if (item.name == name) return &item;
        ADD_FAILURE() << "no item " << name;
        return nullptr;
    }
    /// Whether the Lobby list of audit `auditId` holds an item of that name.
    bool lobbyHolds(std::int64_t auditId, const std::string& name) {
        // The vector lives in this method and only a bool leaves it, so the answer can be used
        // directly in an expectation, unlike the pointer from `itemNamed`.
        const std::vector<AuditCheckItemData> items = lobbyItems(auditId);
        return std::any_of(items.begin(), items.end(),
                           [&name](const AuditCheckItemData& item) { return item.name == name; });
    }
    // `timeStamp` becomes the local id of the audit. With the default empty `date` the items keep
    // the dates the server sent; a given date replaces them.
    Task<void> create(std::int64_t timeStamp, std::string date = "", std::int32_t userId = 5) {
        return repository->createAuditInfo(false, 7, "Main St", "0042", "Springfield", "1 Main St", "IL", "62701",
                                           "US", 3, "Store walk", timeStamp, userId, "America/Chicago", date);
    }
    Task<bool> loadOpen() { return repository->loadOpenAuditById(false, 7, "Main St", 3, "Store walk", 12, 5, "UTC"); }
    // True asks for a new download of an audit that is already stored; false is content with the
    // stored copy.
    Task<bool> loadCompleted(bool isSitePlanningStatus) {
        return repository->loadCompletedAuditById(false, 7, "Main St", 3, "Store walk", 12, 5, "UTC",
                                                  isSitePlanningStatus);
    }
    /// User work on audit `auditId`: one comment on its Floor item.
    void commentOnFloor(std::int64_t auditId) {
        // The comment goes straight into the store and doesn't mark the audit as changed. A test
        // that needs unsent work calls `makeAuditAsChanged` as well.
        run(local->saveComment({floorKey(auditId), "Dirty", false, "2024-05-02", "ann"}, {}));
    }
    // An audit without Lobby items counts as 0 comments, so this can also be asked after the audit
    // was removed. `floor` points into `items`, which is why the vector is held in a local here.
    std::size_t floorComments(std::int64_t auditId) {
        const std::vector<AuditCheckItemData> items = lobbyItems(auditId);
        const AuditCheckItemData* floor = items.empty() ? nullptr : itemNamed(items, "Floor");
        return floor ? floor->comments.size() : 0;
    }
    bool isMarked(std::int64_t auditId) { return run(local->subscribeOnDateChangeFlag(auditId).first()); }
    /// A statement of the database file from another connection (a trigger, say).
    void execOnFile(const std::string& sql) {
        // The driver is opened first because OPEN_READWRITE doesn't create a missing file. The
        // second connection is a temporary and closes at the end of the statement, before the
        // repository writes again.
        db->driver().open();
        SQLite::Database(db->driver().filePath().string(), SQLite::OPEN_READWRITE).exec(sql);
    }
    /// Starts `task` on the main loop; `*result` is set once it ends.
    template <class T>
    void start(Task<T> task, std::optional<Result<T>>* result) {
        // The lambda is a coroutine that can still be running after `start` has returned and
        // `body` is gone. It therefore captures nothing and gets the task and the result pointer
        // as parameters, which live in the coroutine's own frame. `*result` must outlive the task.
        auto body = [](Task<T> t, std::optional<Result<T>>* out) -> Task<void> {
            T value = co_await std::move(t);
            out->emplace(Result<T>::success(std::move(value)));
        };
        // The body fills `*result` on success only. An exception skips that step and arrives here,
        // so a waiting test sees a value in either case.
        launch(MainLoop::instance().executor(), body(std::move(task), result), [result](std::exception_ptr e) {
            if (e) result->emplace(Result<T>::failure(e));
        });
    }
};

TEST_F(SiteAuditDownloads, ANewAuditIsStoredUnderTheTimeStampAsChangedWithEveryItemUntouched) {
    answer(kNewAuditPath, downloadedTree());
    run(create(12, "2025-05-05"));

    ASSERT_EQ(requests().size(), 1u);
    EXPECT_EQ(requests()[0].method, "GET");
    EXPECT_EQ(requests()[0].target, "/subscribers/current/locations/auditinfo?locationId=7&templateId=3");

    const std::optional<AuditInfoLocal> audit = storedAudit(12);
    ASSERT_TRUE(audit.has_value());
    EXPECT_EQ(audit->serverId, 0) << "the answer's own id is not the new audit's";
    // A new audit exists only on the device, so it starts out marked as changed; a loaded one
    // starts unmarked.
    EXPECT_TRUE(audit->isDataChange);
    EXPECT_EQ(audit->userId, 5);
    EXPECT_EQ(audit->templateId, 3);
    EXPECT_EQ(audit->templateName, "Store walk");
    EXPECT_EQ(audit->locationId, 7);
    EXPECT_EQ(audit->locationName, "Main St");
    EXPECT_EQ(audit->storeId, "0042");
    EXPECT_EQ(audit->city, "Springfield");
    EXPECT_EQ(audit->address, "1 Main St");
    EXPECT_EQ(audit->state, "IL");
    EXPECT_EQ(audit->zip, "62701");
    EXPECT_EQ(audit->country, "US");
    EXPECT_EQ(audit->timeZone, "America/Chicago");
    // The start date comes from the answer even though a date was passed to `create`; that date
    // goes to the check items.
    EXPECT_EQ(audit->startDate, "2024-05-01T08:00:00");
    EXPECT_EQ(audit->endDate, std::nullopt);
    // `create` takes no send flag. It is true here because the answer names an address.
    EXPECT_TRUE(audit->isSendEmail);
    EXPECT_EQ(audit->emails, std::vector<std::string>{"boss@x.com"});

    const std::vector<AuditAreaData> areas = run(local->getAreasWithCheckLists(12));
    ASSERT_EQ(areas.size(), 2u);
    EXPECT_EQ(areas[0].auditAreaId, areaKey(12));
    EXPECT_EQ(areas[0].serverId, 345);
    EXPECT_EQ(areas[0].name, "Front");
    // Area 345 comes first although its sort order 2 is above the 1 of area 346: the list is not
    // ordered by this field.
    EXPECT_EQ(areas[0].sortOrder, 2);
    ASSERT_EQ(areas[0].checkLists.size(), 2u);
    EXPECT_EQ(areas[0].checkLists[0].checkListId, lobbyKey(12));
    EXPECT_EQ(areas[0].checkLists[1].checkListId, "areaId=" + areaKey(12) + "_checkListName=Spare");
    EXPECT_FALSE(run(local->isCustomAuditCheckList(lobbyKey(12)))) << "a downloaded check list is not custom";
    EXPECT_EQ(areas[1].auditAreaId, "auditId=12_areaId=346");
    EXPECT_TRUE(areas[1].checkLists.empty());
    // A check list and an area without content are stored as empty ones and are not left out.
    EXPECT_TRUE(run(local->getAllItemsByAuditCheckListId(areas[0].checkLists[1].checkListId)).empty());

    const std::vector<AuditCheckItemData> items = lobbyItems(12);
    ASSERT_EQ(items.size(), 2u);
    // The server sent the scores 4 and 50 and dates from April. A new audit resets each score to
    // -1 and sets each date to the one passed in.
    for (const AuditCheckItemData& item : items) {
        SCOPED_TRACE(item.name);
        EXPECT_EQ(item.score, -1);
        EXPECT_EQ(item.date, "2025-05-05");
        EXPECT_EQ(item.sortOrder, 0);
    }
    const AuditCheckItemData* floor = itemNamed(items, "Floor");
    ASSERT_NE(floor, nullptr);
    EXPECT_EQ(floor->auditCheckItemId,
              "checkListId=areaId=auditId=12_areaId=345_checkListName=Lobby_checkItemName=Floor");
    // Statistics survive the reset of score and date; they are identified by the `CheckListItemId`
    // of the answer.
    ASSERT_EQ(floor->shortStatisticItems.size(), 1u);
    EXPECT_EQ(floor->shortStatisticItems[0].id, 981);
    const AuditCheckItemData* door = itemNamed(items, "Door");
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->ratingSystem, AuditCheckItemRatingSystemData::PASS_FAIL)
        << "a percentage item without the site-planning switch";
    // The server sent a threshold of 80 for this item. Once it is stored as a pass/fail item the
    // threshold becomes 2.
    EXPECT_EQ(door->passThreshold, 2);
}

TEST_F(SiteAuditDownloads, TheReportAddressesDecideTheSendFlagAndAnEmptyDateKeepsTheServersDates) {
    struct Case {
        const char* emails;
        bool isSendEmail;
        std::vector<std::string> stored;
    };
    const std::vector<Case> cases = {
        {"", false, {}},
        {"a@b.c", true, {"a@b.c"}},
        {"a@b.c,d@e.f", true, {"a@b.c", "d@e.f"}},
    };
    // The value is raised before use, so the rounds store audits 101, 102 and 103. Each creation
    // needs an id of its own, because one that is already stored is refused.
    std::int64_t timeStamp = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.emails);
        answer(kNewAuditPath, downloadedTree(c.emails));
        run(create(++timeStamp));
        const std::optional<AuditInfoLocal> audit = storedAudit(timeStamp);
        ASSERT_TRUE(audit.has_value());
        // The flag follows from the list: no address gives false, one or more give true.
        EXPECT_EQ(audit->isSendEmail, c.isSendEmail);
        EXPECT_EQ(audit->emails, c.stored);
        const std::vector<AuditCheckItemData> items = lobbyItems(timeStamp);
        // The assertion on the size stops the test before `itemNamed` could return null on an
        // empty list and be dereferenced below.
        ASSERT_EQ(items.size(), 2u);
        // Each item keeps its own date from the answer, as `create` was called without one.
        EXPECT_EQ(itemNamed(items, "Floor")->date, "2024-04-01");
        EXPECT_EQ(itemNamed(items, "Door")->date, "2024-04-02");
    }
}

TEST_F(SiteAuditDownloads, AnOpenAuditIsStoredUnderItsServerIdUnchangedWithoutAddressAndWithItsScores) {
    answer(kOpenAuditPath, downloadedTree());
    EXPECT_TRUE(run(loadOpen()));
    ASSERT_EQ(requests().size(), 1u);
    EXPECT_EQ(requests()[0].target, kOpenAuditPath);

    const std::optional<AuditInfoLocal> audit = storedAudit(12);
    ASSERT_TRUE(audit.has_value());
    // 12 is the id that was asked for. The answer itself carries 99, which is ignored here as
    // well.
    EXPECT_EQ(audit->serverId, 12);
    EXPECT_FALSE(audit->isDataChange);
    // The load has no parameters for these fields. They are stored as empty texts and not as
    // missing values, a difference that a reader of the optional fields would see.
    for (const std::optional<std::string>& text :
         {audit->storeId, audit->city, audit->address, audit->state, audit->zip, audit->country})
        EXPECT_EQ(text, "");
    EXPECT_EQ(audit->locationId, 7);
    EXPECT_EQ(audit->timeZone, "UTC");
    const std::vector<AuditCheckItemData> items = lobbyItems(12);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(itemNamed(items, "Floor")->score, 4) << "an open audit keeps the scores the server sent";
    EXPECT_EQ(itemNamed(items, "Floor")->date, "2024-04-01");
}

TEST_F(SiteAuditDownloads, ACompletedAuditIsFetchedAgainOnlyWhenTheCallerAsks) {
    answer(kCompletedAuditPath, downloadedTree());
    EXPECT_TRUE(run(loadCompleted(false))) << "nothing stored yet";
    ASSERT_EQ(requests().size(), 1u);
    EXPECT_EQ(requests()[0].target, kCompletedAuditPath);
    const std::optional<AuditInfoLocal> audit = storedAudit(12);
    ASSERT_TRUE(audit.has_value());
    EXPECT_EQ(audit->serverId, 12);
    // A completed audit starts unmarked like an open one, so a later download may replace it.
    EXPECT_FALSE(audit->isDataChange);
    EXPECT_EQ(audit->storeId, "");
    const std::vector<AuditCheckItemData> first = lobbyItems(12);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(itemNamed(first, "Floor")->score, 4);

    // The second answer names "Gate" where the first had "Door", so the name found in the store
    // tells which answer it came from.
    answer(kCompletedAuditPath, downloadedTree("boss@x.com", "Gate"));
    EXPECT_FALSE(run(loadCompleted(false)));
    EXPECT_EQ(requests().size(), 1u) << "a stored audit is not asked for again";
    // The answer was ready to be taken, but the stored copy was enough; the old name is still
    // there.
    EXPECT_TRUE(lobbyHolds(12, "Door"));

    EXPECT_TRUE(run(loadCompleted(true)));
    EXPECT_EQ(requests().size(), 2u);
    // Still two items, now Floor and Gate: the second download replaces the tree and doesn't add
    // to it.
    EXPECT_EQ(lobbyItems(12).size(), 2u);
    EXPECT_TRUE(lobbyHolds(12, "Gate")) << "the new answer replaced the stored tree";
}

TEST_F(SiteAuditDownloads, ACopyWithUnsentChangesMakesBothLoadsAnswerFalseWithoutAskingOrChanging) {
    // Both paths have a good answer ready, so a load that did ask would succeed and show up in the
    // request count; the completed one would also bring in "Gate".
    answer(kOpenAuditPath, downloadedTree());
    answer(kCompletedAuditPath, downloadedTree("boss@x.com", "Gate"));
    ASSERT_TRUE(run(loadOpen()));
    commentOnFloor(12);
    run(repository->makeAuditAsChanged(12));
    const std::size_t sent = requests().size();

    struct Case {
        const char* name;
        // Each case holds a function that makes a new task when it is called, so the load starts
        // in its own round and not when the table is built.
        std::function<Task<bool>()> load;
    };
    const std::vector<Case> cases = {
        {"open", [this] { return loadOpen(); }},
        {"completed, asked to download again", [this] { return loadCompleted(true); }},
        {"completed", [this] { return loadCompleted(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The mark outranks the wish to download again: even `loadCompleted(true)` answers false.
        // False means "not loaded" and is not an error.
        EXPECT_FALSE(run(c.load()));
        EXPECT_EQ(requests().size(), sent);
        EXPECT_EQ(floorComments(12), 1u);
        EXPECT_TRUE(isMarked(12));
        EXPECT_TRUE(lobbyHolds(12, "Door"));
    }

    // Without the mark the copy is replaced, and the user's comment goes with it.
    run(repository->makeAuditAsUnchanged(12));
    // True is needed here although the mark is gone, because a stored completed audit is otherwise
    // kept without asking.
    EXPECT_TRUE(run(loadCompleted(true)));
    EXPECT_EQ(requests().size(), sent + 1);
    EXPECT_EQ(floorComments(12), 0u);
    EXPECT_TRUE(lobbyHolds(12, "Gate"));
}

TEST_F(SiteAuditDownloads, WorkThatArrivesWhileTheTreeDownloadsIsKept) {
    // A load whose copy gets marked while its request is out answers false and writes nothing;
    // a creation whose time stamp gets taken meanwhile fails the same way.
    answer(kOpenAuditPath, downloadedTree());
    ASSERT_TRUE(run(loadOpen()));
    commentOnFloor(12);

    // The gate holds the answer back, which lets the test change the store while the request is
    // under way.
    auto gate = std::make_shared<AnswerGate>();
    answer(kOpenAuditPath, downloadedTree("boss@x.com", "Gate"), 200, gate);
    std::optional<Result<bool>> loaded;
    start(loadOpen(), &loaded);
    // The first request is the load above, the second the one held at the gate. Waiting for it
    // makes sure that the check for unsent work before the request has already passed; a mark set
    // earlier would stop the load there and test something else.
    ASSERT_TRUE(runUntil([&] { return stack.server.count(kOpenAuditPath) == 2; }));
    run(repository->makeAuditAsChanged(12));
    gate->open();
    ASSERT_TRUE(runUntil([&] { return loaded.has_value(); }));
    // The late mark leads to false and not to an exception, the same answer as for a copy marked
    // before the load.
    ASSERT_TRUE(loaded->isSuccess()) << describeFailure(loaded->exceptionOrNull());
    EXPECT_FALSE(loaded->getOrThrow());
    EXPECT_EQ(floorComments(12), 1u);
    EXPECT_FALSE(lobbyHolds(12, "Gate"));

    auto createGate = std::make_shared<AnswerGate>();
    answer(kNewAuditPath, downloadedTree(), 200, createGate);
    std::optional<Result<Unit>> created;
    // `start` keeps the result in a variable of type T, which can't be void, so this wrapper turns
    // the task into one that returns Unit. It captures nothing, since it too is a coroutine that
    // runs on after the call.
    auto createTask = [](Task<void> t) -> Task<Unit> {
        co_await std::move(t);
        co_return Unit{};
    };
    start(createTask(create(40)), &created);
    // The request is out, so the check of the time stamp before asking has passed with id 40 still
    // free. Only now is the id taken.
    ASSERT_TRUE(runUntil([&] { return stack.server.count(kNewAuditPath) == 1; }));
    // The row is written straight to the store with few fields set, so any area or location name
    // found under it later must have come from the creation.
    AuditInfoLocalParams taken;
    taken.auditInfoId = 40;
    taken.userId = 5;
    taken.isDataChange = true;
    run(local->saveAuditInfo(taken));
    createGate->open();
    ASSERT_TRUE(runUntil([&] { return created.has_value(); }));
    ASSERT_TRUE(created->isFailure());
    // A creation has no result that could say "not stored", so it fails, with the same exception
    // type as for an id taken before the request.
    EXPECT_NE(failureAs<IllegalArgumentException>(created->exceptionOrNull()), nullptr);
    EXPECT_TRUE(run(local->getAreasWithCheckLists(40)).empty()) << "the audit that took the id stays as it was";
    // The creation would have written "Main St"; the empty name shows that the row was not
    // overwritten.
    EXPECT_EQ(storedAudit(40)->locationName, "");
}

TEST_F(SiteAuditDownloads, ATimeStampThatIsAlreadyAnAuditsIdFailsBeforeAnythingIsAsked) {
    struct Case {
        const char* name;
        std::function<void()> store;  // stores audit 12
    };
    // The stored audits differ in mark, user and areas, and one comes from a load and not from a
    // creation. None of this matters for the refusal: the id being present is enough.
    const std::vector<Case> cases = {
        {"a new audit, with user work, unmarked",
         [this] {
             answer(kNewAuditPath, downloadedTree());
             run(create(12));
             commentOnFloor(12);
             run(repository->makeAuditAsUnchanged(12));
         }},
        {"a new audit of the same user without areas",
         [this] {
             answer(kNewAuditPath, R"({"Id":0,"StartDate":"s","Areas":[]})");
             run(create(12));
             run(repository->makeAuditAsUnchanged(12));
         }},
        {"a marked audit of another user without areas",
         [this] {
             AuditInfoLocalParams audit;
             audit.auditInfoId = 12;
             audit.serverId = 77;
             audit.userId = 6;
             audit.isDataChange = true;
             run(local->saveAuditInfo(audit));
         }},
        {"a loaded audit with areas, of another user",
         [this] {
             answer(kOpenAuditPath, downloadedTree());
             ASSERT_TRUE(run(repository->loadOpenAuditById(false, 7, "Main St", 3, "Store walk", 12, 6, "UTC")));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The audit of the previous round has to go first, or the `create(12)` inside the next
        // case would itself be refused.
        run(local->removeAuditInfo(12));
        c.store();
        const std::optional<AuditInfoLocal> before = storedAudit(12);
        ASSERT_TRUE(before.has_value());
        const std::size_t commentsBefore = floorComments(12);
        // Requests recorded while the case was set up are dropped, so that the empty list expected
        // below speaks of the tested creation alone.
        stack.server.clear();
        // This answer has no addresses and names "Gate", so it differs from what the cases store,
        // should any of it reach the store.
        answer(kNewAuditPath, downloadedTree("", "Gate"));

        const std::exception_ptr failure = failureOf(create(12));
        const auto* error = failureAs<IllegalArgumentException>(failure);
        ASSERT_NE(error, nullptr) << describeFailure(failure);
        EXPECT_EQ(std::string(error->what()),
                  "An audit with the local id 12 is already stored; a new audit needs a time stamp of its own.");
        EXPECT_TRUE(requests().empty());
        // The whole record is compared, so a change to any of its fields, the mark included, would
        // show.
        EXPECT_EQ(storedAudit(12), before);
        EXPECT_EQ(floorComments(12), commentsBefore);
    }
}

TEST_F(SiteAuditDownloads, AFailingWriteLeavesNoPartOfTheAudit) {
    // The insert is refused at each level of the tree in turn. Whatever was written before the
    // refused row, the audit's own row included, has to be gone afterwards.
    for (const char* table : {"AuditAreaLocal", "AuditCheckListLocal", "AuditCheckItemLocal"}) {
        SCOPED_TRACE(table);
        // The trigger makes SQLite abort each insert into the table with the text "refused". It
        // sits in the database file, so it also acts on the connection of the store.
        execOnFile(std::string("CREATE TRIGGER refuse BEFORE INSERT ON ") + table +
                   " BEGIN SELECT RAISE(ABORT, 'refused'); END");
        answer(kNewAuditPath, downloadedTree());
        const std::exception_ptr failure = failureOf(create(12));
        // Looking for the trigger's own text makes sure that the creation failed on this insert
        // and not for some other reason.
        EXPECT_NE(describeFailure(failure).find("refused"), std::string::npos) << describeFailure(failure);
        EXPECT_FALSE(storedAudit(12).has_value());
        EXPECT_TRUE(run(local->getAreasWithCheckLists(12)).empty());
        EXPECT_TRUE(lobbyItems(12).empty());
        EXPECT_TRUE(run(repository->getCurrentAuditInfo(5)).empty());
        // The next round creates a trigger of the same name, which SQLite rejects while the old
        // one exists.
        execOnFile("DROP TRIGGER refuse");
    }

    // A completed audit whose items could not be stored is not taken for a stored one later.
    answer(kCompletedAuditPath, downloadedTree());
    execOnFile("CREATE TRIGGER refuse BEFORE INSERT ON AuditCheckItemLocal BEGIN SELECT RAISE(ABORT, 'refused'); END");
    // `failureOf` is used with tasks that return nothing, so the lambda awaits the load and drops
    // its bool. The task is passed as a parameter and so lives in the coroutine's frame.
    EXPECT_NE(failureOf([](Task<bool> load) -> Task<void> { co_await std::move(load); }(loadCompleted(false))),
              nullptr);
    execOnFile("DROP TRIGGER refuse");
    EXPECT_FALSE(storedAudit(12).has_value());
    stack.server.clear();
    // With false the load asks the server only if no audit is stored. The true and the single
    // request prove that the failed attempt left no row that could pass for a finished download.
    EXPECT_TRUE(run(loadCompleted(false)));
    EXPECT_EQ(requests().size(), 1u);
    EXPECT_EQ(lobbyItems(12).size(), 2u);
}

TEST_F(SiteAuditDownloads, AFailingWriteKeepsTheCopyItWouldHaveReplaced) {
    answer(kOpenAuditPath, downloadedTree());
    ASSERT_TRUE(run(loadOpen()));
    commentOnFloor(12);
    const std::optional<AuditInfoLocal> before = storedAudit(12);
    const auto commentsBefore = floorComments(12);
    ASSERT_TRUE(before.has_value());

    answer(kCompletedAuditPath, downloadedTree());
    // The trigger comes after the first load, so the open audit is stored normally and the refused
    // insert hits the replacement.
    execOnFile("CREATE TRIGGER refuse BEFORE INSERT ON AuditCheckItemLocal BEGIN SELECT RAISE(ABORT, 'refused'); END");
    // True is needed to get as far as the write: with false the stored audit would be kept without
    // a download.
    EXPECT_NE(failureOf([](Task<bool> load) -> Task<void> { co_await std::move(load); }(loadCompleted(true))),
              nullptr);
    execOnFile("DROP TRIGGER refuse");

    // The old copy must still be there with its comment, so removing it and writing the new one
    // have to succeed or fail together.
    EXPECT_EQ(storedAudit(12), before);
    EXPECT_EQ(floorComments(12), commentsBefore);
    EXPECT_EQ(lobbyItems(12).size(), 2u);
}

TEST_F(SiteAuditDownloads, AFailedDownloadLeavesTheStoreAsItWas) {
    answer(kOpenAuditPath, downloadedTree());
    ASSERT_TRUE(run(loadOpen()));
    commentOnFloor(12);
    const std::optional<AuditInfoLocal> before = storedAudit(12);

    // Two kinds of failure are set up: an error status for the loads, and for the creation a
    // status of 200 whose body ends in the middle of the JSON.
    answer(kOpenAuditPath, R"({"errorMessage":"down"})", 500);
    answer(kCompletedAuditPath, R"({"errorMessage":"down"})", 500);
    answer(kNewAuditPath, "{\"Areas\":", 200);  // cut short
    EXPECT_NE(failureOf([](Task<bool> load) -> Task<void> { co_await std::move(load); }(loadOpen())), nullptr);
    EXPECT_NE(failureOf([](Task<bool> load) -> Task<void> { co_await std::move(load); }(loadCompleted(true))),
              nullptr);
    // Id 13 is free. With 12 the creation would be refused before asking, and the truncated body
    // would never be read.
    EXPECT_NE(failureOf(create(13)), nullptr);
    // One request from the first load and one from each of the three failed downloads; none of
    // them is sent again.
    EXPECT_EQ(requests().size(), 4u);
    EXPECT_EQ(storedAudit(12), before);
    EXPECT_EQ(floorComments(12), 1u);
    EXPECT_FALSE(storedAudit(13).has_value());
}

// A tree whose Lobby list holds items of the given names, item n with the server id 70 + n
// and one statistic item of the id 900 + n.
std::string treeOfLobbyItems(const std::vector<std::string>& names) {
    // The position n links a sent item to its stored row: for n = 2 the server id is 72 and the
    // statistic id 902, whatever the name. Names go into the JSON unescaped.
    std::string items;
    for (std::size_t n = 0; n < names.size(); ++n) {
        const std::string id = std::to_string(70 + n);
        items += (n ? "," : "") + std::string(R"({"Id":)") + id + R"(,"Name":")" + names[n] +
                 R"(","System":1,"StatisticItems":[{"CheckListItemId":)" + std::to_string(900 + n) + "}]}";
    }
    return R"({"Id":99,"StartDate":"2024-05-01T08:00:00","Areas":[{"Id":345,"Name":"Front","CheckLists":[)"
           R"({"Id":21,"Name":"Lobby","CheckListItems":[)" +
           items + "]}]}]}";
}

// For the names Floor, Door, Floor the key ends are "Floor", "Door" and "Floor_occurrence=2". Both
// vectors have the same length, and equal positions belong together.
struct SameNameCase {
    const char* name;
    std::vector<std::string> names;     // of the items sent, in order
    std::vector<std::string> keyEnds;   // what follows "_checkItemName=" in each item's key
};

TEST_F(SiteAuditDownloads, EveryItemOfAListIsStoredWhenTwoShareAName) {
    // "Item 1" to "Item 11" and then a second "Item 4", so eleven keys equal their names and only
    // the last one gets a suffix.
    std::vector<std::string> twelve;
    for (int n = 1; n <= 11; ++n) twelve.push_back("Item " + std::to_string(n));
    twelve.push_back("Item 4");
    std::vector<std::string> twelveKeys = twelve;
    twelveKeys.back() = "Item 4_occurrence=2";
    // The first item of a name keeps the plain key and later ones get a counter from 2. In the
    // case of the name that reads like a later key, "Floor_occurrence=2" is already taken by the
    // first item, so the second "Floor" moves on to "Floor_occurrence=3" and doesn't overwrite it.
    const std::vector<SameNameCase> cases = {
        {"distinct names", {"Floor", "Door"}, {"Floor", "Door"}},
        {"two of one name", {"Floor", "Door", "Floor"}, {"Floor", "Door", "Floor_occurrence=2"}},
        {"three of one name", {"Floor", "Floor", "Floor"}, {"Floor", "Floor_occurrence=2", "Floor_occurrence=3"}},
        {"a name that reads like a later key",
         {"Floor_occurrence=2", "Floor", "Floor"},
         {"Floor_occurrence=2", "Floor", "Floor_occurrence=3"}},
        {"empty names", {"", ""}, {"", "_occurrence=2"}},
        {"twelve items, two alike", twelve, twelveKeys},
    };
    for (const SameNameCase& c : cases) {
        SCOPED_TRACE(c.name);
        answer(kOpenAuditPath, treeOfLobbyItems(c.names));
        // Downloaded twice: the second download replaces the first item for item.
        for (int load = 0; load < 2; ++load) {
            // The copy is unmarked, so the second round downloads again. The keys must come out
            // the same as before, or old and new items would stand side by side and the size check
            // would fail.
            ASSERT_TRUE(run(loadOpen()));
            const std::vector<AuditCheckItemData> items = lobbyItems(12);
            ASSERT_EQ(items.size(), c.names.size());
            for (std::size_t n = 0; n < c.names.size(); ++n) {
                const std::string key = "checkListId=" + lobbyKey(12) + "_checkItemName=" + c.keyEnds[n];
                // Items are found by key, so the test doesn't depend on the order in which the
                // store returns them.
                const auto item = std::find_if(items.begin(), items.end(), [&key](const AuditCheckItemData& i) {
                    return i.auditCheckItemId == key;
                });
                ASSERT_NE(item, items.end()) << key;
                EXPECT_EQ(item->name, c.names[n]);
                // The key alone could belong to the wrong item of that name. The server id proves
                // that the nth item sent is the one stored under the nth key.
                EXPECT_EQ(item->serverId, static_cast<std::int32_t>(70 + n));
                ASSERT_EQ(item->shortStatisticItems.size(), 1u);
                EXPECT_EQ(item->shortStatisticItems[0].id, static_cast<std::int32_t>(900 + n));
            }
        }
    }
}

TEST_F(SiteAuditDownloads, EveryListOfAnAreaIsStoredWithItsOwnItemsWhenTwoShareAName) {
    // Two lists named "Lobby" in one area, both with a "Floor"; the second also has a "Door".
    const std::string tree =
        R"({"Id":99,"StartDate":"2024-05-01T08:00:00","Areas":[{"Id":345,"Name":"Front","CheckLists":[)"
        R"({"Id":21,"Name":"Lobby","SortOrder":1,"CheckListItems":[{"Id":70,"Name":"Floor","System":1}]},)"
        R"({"Id":22,"Name":"Lobby","SortOrder":2,"CheckListItems":[{"Id":71,"Name":"Floor","System":1},)"
        R"({"Id":72,"Name":"Door","System":1}]}]}]})";
    answer(kOpenAuditPath, tree);
    // Lists follow the same rule as items: the first "Lobby" has the plain key and the second gets
    // the suffix.
    const std::string second = lobbyKey(12) + "_occurrence=2";
    // Downloaded twice: the second download replaces each list with its own again.
    for (int load = 0; load < 2; ++load) {
        SCOPED_TRACE(load);
        ASSERT_TRUE(run(loadOpen()));
        const std::vector<AuditAreaData> areas = run(local->getAreasWithCheckLists(12));
        ASSERT_EQ(areas.size(), 1u);
        std::vector<std::pair<std::string, std::int32_t>> lists;  // key, server id
        for (const auto& list : areas[0].checkLists) lists.emplace_back(list.checkListId, list.serverId);
        // Sorting removes the dependence on the store's order. The plain key is the beginning of
        // the longer one and so sorts first.
        std::sort(lists.begin(), lists.end());
        EXPECT_EQ(lists, (std::vector<std::pair<std::string, std::int32_t>>{{lobbyKey(12), 21}, {second, 22}}));

        const auto serverIdsOf = [this](const std::string& listKey) {
            std::vector<std::int32_t> ids;
            for (const AuditCheckItemData& item : run(local->getAllItemsByAuditCheckListId(listKey)))
                ids.push_back(item.serverId);
            std::sort(ids.begin(), ids.end());
            return ids;
        };
        // Both lists have a "Floor", 70 and 71. Neither replaces the other, because an item's key
        // contains the key of its list.
        EXPECT_EQ(serverIdsOf(lobbyKey(12)), std::vector<std::int32_t>{70});
        EXPECT_EQ(serverIdsOf(second), (std::vector<std::int32_t>{71, 72}));
    }
}

TEST_F(SiteAuditDownloads, TheSecondItemOfANameKeepsItsCommentsStatisticsTemplatesAndUpload) {
    // The second "Floor" is the third item sent, so it has the server id 72 and the statistic id
    // 902 used further down.
    answer(kOpenAuditPath, treeOfLobbyItems({"Floor", "Door", "Floor"}));
    ASSERT_TRUE(run(loadOpen()));
    const std::string first = floorKey(12);
    const std::string second = first + "_occurrence=2";

    run(local->saveComment({second, "Dirty", false, "2024-05-02", "ann"}, {}));
    // The item is returned as a copy, because the vector from `lobbyItems` ends with the loop. If
    // the key is missing, the test fails and an empty item is returned so that the caller can go
    // on.
    const auto itemOf = [this](const std::string& key) {
        for (const AuditCheckItemData& item : lobbyItems(12))
            if (item.auditCheckItemId == key) return item;
        ADD_FAILURE() << "no item " << key;
        return AuditCheckItemData{};
    };
    EXPECT_EQ(itemOf(second).comments.size(), 1u);
    EXPECT_TRUE(itemOf(first).comments.empty());

    // The statistics of the second item come down and are stored under its key.
    answer("/subscribers/current/siteaudit/checkListItems/902",
           R"({"CheckListItemId":902,"Comments":[{"Id":8,"Description":"Seen"}],"Quantity":{"Unit":"kg","Value":2}})");
    // The downloaded comment 8 has its attachments fetched by a request of their own; an empty
    // list is a valid answer.
    answer("/siteaudit/comments/8/attachments", "[]");
    // The server knows only the id 902. The local key is passed beside it and decides which of the
    // two "Floor" items the comment and the quantity are put under.
    const StatisticItemComponents statistics = run(repository->getStatisticItemDataById(902, second));
    ASSERT_EQ(statistics.comments.size(), 1u);
    EXPECT_EQ(statistics.comments[0].auditCheckItemId, second);
    ASSERT_TRUE(statistics.quantity.has_value());
    EXPECT_EQ(statistics.quantity->auditCheckItemId, second);

    // The upload body carries both items of the name, each with its own comments.
    answer("/v3/subscribers/current/siteaudit/open", R"({"IsSuccess":true})");
    EXPECT_TRUE(run(repository->updateOpenAudit(12, "en")).isSaved);
    // The last request so far is the upload just made. It is copied, as the body is decoded from
    // it below.
    const RecordedRequest sent = requests().back();
    ASSERT_EQ(sent.method, "PUT");
    const auto body = json::httpClientJson().decode<remote::PostAuditParamsRemote>(sent.body);
    // Both items are called "Floor" in the body as well, so the server id is what tells them
    // apart.
    std::vector<std::pair<std::int32_t, std::size_t>> floors;  // server id, comments
    for (const auto& area : body.areas.value_or(std::vector<remote::PostAuditParamsRemote::Area>{}))
        for (const auto& list : area.checkLists.value_or(std::vector<remote::PostAuditParamsRemote::Area::CheckList>{}))
            for (const auto& item : list.checkListItems.value_or(
                     std::vector<remote::PostAuditParamsRemote::Area::CheckList::CheckItem>{}))
                if (item.name == "Floor") floors.emplace_back(item.id.value_or(0), item.issues ? item.issues->size() : 0);
    std::sort(floors.begin(), floors.end());
    // Item 70 goes out without issues and 72 with one, the comment "Dirty". The comment that came
    // down with the statistics is not sent back.
    EXPECT_EQ(floors, (std::vector<std::pair<std::int32_t, std::size_t>>{{70, 0}, {72, 1}}));

    // A work-order template hangs under the item it was made for.
    run(local->saveWorkOrderTemplate(second, {}, {}));
    // The template is found under the second item's key and not under the plain one, although the
    // two items have the same name.
    EXPECT_EQ(run(local->subscribeOnWorkOrderTemplates(second).first()).size(), 1u);
    EXPECT_TRUE(run(local->subscribeOnWorkOrderTemplates(first).first()).empty());
}

}  // namespace

}  // namespace qorsdk::test
