// Check lists built from templates, the removal of a check list, the values of a check item with
// their date stamp, and the template reads with their standard results.
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LoopHelpers.h"
#include "SiteAuditInteractorFakes.h"
#include "qorsdk/api/exceptions/SdkException.h"
#include "qorsdk/api/exceptions/UserFeatureException.h"

namespace qorsdk::test {
namespace {

using Calls = std::vector<std::string>;
using RS = AuditCheckItemRatingSystem;

AuditCheckItemTemplate checkItemTemplate(std::string name, RS ratingSystem, std::int32_t threshold,
                                         std::vector<std::int32_t> range) {
    AuditCheckItemTemplate t;
    t.name = std::move(name);
    t.description = "about " + t.name;
    t.ratingSystem = ratingSystem;
    t.passThreshold = threshold;
    t.range = std::move(range);
    return t;
}

/// The calls after the sign-in check and the two switch reads.
Calls afterSwitches(const Calls& calls) {
    EXPECT_GE(calls.size(), 3u);
    EXPECT_EQ(Calls(calls.begin(), calls.begin() + 3), (Calls{"isAuthorized()", "getFeatures()", "getFeatures()"}));
    return Calls(calls.begin() + 3, calls.end());
}

struct CheckListStandIns : SiteAuditStandIns {
    CheckListStandIns() {
        templates->checkItemTemplatesByCheckList[11] = {checkItemTemplate("Floor", RS::WEIGHTED, 60, {0, 50, 100}),
                                                        checkItemTemplate("Door", RS::NUMERIC, -1, {})};
        templates->checkItemTemplatesByCheckList[12] = {checkItemTemplate("Roof", RS::PASS_FAIL, 2, {1, 2})};
    }
};

TEST(SiteAuditCheckLists, BothSwitchesAreReadOnceBeforeTheFirstListAlsoWithoutEntries) {
    CheckListStandIns s;
    s.user->features.isSitePlanningV2Enabled = true;
    runTask(s.interactor->createAuditCheckListWithCheckItems(9, "A", {}));
    EXPECT_EQ(s.log->calls, (Calls{"isAuthorized()", "getFeatures()", "getFeatures()"}));

    s.log->calls.clear();
    runTask(s.interactor->createAuditCheckListWithCheckItems(std::vector<AuditCheckListTemplateParams>{}));
    EXPECT_EQ(s.log->calls, (Calls{"isAuthorized()", "getFeatures()", "getFeatures()"}));

    // Many entries, still two reads, and each item gets both values as read.
    s.user->features.isSiteAuditStatus = true;
    s.log->calls.clear();
    std::vector<AuditCheckListTemplateWithSortOrderParams> params{{11, "Lobby", 5, false}, {12, "Top", 6, false}};
    runTask(s.interactor->createAuditCheckListWithCheckItems(9, "A", params));
    EXPECT_EQ(afterSwitches(s.log->calls),
              (Calls{"createAuditCheckList(\"A\", \"Lobby\", 5)", "getCheckItemTemplates(9, 11)",
                     "createAuditCheckItem(\"areaId=A_checkListName=Lobby\", \"Floor\", WEIGHTED, true, true, "
                     "\"about Floor\", [0, 50, 100], 60, \"\")",
                     "createAuditCheckItem(\"areaId=A_checkListName=Lobby\", \"Door\", NUMERIC, true, true, "
                     "\"about Door\", [], -1, \"\")",
                     "createAuditCheckList(\"A\", \"Top\", 6)", "getCheckItemTemplates(9, 12)",
                     "createAuditCheckItem(\"areaId=A_checkListName=Top\", \"Roof\", PASS_FAIL, true, true, "
                     "\"about Roof\", [1, 2], 2, \"\")"}));
}

TEST(SiteAuditCheckLists, ACustomEntryIsAnEmptyListWithoutATemplateRequest) {
    CheckListStandIns s;
    std::vector<AuditCheckListTemplateWithSortOrderParams> params{{11, "Mine", 3, true}, {12, "Top", 4, false}};
    runTask(s.interactor->createAuditCheckListWithCheckItems(9, "A", params));
    EXPECT_EQ(afterSwitches(s.log->calls),
              (Calls{"createAuditCheckList(\"A\", \"Mine\", 3)", "createAuditCheckList(\"A\", \"Top\", 4)",
                     "getCheckItemTemplates(9, 12)",
                     "createAuditCheckItem(\"areaId=A_checkListName=Top\", \"Roof\", PASS_FAIL, false, false, "
                     "\"about Roof\", [1, 2], 2, \"\")"}));
}

TEST(SiteAuditCheckLists, TheOneParameterFormTakesAreaAndTemplatesFromEachEntryWithSortOrder0) {
    CheckListStandIns s;
    std::vector<AuditCheckListTemplateParams> params{{9, 12, "A", "Top"}, {8, 13, "B", "Empty"}};
    runTask(s.interactor->createAuditCheckListWithCheckItems(params));
    EXPECT_EQ(afterSwitches(s.log->calls),
              (Calls{"createAuditCheckList(\"A\", \"Top\", 0)", "getCheckItemTemplates(9, 12)",
                     "createAuditCheckItem(\"areaId=A_checkListName=Top\", \"Roof\", PASS_FAIL, false, false, "
                     "\"about Roof\", [1, 2], 2, \"\")",
                     "createAuditCheckList(\"B\", \"Empty\", 0)", "getCheckItemTemplates(8, 13)"}))
        << "a template request without templates leaves the list empty";
}

TEST(SiteAuditCheckLists, AFailedStepEndsTheBuildKeepingWhatWasMadeAndLeavingLaterEntriesUnbuilt) {
    std::vector<AuditCheckListTemplateWithSortOrderParams> params{
        {12, "Top", 1, false}, {11, "Lobby", 2, false}, {12, "Last", 3, false}};

    // The second template request fails: its list stays without items, the third entry is not built.
    CheckListStandIns s;
    s.log->failures["getCheckItemTemplates"] = {std::make_exception_ptr(std::runtime_error("offline")), 2};
    auto failure = failureOf(s.interactor->createAuditCheckListWithCheckItems(9, "A", params));
    const auto* unknown = failureAs<SdkException::UnknownException>(failure);
    ASSERT_NE(unknown, nullptr) << describeFailure(failure);
    EXPECT_EQ(unknown->message(), "offline");
    EXPECT_EQ(afterSwitches(s.log->calls),
              (Calls{"createAuditCheckList(\"A\", \"Top\", 1)", "getCheckItemTemplates(9, 12)",
                     "createAuditCheckItem(\"areaId=A_checkListName=Top\", \"Roof\", PASS_FAIL, false, false, "
                     "\"about Roof\", [1, 2], 2, \"\")",
                     "createAuditCheckList(\"A\", \"Lobby\", 2)", "getCheckItemTemplates(9, 11)"}));

    // A name already used in the area fails that entry; the stored list is not touched.
    CheckListStandIns again;
    again.siteAudit->storedCheckListIds.insert("areaId=A_checkListName=Lobby");
    failure = failureOf(again.interactor->createAuditCheckListWithCheckItems(9, "A", params));
    unknown = failureAs<SdkException::UnknownException>(failure);
    ASSERT_NE(unknown, nullptr) << describeFailure(failure);
    EXPECT_EQ(unknown->message(), "The check list areaId=A_checkListName=Lobby is already stored.");
    EXPECT_EQ(afterSwitches(again.log->calls),
              (Calls{"createAuditCheckList(\"A\", \"Top\", 1)", "getCheckItemTemplates(9, 12)",
                     "createAuditCheckItem(\"areaId=A_checkListName=Top\", \"Roof\", PASS_FAIL, false, false, "
                     "\"about Roof\", [1, 2], 2, \"\")",
                     "createAuditCheckList(\"A\", \"Lobby\", 2)"}));

    // A failing item ends the list there.
    CheckListStandIns third;
    third.log->failures["createAuditCheckItem"] = {std::make_exception_ptr(std::runtime_error("disk full")), 1};
    failure = failureOf(third.interactor->createAuditCheckListWithCheckItems(
        std::vector<AuditCheckListTemplateParams>{{9, 11, "A", "Lobby"}, {9, 12, "A", "Top"}}));
    EXPECT_NE(failureAs<SdkException::UnknownException>(failure), nullptr) << describeFailure(failure);
    EXPECT_EQ(third.log->count("createAuditCheckItem"), 1u);
    EXPECT_EQ(third.log->count("createAuditCheckList"), 1u);
}

TEST(SiteAuditCheckLists, RemovingDeletesACustomListAndUnlistsAnyOtherWithTheDate) {
    SiteAuditStandIns s;
    runTask(s.interactor->removeAuditCheckList("L", "2024-05-03"));
    EXPECT_EQ(s.log->calls, (Calls{"isAuthorized()", "isCustomAuditCheckList(\"L\")", "removeAuditCheckList(\"L\")"}));

    s.siteAudit->isCustomAuditCheckListAnswer = false;
    s.log->calls.clear();
    runTask(s.interactor->removeAuditCheckList("L", "2024-05-03"));
    EXPECT_EQ(s.log->calls, (Calls{"isAuthorized()", "isCustomAuditCheckList(\"L\")",
                                   "unlistAuditCheckListItems(\"L\", \"2024-05-03\")"}));

    // An unknown list: the custom check fails and nothing is removed.
    s.log->failures["isCustomAuditCheckList"] = {std::make_exception_ptr(std::runtime_error("no list L"))};
    s.log->calls.clear();
    const auto failure = failureOf(s.interactor->removeAuditCheckList("L", "2024-05-03"));
    EXPECT_NE(failureAs<SdkException::UnknownException>(failure), nullptr) << describeFailure(failure);
    EXPECT_EQ(s.log->calls, (Calls{"isAuthorized()", "isCustomAuditCheckList(\"L\")"}));
}

TEST(SiteAuditCheckItems, AValueAndItsDateAreOneRepositoryWriteWhoseFailureIsTheCallers) {
    struct Case {
        std::string name;
        std::function<Task<void>(SiteAuditInteractor&)> call;
        std::string write;
    };
    const std::vector<Case> cases{
        {"setRatingValue",
         [](SiteAuditInteractor& i) { return i.setRatingValue("C", "d", RatingValue(RatingValue::Good::shared())); },
         "setRatingValue(\"C\", Good, \"d\")"},
        {"setQuantityValue", [](SiteAuditInteractor& i) { return i.setQuantityValue("C", {"kg", 3}, "d"); },
         "setQuantityValue(\"C\", (\"kg\", 3), \"d\")"},
        {"removeQuantityValue", [](SiteAuditInteractor& i) { return i.removeQuantityValue("C", "d"); },
         "setQuantityValue(\"C\", (\"\", 0), \"d\")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SiteAuditStandIns s;
        runTask(c.call(*s.interactor));
        EXPECT_EQ(s.log->calls, (Calls{"isAuthorized()", c.write})) << "no separate date stamp";

        s.log->calls.clear();
        s.log->failures[c.write.substr(0, c.write.find('('))] = {std::make_exception_ptr(std::runtime_error("locked"))};
        EXPECT_NE(failureOf(c.call(*s.interactor)), nullptr);
        EXPECT_EQ(s.log->calls, (Calls{"isAuthorized()", c.write}));
    }
}

TEST(SiteAuditCheckItems, ReadingAnItemStampsItFirstAndReturnsTheStoredItem) {
    SiteAuditStandIns s;
    s.siteAudit->getCheckItemByIdAnswer.name = "Door";
    s.siteAudit->getCheckItemByIdAnswer.date = "2024-05-03";
    const AuditCheckItem item = runTask(s.interactor->getCheckItemById("C", "2024-05-03"));
    EXPECT_EQ(item, s.siteAudit->getCheckItemByIdAnswer);
    EXPECT_EQ(s.log->calls,
              (Calls{"isAuthorized()", "updateCheckItemDate(\"C\", \"2024-05-03\")", "getCheckItemById(\"C\")"}));
}

TEST(SiteAuditTemplateReads, TheReadsReturnTheRepositorysListsAndTheirFailuresInsideTheResult) {
    SiteAuditStandIns s;
    s.templates->getAuditInfoTemplatesAnswer = {AuditInfoTemplate{3, "Safety"}, AuditInfoTemplate{1, "Fire"}};
    s.templates->getCheckListTemplatesAnswer = {AuditCheckListTemplate{5, "Lobby", 2}};
    s.templates->checkItemTemplatesByCheckList[5] = {checkItemTemplate("Floor", RS::NUMERIC, 3, {1, 2, 3})};
    s.templates->getCheckItemTemplatesAnswer = {checkItemTemplate("Any", RS::PASS_FAIL, 2, {1, 2})};

    EXPECT_EQ(runTask(s.interactor->getAuditInfoTemplates(40)).getOrThrow(), s.templates->getAuditInfoTemplatesAnswer);
    EXPECT_EQ(runTask(s.interactor->getCheckListTemplates(9)).getOrThrow(), s.templates->getCheckListTemplatesAnswer);
    EXPECT_EQ(runTask(s.interactor->getCheckItemTemplates(9, 5)).getOrThrow(),
              s.templates->checkItemTemplatesByCheckList[5]);

    // Without a check-list template id the repository is asked, with none, on every call.
    s.log->calls.clear();
    EXPECT_EQ(runTask(s.interactor->getCheckItemTemplates(9)).getOrThrow(), s.templates->getCheckItemTemplatesAnswer);
    EXPECT_EQ(runTask(s.interactor->getCheckItemTemplates(9, std::nullopt)).getOrThrow(),
              s.templates->getCheckItemTemplatesAnswer);
    EXPECT_EQ(runTask(s.interactor->getCheckItemTemplates(9)).getOrThrow(), s.templates->getCheckItemTemplatesAnswer);
    EXPECT_EQ(s.log->callsOf("getCheckItemTemplates"), Calls(3, "getCheckItemTemplates(9, null)"));

    // An empty list is a success.
    s.templates->getCheckListTemplatesAnswer.clear();
    const auto empty = runTask(s.interactor->getCheckListTemplates(9));
    ASSERT_TRUE(empty.isSuccess());
    EXPECT_TRUE(empty.getOrThrow().empty());

    const auto offline = std::make_exception_ptr(std::runtime_error("no connection"));
    s.log->failures["getCheckItemTemplates"] = {offline};
    const auto failed = runTask(s.interactor->getCheckItemTemplates(9));
    const auto* unknown = failureAs<SdkException::UnknownException>(failed.exceptionOrNull());
    ASSERT_NE(unknown, nullptr) << describeFailure(failed.exceptionOrNull());
    EXPECT_TRUE(sameFailure(unknown->throwable(), offline));
}

}  // namespace
}  // namespace qorsdk::test
