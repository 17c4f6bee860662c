// Search history shaping (sort, cut, filter), the current-audit filter, their stream stages, and
// the switch and user id that the audits brought onto the device are handed.
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LoopHelpers.h"
#include "SiteAuditInteractorFakes.h"
#include "qorsdk/api/exceptions/SdkException.h"

namespace qorsdk::test {
namespace {

using Texts = std::vector<std::string>;

// The user id is always 7 because the tests that use this helper compare texts only.
SearchHistoryItem searched(std::string date, std::string text) {
    return SearchHistoryItem{7, std::move(date), std::move(text)};
}

Texts textsOf(const std::vector<SearchHistoryItem>& items) {
    Texts out;
    for (const auto& item : items) out.push_back(item.text);
    return out;
}

// Sets just the id and the two names the current-audit filter looks at; the other fields keep
// their defaults.
Audit audit(std::int64_t auditId, std::string locationName, std::string templateName) {
    Audit a;
    a.auditId = auditId;
    a.locationName = std::move(locationName);
    a.templateName = std::move(templateName);
    return a;
}

// Keeps the order given, since the order of the answer is part of what these tests check.
std::vector<std::int64_t> idsOf(const std::vector<Audit>& audits) {
    std::vector<std::int64_t> out;
    for (const auto& a : audits) out.push_back(a.auditId);
    return out;
}

// The stored list is sorted newest first, cut to the count, then filtered by the text. In the case
// about the cut, "alpha", "beta" and "alphabet" are cut to two, which drops "alphabet", and the
// filter then leaves only "alpha". Filtering first would have kept both "alpha" and "alphabet".
TEST(SiteAuditSearchHistory, ShapesTheStoredHistoryBySortCutAndFilterInThatOrder) {
    struct Case {
        std::string name;
        std::vector<SearchHistoryItem> stored;
        std::int32_t count;
        std::string query;
        Texts expected;
    };
    // Dates are compared as instants in whole seconds and equal ones keep their stored order. So
    // 12:30+02:00 is 10:30Z and goes last, while 08:00-0300 is 11:00Z and stays behind the equal
    // 11:00Z stored before it. A query of blanks only turns the filter off, but any other is used
    // untrimmed: " alpha" finds "big alpha" and not "alpha". A single item is never compared, so
    // its date may be anything.
    const std::vector<Case> cases{
        {"newest first",
         {searched("2024-05-01T10:00:00Z", "ten"), searched("2024-05-01T12:00:00Z", "twelve"),
          searched("2024-05-01T11:00:00Z", "eleven")},
         10,
         "",
         {"twelve", "eleven", "ten"}},
        {"dates within one second keep the store's order",
         {searched("2024-05-01T10:00:00.200Z", "first"), searched("2024-05-01T10:00:00.900Z", "second"),
          searched("2024-05-01T10:00:00Z", "third")},
         10,
         "",
         {"first", "second", "third"}},
        {"offsets are instants",
         {searched("2024-05-01T12:30:00+02:00", "10:30Z"), searched("2024-05-01T11:00:00Z", "11:00Z"),
          searched("2024-05-01T08:00:00-0300", "11:00Z too")},
         10,
         "",
         {"11:00Z", "11:00Z too", "10:30Z"}},
        {"a count of 0 keeps none",
         {searched("2024-05-01T10:00:00Z", "a"), searched("2024-05-01T11:00:00Z", "b")},
         0,
         "",
         {}},
        {"a count equal to the size keeps all",
         {searched("2024-05-01T10:00:00Z", "a"), searched("2024-05-01T11:00:00Z", "b")},
         2,
         "",
         {"b", "a"}},
        {"0 over an empty history", {}, 0, "", {}},
        {"the cut comes before the filter",
         {searched("2024-05-01T12:00:00Z", "alpha"), searched("2024-05-01T11:00:00Z", "beta"),
          searched("2024-05-01T10:00:00Z", "alphabet")},
         2,
         "alpha",
         {"alpha"}},
        {"the search text is compared exactly", {searched("2024-05-01T12:00:00Z", "alpha")}, 5, "Alpha", {}},
        {"a blank search text switches the filter off",
         {searched("2024-05-01T12:00:00Z", "alpha"), searched("2024-05-01T11:00:00Z", "beta")},
         5,
         " \t ",
         {"alpha", "beta"}},
        {"a leading blank is kept",
         {searched("2024-05-01T12:00:00Z", "alpha"), searched("2024-05-01T11:00:00Z", "big alpha")},
         5,
         " alpha",
         {"big alpha"}},
        {"one item is not parsed", {searched("yesterday", "only")}, 5, "", {"only"}},
    };
    SiteAuditStandIns s;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        s.siteAudit->getOnSearchHistoryAnswer = c.stored;
        EXPECT_EQ(textsOf(runTask(s.interactor->getSearchHistory(c.count, c.query))), c.expected);
    }
}

TEST(SiteAuditSearchHistory, ANegativeCountOrADateThatDoesNotParseFailsAsAnUnknownFailure) {
    struct Case {
        std::string name;
        std::vector<SearchHistoryItem> stored;
        std::int32_t count;
    };
    // The count is checked even when nothing is stored. The date cases need two items, because a
    // lone item is not parsed. One bad date has a blank where the T belongs, the other lacks its
    // offset.
    const std::vector<Case> cases{
        {"-1 over an empty history", {}, -1},
        {"-1 over a history", {searched("2024-05-01T10:00:00Z", "a"), searched("2024-05-01T11:00:00Z", "b")}, -1},
        {"a date that does not parse", {searched("2024-05-01T10:00:00Z", "a"), searched("2024-05-01 11:00", "b")}, 5},
        {"a date without its zone", {searched("2024-05-01T10:00:00Z", "a"), searched("2024-05-01T11:00:00", "b")}, 5},
    };
    SiteAuditStandIns s;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        s.siteAudit->getOnSearchHistoryAnswer = c.stored;
        const auto failure = failureOf(siteAuditAwaitOnly(s.interactor->getSearchHistory(c.count, "")));
        const auto* unknown = failureAs<SdkException::UnknownException>(failure);
        ASSERT_NE(unknown, nullptr) << describeFailure(failure);
        EXPECT_FALSE(unknown->message().empty());
        // The public error keeps the original failure as its cause.
        EXPECT_NE(unknown->throwable(), nullptr);
    }
}

TEST(SiteAuditSearchHistory, TheStreamShapesEveryListWithTheValuesFixedWhenItWasAskedFor) {
    SiteAuditStandIns s;
    s.user->userId = -5;  // widened with its sign
    // With a count of 2 and the text "boiler", the first list only changes its order. In the
    // second, the sort puts "roof" last, the cut drops it, and the two boiler entries remain.
    s.siteAudit->subscribeOnSearchHistoryAnswer = Flow<std::vector<SearchHistoryItem>>::of({
        {searched("2024-05-01T10:00:00Z", "boiler room"), searched("2024-05-01T11:00:00Z", "boiler")},
        {searched("2024-05-01T10:00:00Z", "roof"), searched("2024-05-01T12:00:00Z", "boiler"),
         searched("2024-05-01T11:00:00Z", "old boiler")},
    });
    const auto stream = runTask(s.interactor->subscribeOnSearchHistory(2, "boiler"));
    EXPECT_EQ(s.log->calls.back(), "subscribeOnSearchHistory(-5)");
    // The user changes between the request and the collection, and the lists below must come out
    // the same.
    s.user->userId = 8;

    std::vector<Texts> emitted;
    for (const auto& list : runTask(stream.toList())) emitted.push_back(textsOf(list));
    EXPECT_EQ(emitted, (std::vector<Texts>{{"boiler", "boiler room"}, {"boiler", "old boiler"}}));
}

// A one-off read turns a bad date into an UnknownException. In a stream the shaping runs while the
// list is being collected, after the interactor's call has returned, so the collector gets the
// failure as it was thrown.
TEST(SiteAuditSearchHistory, AStageThatFailsOnAValueEndsTheStreamWithItsRawFailure) {
    SiteAuditStandIns s;
    s.siteAudit->subscribeOnSearchHistoryAnswer = Flow<std::vector<SearchHistoryItem>>::of({
        {searched("2024-05-01T10:00:00Z", "a")},
        {searched("2024-05-01T10:00:00Z", "a"), searched("not a date", "b")},
        {},
    });
    const auto stream = runTask(s.interactor->subscribeOnSearchHistory(5, ""));
    std::vector<Texts> emitted;
    // Collects by hand instead of with toList, so that the lists delivered before the failure can
    // still be examined. The second list fails in the sort, and the empty third one is never
    // reached.
    auto failure = failureOf(stream.collect([&emitted](std::vector<SearchHistoryItem> items) -> Task<void> {
        emitted.push_back(textsOf(items));
        co_return;
    }));
    EXPECT_EQ(emitted, (std::vector<Texts>{{"a"}}));
    EXPECT_NE(failureAs<IllegalArgumentException>(failure), nullptr) << describeFailure(failure);
    EXPECT_EQ(failureAs<SdkException>(failure), nullptr) << "not mapped";

    // Subscribing with a negative count succeeds; the failure appears only once the stream is
    // collected, and again unmapped.
    const auto negative = runTask(s.interactor->subscribeOnSearchHistory(-1, ""));
    failure = failureOf(siteAuditAwaitOnly(negative.toList()));
    EXPECT_NE(failureAs<std::out_of_range>(failure), nullptr) << describeFailure(failure);
}

TEST(SiteAuditCurrentAudits, TheFilterMatchesLocationOrTemplateIgnoringLetterCaseAndKeepsTheStoresOrder) {
    struct Case {
        std::string query;
        std::vector<std::int64_t> expected;
    };
    // The query is matched as a part of either name. "safety" finds audits 2 and 3 by their
    // template, and "café" finds "CAFÉ Rue", so letter case is ignored beyond ASCII too. " plaza"
    // keeps its leading blank and matches inside "North Plaza".
    const std::vector<Case> cases{
        {"north", {1, 3}},    {"NORTH", {1, 3}},  {"safety", {2, 3}}, {"café", {4}},
        {"  ", {1, 2, 3, 4}}, {"", {1, 2, 3, 4}}, {" plaza", {1}},    {"south", {}},
    };
    SiteAuditStandIns s;
    s.siteAudit->getCurrentAuditInfoAnswer = {audit(1, "North Plaza", "Fire"), audit(2, "East Mall", "SAFETY walk"),
                                              audit(3, "Northgate", "Safety"), audit(4, "CAFÉ Rue", "Hygiene")};
    // The stream emits the very list the one-off call answers with, so both paths can be held to
    // the same expected ids.
    s.siteAudit->subscribeOnCurrentAuditInfoAnswer =
        Flow<std::vector<Audit>>::of({s.siteAudit->getCurrentAuditInfoAnswer});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        EXPECT_EQ(idsOf(runTask(s.interactor->getCurrentAuditInfo(c.query))), c.expected);
        const auto stream = runTask(s.interactor->subscribeOnCurrentAuditInfo(c.query));
        EXPECT_EQ(idsOf(runTask(stream.first())), c.expected);
    }
    const auto unfiltered = runTask(s.interactor->subscribeOnCurrentAuditInfo());
    EXPECT_EQ(idsOf(runTask(unfiltered.first())), (std::vector<std::int64_t>{1, 2, 3, 4}));
}

TEST(SiteAuditLifecycle, TheSwitchIsAskedOnEveryCallAndGoesFirst) {
    SiteAuditStandIns s;
    // Going from false to true and back shows that the switch is read afresh and not remembered
    // from an earlier call.
    for (const bool on : {false, true, false}) {
        SCOPED_TRACE(on);
        s.user->features.isSitePlanningV2Enabled = on;
        // Emptied in every round, so that the count of 3 and the at(0) entries below belong to
        // this round alone.
        s.log->calls.clear();
        runTask(s.interactor->createNewAuditInfo(1, 40, "N", "", "", "", "", "", "", 3, "T", "UTC"));
        runTask(s.interactor->loadOpenAuditById(5, 40, "N", 3, "T", "UTC"));
        runTask(s.interactor->loadCompletedAuditById(5, 40, "N", 3, "T", "UTC"));
        const std::string first = on ? "(true, " : "(false, ";
        EXPECT_EQ(s.log->count("getFeatures"), 3u);
        // Finding the text at the position where the operation's name ends proves that the switch
        // is the first argument, as in "createAuditInfo(true, ". The interactor's
        // createNewAuditInfo reaches the repository under the name createAuditInfo.
        EXPECT_EQ(s.log->callsOf("createAuditInfo").at(0).find(first), std::string("createAuditInfo").size());
        EXPECT_EQ(s.log->callsOf("loadOpenAuditById").at(0).find(first), std::string("loadOpenAuditById").size());
        EXPECT_EQ(s.log->callsOf("loadCompletedAuditById").at(0).find(first),
                  std::string("loadCompletedAuditById").size());
    }
}

TEST(SiteAuditLifecycle, TheRepositorysAnswersComeBackUnchanged) {
    SiteAuditStandIns s;
    s.siteAudit->loadOpenAuditByIdAnswer = false;
    s.siteAudit->loadCompletedAuditByIdAnswer = false;
    EXPECT_FALSE(runTask(s.interactor->loadOpenAuditById(5, 40, "N", 3, "T", "UTC")));
    EXPECT_FALSE(runTask(s.interactor->loadCompletedAuditById(5, 40, "N", 3, "T", "UTC")));
    s.siteAudit->loadCompletedAuditByIdAnswer = true;
    EXPECT_TRUE(runTask(s.interactor->loadCompletedAuditById(5, 40, "N", 3, "T", "UTC", true)));

    const Audit stored = audit(12, "North Plaza", "Safety");
    s.siteAudit->getAuditInfoByIdAnswer = AuditInfoExistence(AuditInfoExistence::Exist{stored});
    EXPECT_EQ(runTask(s.interactor->getAuditInfoById(12)), AuditInfoExistence(AuditInfoExistence::Exist{stored}));
    // Ids 2 and 1 are deliberately out of order: the interactor must not sort them.
    s.siteAudit->getAuditsInfoByLocationAndTemplateIdAnswer = {audit(2, "b", "t"), audit(1, "a", "t")};
    EXPECT_EQ(idsOf(runTask(s.interactor->getAuditInfoByLocationAndTemplateId(40, 3, false))),
              (std::vector<std::int64_t>{2, 1}));
}

}  // namespace
}  // namespace qorsdk::test
