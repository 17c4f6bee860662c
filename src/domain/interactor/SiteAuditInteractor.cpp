// The site-audit interactor: search history, change marks, the local audit lifecycle, check lists and check items,
// templates.
#include "domain/interactor/SiteAuditInteractor.h"

#include <algorithm>
#include <chrono>
#include <locale>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include <date/date.h>

#include "core/Utf8.h"
#include "domain/interactor/DeferredCall.h"
#include "domain/interactor/SignedInCall.h"
#include "tools/TextBlank.h"
#include "tools/TextCase.h"

namespace qorsdk {

namespace site_audit_interactor {

/// The whole seconds since 1970-01-01T00:00:00Z of an ISO-8601 instant: a calendar date, "T", a
/// time of day with seconds and an optional fraction (dropped), and "Z" or an offset (+hh:mm,
/// +hhmm or +hh). Fails with IllegalArgumentException on any other text.
std::int64_t instantSeconds(const std::string& text) {
    // The edits below work on a copy, since the message of the exception at the end quotes the
    // caller's text as it came, fraction and "Z" included.
    std::string whole = text;
    // The fraction only ever adds to the whole second before it, so dropping it cuts the instant
    // to whole seconds, before 1970 too.
    const std::size_t timeStart = whole.find('T');
    // The fraction can start only right after "Thh:mm:ss", which is nine characters counted from
    // the "T". In "2024-03-05T10:20:30.75+02:00" the "T" is at index 10, so the point is looked
    // for at index 19. Without a "T" the position stays npos, the size test below fails, and the
    // text goes to the parser as it is.
    const std::size_t point = timeStart == std::string::npos ? timeStart : timeStart + 9;
    // Turns false only for a fraction mark with no digit after it. Such a text skips the parse
    // attempts and ends in the exception.
    bool parsed = true;
    // ISO 8601 allows a comma as well as a point before the fraction, so both are accepted.
    if (point < whole.size() && (whole[point] == '.' || whole[point] == ',')) {
        std::size_t end = point + 1;
        while (end < whole.size() && whole[end] >= '0' && whole[end] <= '9') ++end;
        // At least one digit has to follow the mark: "10:20:30.Z" is refused, although cutting the
        // lone point out would leave a text that parses.
        parsed = end > point + 1;
        // Cuts the mark together with its digits and leaves the zone in place: "10:20:30.75+02:00"
        // becomes "10:20:30+02:00". For a time before 1970 the result is rounded down, so
        // "1969-12-31T23:59:59.5Z" gives -1 and not 0.
        whole.erase(point, end - point);
    }
    // Only a capital "Z" at the very end counts. It is taken off because the offset formats below
    // read a numeric offset; a text read without an offset into sys_seconds is taken as UTC, which
    // is what "Z" means.
    const bool utc = !whole.empty() && whole.back() == 'Z';
    if (utc) whole.pop_back();
    // Two attempts are needed for numeric offsets: %Ez reads the form with a colon, as in +02:00,
    // and %z the form without one, as in +0200. The first format that uses up the whole text
    // decides the result.
    for (const char* format : {"%FT%T%Ez", "%FT%T%z"}) {
        if (!parsed) break;
        date::sys_seconds instant;
        // Each attempt gets a new stream, because a failed or partial read leaves the old one with
        // error bits set and some of its characters consumed.
        std::istringstream in(whole);
        // The classic locale keeps the parse independent of whatever global locale the host
        // application has set.
        in.imbue(std::locale::classic());
        in >> date::parse(utc ? "%FT%T" : format, instant);
        // A parse that succeeds is not enough: characters left over after the offset also make the
        // attempt fail. The offset is already subtracted in the result, so
        // "1970-01-01T02:00:10+02:00" returns 10.
        if (!in.fail() && in.peek() == std::char_traits<char>::eof()) return instant.time_since_epoch().count();
        // With "Z" the format is the same on both turns of the loop, so a second attempt could not
        // end differently.
        if (utc) break;
    }
    // Reached for a bad fraction as well as for text that none of the formats tried could read to
    // its end.
    throw IllegalArgumentException("Text '" + text + "' could not be parsed as an instant");
}

/// Newest first by the whole second of `date`, equal seconds in the store's order; then the first
/// `countOfLastItems`; then those whose text holds `searchQuery` exactly, unless it is blank.
std::vector<SearchHistoryItem> shapedSearchHistory(std::vector<SearchHistoryItem> items, std::int32_t countOfLastItems,
                                                   const std::string& searchQuery) {
    // A list of one item or none needs no order, so its date is not parsed at all. From two items
    // on, each date has to be readable, and one that is not ends the call with
    // IllegalArgumentException.
    if (items.size() >= 2) {
        // The key of an item is computed once and kept beside it, so the comparisons of the sort
        // work on plain integers and do not parse the dates again.
        std::vector<std::pair<std::int64_t, SearchHistoryItem>> keyed;
        keyed.reserve(items.size());
        for (SearchHistoryItem& item : items) {
            const std::int64_t key = instantSeconds(item.date);
            keyed.emplace_back(key, std::move(item));
        }
        // The sort has to be stable to keep the store's order among equal seconds. Keys 10, 20, 10
        // come out as 20, then the first 10, then the second. Dates that differ only in their
        // fraction have equal keys, so they too stay as the store gave them.
        std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        // The elements left here were moved from and hold nothing useful, so they are dropped
        // before the items come back in sorted order.
        items.clear();
        for (auto& entry : keyed) items.push_back(std::move(entry.second));
    }
    // This test has to come before the cast below: as an unsigned size, -1 would become a huge
    // number and quietly mean "no limit". It applies to an empty list too, and it comes after the
    // sort, so an unreadable date is reported ahead of a negative count.
    if (countOfLastItems < 0)
        throw std::out_of_range("The count of last items " + std::to_string(countOfLastItems) + " is negative.");
    // The list is only ever cut. Without the comparison, resize would pad a short list with
    // default-made items up to the count. A count of 0 gives an empty result.
    if (static_cast<std::size_t>(countOfLastItems) < items.size())
        items.resize(static_cast<std::size_t>(countOfLastItems));
    // The filter sees only what the cut has left, so the result can be shorter than the count even
    // when older items match. With the texts "tea", "milk", "tea cup" from newest to oldest, a
    // count of 2 and the query "tea", only "tea" is returned.
    if (!isBlank(searchQuery))
        std::erase_if(items, [&searchQuery](const SearchHistoryItem& item) {
            // A plain byte search: letter case counts here, unlike in the audit filter below, and
            // spaces around the query are part of what is looked for.
            return item.text.find(searchQuery) == std::string::npos;
        });
    return items;
}

/// Whether `text` holds `part` as a run of characters, letter case ignored character by character
/// as `equalsIgnoringCase` ignores it.
bool containsIgnoringCase(std::string_view text, std::string_view part) {
    // An empty part is contained in any text, an empty one included. The answer is given here
    // because the loop below does not run at all for an empty text.
    if (part.empty()) return true;
    // Length is measured in UTF-16 units, two for a character from U+10000 up and one for the
    // rest. Bytes would not do, since the two case forms of a letter can differ in UTF-8 length:
    // U+023A takes two bytes and its lower case, U+2C65, takes three.
    std::size_t partUnits = 0;
    // The loop header has no step of its own because decodeUtf8 moves the index past the character
    // it reads.
    for (std::size_t i = 0; i < part.size();) partUnits += detail::decodeUtf8(part, i) >= 0x10000 ? 2 : 1;
    // The start moves on by whole characters, so a window never begins inside a multi-byte
    // sequence. For "Main Street" and "street" the part has 6 units; the first window is "Main S",
    // and the one starting at index 5 is "Street", which matches.
    for (std::size_t start = 0; start < text.size(); detail::decodeUtf8(text, start)) {
        // The window grows from the start, character by character, until it has at least as many
        // units as the part or the text runs out.
        std::size_t end = start;
        std::size_t units = 0;
        while (end < text.size() && units < partUnits) units += detail::decodeUtf8(text, end) >= 0x10000 ? 2 : 1;
        // Later starts leave even less text, so the search can end here instead of trying them.
        if (units < partUnits) return false;  // what is left is too short
        // The count can overshoot by one when a two-unit character falls on the limit: a part of 1
        // unit against a character above U+FFFF gives 2. Such a window cannot match, and the
        // search goes on at the next start.
        if (units == partUnits && equalsIgnoringCase(text.substr(start, end - start), part)) return true;
    }
    // Reached when the text is empty, or when the last start has been tried without the window
    // running short.
    return false;
}

/// The audits whose location name or template name holds `query`, letter case ignored; all of
/// them when `query` is blank.
std::vector<Audit> auditsMatching(std::vector<Audit> audits, const std::string& query) {
    // The blank test decides only whether to filter. The query itself is not trimmed, so " main"
    // looks for the leading space as well.
    if (isBlank(query)) return audits;
    // Works on the function's own copy of the list and keeps the remaining audits in the order the
    // store gave them.
    std::erase_if(audits, [&query](const Audit& audit) {
        // An audit goes only when both names fail to match; a hit in either one keeps it.
        return !containsIgnoringCase(audit.locationName, query) && !containsIgnoringCase(audit.templateName, query);
    });
    return audits;
}

}  // namespace site_audit_interactor

// The interactor shares ownership of its collaborators, while its methods pass some of them on as
// raw pointers and its step coroutines read them through `this`. A task therefore depends on the
// interactor staying alive until the task has finished.
SiteAuditInteractor::SiteAuditInteractor(std::shared_ptr<SiteAuditRepository> siteAuditRepository,
                                         std::shared_ptr<SiteAuditCompletedAuditsRepository> completedAuditsRepository,
                                         std::shared_ptr<SiteAuditTemplatesRepository> templatesRepository,
                                         std::shared_ptr<UserFeaturesUseCase> userFeaturesUseCase,
                                         std::shared_ptr<UserRepository> userRepository,
                                         std::shared_ptr<const FailureMapper> failureMapper)
    : siteAuditRepository_(std::move(siteAuditRepository)),
      completedAuditsRepository_(std::move(completedAuditsRepository)),
      templatesRepository_(std::move(templatesRepository)),
      userFeaturesUseCase_(std::move(userFeaturesUseCase)),
      userRepository_(std::move(userRepository)),
      failureMapper_(std::move(failureMapper)) {}

// Search history ------------------------------------------------------------------------------

Task<std::vector<SearchHistoryItem>> SiteAuditInteractor::getSearchHistory(std::int32_t countOfLastItems,
                                                                           std::string searchQuery) {
    // The pattern of most methods here: the work sits in a separate coroutine, and this method,
    // itself no coroutine, only makes that task and hands it to signedInCall with the user
    // repository and the failure mapper. Arguments travel by value and are moved, so the coroutine
    // frame owns them and does not refer to the caller's variables.
    return signedInCall(searchHistorySteps(countOfLastItems, std::move(searchQuery)), userRepository_.get(),
                        failureMapper_.get());
}

// Reads the user's id, then that user's stored history, and leaves order, cut and filter to
// shapedSearchHistory. A negative count or an unreadable date therefore fails only after the store
// has been read.
Task<std::vector<SearchHistoryItem>> SiteAuditInteractor::searchHistorySteps(std::int32_t countOfLastItems,
                                                                             std::string searchQuery) {
    const std::int64_t userId = co_await userRepository_->getUserId();
    std::vector<SearchHistoryItem> stored = co_await siteAuditRepository_->getOnSearchHistory(userId);
    co_return site_audit_interactor::shapedSearchHistory(std::move(stored), countOfLastItems, searchQuery);
}

Task<Flow<std::vector<SearchHistoryItem>>> SiteAuditInteractor::subscribeOnSearchHistory(std::int32_t countOfLastItems,
                                                                                         std::string searchQuery) {
    return signedInCall(searchHistoryStreamSteps(countOfLastItems, std::move(searchQuery)), userRepository_.get(),
                        failureMapper_.get());
}

// The user's id is read once, when the task runs, and the returned flow stays tied to it. A later
// change of user does not redirect a flow that already exists; that takes a new subscription.
Task<Flow<std::vector<SearchHistoryItem>>> SiteAuditInteractor::searchHistoryStreamSteps(std::int32_t countOfLastItems,
                                                                                         std::string searchQuery) {
    const std::int64_t userId = co_await userRepository_->getUserId();
    // The mapping function lives on in the flow after this coroutine has ended, so it has to own
    // the query. Sharing one constant string spares a copy of the text whenever the function
    // object is copied.
    const auto query = std::make_shared<const std::string>(std::move(searchQuery));
    // Each emitted list is shaped anew from the full stored history, so an added item can push an
    // older one out of the count. The emission arrives as const, and the shaping sorts and cuts a
    // copy of it.
    co_return siteAuditRepository_->subscribeOnSearchHistory(userId).map(
        [countOfLastItems, query](const std::vector<SearchHistoryItem>& items) {
            return site_audit_interactor::shapedSearchHistory(items, countOfLastItems, *query);
        });
}

Task<void> SiteAuditInteractor::addSearchHistoryItem(SearchHistoryItemParams item) {
    return signedInCall(addSearchHistoryItemSteps(std::move(item)), userRepository_.get(), failureMapper_.get());
}

Task<void> SiteAuditInteractor::addSearchHistoryItemSteps(SearchHistoryItemParams item) {
    // A blank text is no error: the task completes normally, with neither the user's id read nor
    // the store touched.
    if (isBlank(item.text)) co_return;
    // The id goes to the store beside the item, so the history is kept per user and the reads
    // above, which pass the same id, find it again.
    const std::int64_t userId = co_await userRepository_->getUserId();
    co_await siteAuditRepository_->addSearchHistoryItem(userId, std::move(item));
}

// Current audits and change marks -------------------------------------------------------------

Task<std::vector<Audit>> SiteAuditInteractor::getCurrentAuditInfo(std::string query) {
    return signedInCall(currentAuditInfoSteps(std::move(query)), userRepository_.get(), failureMapper_.get());
}

// The store narrows by user and the query is applied here in memory, through the same
// auditsMatching that the stream version uses, so both give the same selection for the same query.
Task<std::vector<Audit>> SiteAuditInteractor::currentAuditInfoSteps(std::string query) {
    const std::int32_t userId = co_await userRepository_->getUserId();
    std::vector<Audit> stored = co_await siteAuditRepository_->getCurrentAuditInfo(userId);
    co_return site_audit_interactor::auditsMatching(std::move(stored), query);
}

Task<Flow<std::vector<Audit>>> SiteAuditInteractor::subscribeOnCurrentAuditInfo() {
    // Uses the overload with an empty query, which counts as blank and so filters nothing out.
    return subscribeOnCurrentAuditInfo(std::string());
}

Task<Flow<std::vector<Audit>>> SiteAuditInteractor::subscribeOnCurrentAuditInfo(std::string query) {
    return signedInCall(currentAuditInfoStreamSteps(std::move(query)), userRepository_.get(), failureMapper_.get());
}

// Same shape as searchHistoryStreamSteps: the id is read once for the life of the flow, and the
// filter runs again on each emitted list.
Task<Flow<std::vector<Audit>>> SiteAuditInteractor::currentAuditInfoStreamSteps(std::string query) {
    const std::int32_t userId = co_await userRepository_->getUserId();
    // Held by shared pointer because the mapping function outlives this coroutine's frame, where
    // the parameter is stored.
    const auto held = std::make_shared<const std::string>(std::move(query));
    co_return siteAuditRepository_->subscribeOnCurrentAuditInfo(userId).map(
        [held](const std::vector<Audit>& audits) { return site_audit_interactor::auditsMatching(audits, *held); });
}

Task<Flow<bool>> SiteAuditInteractor::subscribeOnDateChangeFlag(std::int64_t auditId) {
    // The repository method is named by pointer, with its argument beside it, and is not called in
    // this method; deferredStream makes the call. This form serves operations that need neither
    // the user's id nor a feature flag, and deferredCall is its counterpart for methods that do
    // not return a flow.
    return signedInCall(deferredStream(siteAuditRepository_.get(),
                                                            &SiteAuditRepository::subscribeOnDateChangeFlag, auditId),
                        userRepository_.get(), failureMapper_.get());
}

Task<void> SiteAuditInteractor::makeAuditAsChanged(std::int64_t auditId) {
    // The mark is set by audit id alone. makeAuditAsUnchanged is the opposite step and takes the
    // same id.
    return signedInCall(deferredCall(siteAuditRepository_.get(),
                                                            &SiteAuditRepository::makeAuditAsChanged, auditId),
                        userRepository_.get(), failureMapper_.get());
}

Task<void> SiteAuditInteractor::makeAuditAsUnchanged(std::int64_t auditId) {
    return signedInCall(deferredCall(siteAuditRepository_.get(),
                                                            &SiteAuditRepository::makeAuditAsUnchanged, auditId),
                        userRepository_.get(), failureMapper_.get());
}

// The local audit lifecycle -------------------------------------------------------------------

Task<void> SiteAuditInteractor::createNewAuditInfo(std::int64_t currentTimeStamp, std::int32_t locationId,
                                                   std::string locationName, std::string storeId, std::string city,
                                                   std::string address, std::string state, std::string zip,
                                                   std::string country, std::int32_t templateId,
                                                   std::string templateName, std::string timeZone) {
    // The shorter form passes an empty text as the check-item creation date; everything else goes
    // through the longer overload, so there is one path to the store.
    return createNewAuditInfo(currentTimeStamp, locationId, std::move(locationName), std::move(storeId),
                              std::move(city), std::move(address), std::move(state), std::move(zip), std::move(country),
                              templateId, std::move(templateName), std::move(timeZone), std::string());
}

Task<void> SiteAuditInteractor::createNewAuditInfo(std::int64_t currentTimeStamp, std::int32_t locationId,
                                                   std::string locationName, std::string storeId, std::string city,
                                                   std::string address, std::string state, std::string zip,
                                                   std::string country, std::int32_t templateId,
                                                   std::string templateName, std::string timeZone,
                                                   std::string checkItemCreatedDate) {
    return signedInCall(createNewAuditInfoSteps(
                            currentTimeStamp, locationId, std::move(locationName), std::move(storeId), std::move(city),
                            std::move(address), std::move(state), std::move(zip), std::move(country), templateId,
                            std::move(templateName), std::move(timeZone), std::move(checkItemCreatedDate)),
                        userRepository_.get(), failureMapper_.get());
}

// Both lookups, the user's id and the feature flag, come before the write, so a failure in either
// leaves no audit behind. The flag is asked for on each call and not kept, so a change in it
// applies from the next audit on.
Task<void> SiteAuditInteractor::createNewAuditInfoSteps(std::int64_t currentTimeStamp, std::int32_t locationId,
                                                        std::string locationName, std::string storeId, std::string city,
                                                        std::string address, std::string state, std::string zip,
                                                        std::string country, std::int32_t templateId,
                                                        std::string templateName, std::string timeZone,
                                                        std::string checkItemCreatedDate) {
    const std::int32_t userId = co_await userRepository_->getUserId();
    const bool isSitePlanningV2 = co_await userFeaturesUseCase_->invoke(FeatureParams::SITE_PLANNING_V2);
    // The order differs from this method's own: the flag goes first, and the time stamp and user
    // id come after the template. Seven texts in a row, from the location name to the country,
    // share one type, so the compiler would not notice two of them swapped.
    co_await siteAuditRepository_->createAuditInfo(
        isSitePlanningV2, locationId, std::move(locationName), std::move(storeId), std::move(city), std::move(address),
        std::move(state), std::move(zip), std::move(country), templateId, std::move(templateName), currentTimeStamp,
        userId, std::move(timeZone), std::move(checkItemCreatedDate));
}

Task<bool> SiteAuditInteractor::loadOpenAuditById(std::int32_t auditId, std::int32_t locationId,
                                                  std::string locationName, std::int32_t templateId,
                                                  std::string templateName, std::string timeZone) {
    return signedInCall(loadOpenAuditByIdSteps(auditId, locationId, std::move(locationName), templateId,
                                               std::move(templateName), std::move(timeZone)),
                        userRepository_.get(), failureMapper_.get());
}

// The returned bool is the repository's own answer, passed on unchanged; a failure is raised and
// does not come back as false.
Task<bool> SiteAuditInteractor::loadOpenAuditByIdSteps(std::int32_t auditId, std::int32_t locationId,
                                                       std::string locationName, std::int32_t templateId,
                                                       std::string templateName, std::string timeZone) {
    const std::int32_t userId = co_await userRepository_->getUserId();
    const bool isSitePlanningV2 = co_await userFeaturesUseCase_->invoke(FeatureParams::SITE_PLANNING_V2);
    // The audit id leads in the public method but stands behind the template name here, next to
    // the user id. Location, template, audit and user ids are all 32-bit integers, so a mix-up
    // would still compile.
    co_return co_await siteAuditRepository_->loadOpenAuditById(isSitePlanningV2, locationId, std::move(locationName),
                                                               templateId, std::move(templateName), auditId, userId,
                                                               std::move(timeZone));
}

Task<bool> SiteAuditInteractor::loadCompletedAuditById(std::int32_t auditId, std::int32_t locationId,
                                                       std::string locationName, std::int32_t templateId,
                                                       std::string templateName, std::string timeZone) {
    // Without the last argument the site-planning status is taken as false.
    return loadCompletedAuditById(auditId, locationId, std::move(locationName), templateId, std::move(templateName),
                                  std::move(timeZone), false);
}

Task<bool> SiteAuditInteractor::loadCompletedAuditById(std::int32_t auditId, std::int32_t locationId,
                                                       std::string locationName, std::int32_t templateId,
                                                       std::string templateName, std::string timeZone,
                                                       bool isSitePlanningStatus) {
    return signedInCall(loadCompletedAuditByIdSteps(auditId, locationId, std::move(locationName), templateId,
                                                    std::move(templateName), std::move(timeZone), isSitePlanningStatus),
                        userRepository_.get(), failureMapper_.get());
}

// Differs from loadOpenAuditByIdSteps in the repository method it ends in and in the extra status
// flag. That flag comes from the caller, whereas isSitePlanningV2 is looked up here; the two are
// separate arguments and neither replaces the other.
Task<bool> SiteAuditInteractor::loadCompletedAuditByIdSteps(std::int32_t auditId, std::int32_t locationId,
                                                            std::string locationName, std::int32_t templateId,
                                                            std::string templateName, std::string timeZone,
                                                            bool isSitePlanningStatus) {
    const std::int32_t userId = co_await userRepository_->getUserId();
    const bool isSitePlanningV2 = co_await userFeaturesUseCase_->invoke(FeatureParams::SITE_PLANNING_V2);
    co_return co_await siteAuditRepository_->loadCompletedAuditById(
        isSitePlanningV2, locationId, std::move(locationName), templateId, std::move(templateName), auditId, userId,
        std::move(timeZone), isSitePlanningStatus);
}

Task<std::vector<Audit>> SiteAuditInteractor::getAuditInfoByLocationAndTemplateId(std::int32_t locationId,
                                                                                  std::int32_t templateId,
                                                                                  bool isSearchCompletedAlso) {
    // No user id goes along, unlike in getCurrentAuditInfo: the search is by location and
    // template, with the flag saying whether completed audits count too.
    return signedInCall(deferredCall(siteAuditRepository_.get(),
                                                            &SiteAuditRepository::getAuditsInfoByLocationAndTemplateId,
                                                            locationId, templateId, isSearchCompletedAlso),
                        userRepository_.get(), failureMapper_.get());
}

Task<AuditInfoExistence> SiteAuditInteractor::getAuditInfoById(std::int64_t auditInfoId) {
    return signedInCall(deferredCall(siteAuditRepository_.get(),
                                                            &SiteAuditRepository::getAuditInfoById, auditInfoId),
                        userRepository_.get(), failureMapper_.get());
}

Task<Flow<std::vector<AuditArea>>> SiteAuditInteractor::subscribeOnAuditAreas(std::int64_t auditId) {
    return signedInCall(deferredStream(siteAuditRepository_.get(),
                                                            &SiteAuditRepository::subscribeOnCurrentAuditArea, auditId),
                        userRepository_.get(), failureMapper_.get());
}

Task<void> SiteAuditInteractor::removeAuditInfo(std::int64_t auditId) {
    return signedInCall(
        deferredCall(siteAuditRepository_.get(), &SiteAuditRepository::removeAuditInfo, auditId),
        userRepository_.get(), failureMapper_.get());
}

// Check lists ---------------------------------------------------------------------------------

Task<Flow<std::vector<AuditCheckItem>>> SiteAuditInteractor::subscribeOnAuditCheckItems(std::string checkListId) {
    return signedInCall(
        deferredStream(siteAuditRepository_.get(),
                                            &SiteAuditRepository::subscribeOnAuditCheckItems, std::move(checkListId)),
        userRepository_.get(), failureMapper_.get());
}

Task<std::string> SiteAuditInteractor::createAuditCheckList(std::string auditAreaId, std::string auditCheckListName) {
    // Uses 0 as the sort order, the same value checkListsFromTemplatesSteps gives its lists.
    return createAuditCheckList(std::move(auditAreaId), std::move(auditCheckListName), 0);
}

Task<std::string> SiteAuditInteractor::createAuditCheckList(std::string auditAreaId, std::string auditCheckListName,
                                                            std::int32_t sortOrder) {
    // The text returned is the repository's id for the new list, the one that the item methods
    // below take as auditCheckListId.
    return signedInCall(
        deferredCall(siteAuditRepository_.get(), &SiteAuditRepository::createAuditCheckList,
                                            std::move(auditAreaId), std::move(auditCheckListName), sortOrder),
        userRepository_.get(), failureMapper_.get());
}

Task<void> SiteAuditInteractor::loadCheckItemsTemplatesForCheckListTemplates(std::int32_t templateId,
                                                                             std::int32_t checkListTemplateId) {
    return signedInCall(loadCheckItemTemplatesSteps(templateId, checkListTemplateId), userRepository_.get(),
                        failureMapper_.get());
}

// The templates that come back are dropped, so the caller learns only whether the fetch succeeded.
// Failures are raised here, while getCheckItemTemplates below returns them inside its result.
Task<void> SiteAuditInteractor::loadCheckItemTemplatesSteps(std::int32_t templateId, std::int32_t checkListTemplateId) {
    // A filled optional asks for the items of one check list; the one-argument
    // getCheckItemTemplates passes an empty optional instead.
    const std::optional<std::int32_t> checkList = checkListTemplateId;
    co_await templatesRepository_->getCheckItemTemplates(templateId, checkList);
}

Task<void> SiteAuditInteractor::createAuditCheckListWithCheckItems(
    std::int32_t auditInfoTemplateId, std::string auditAreaId,
    std::vector<AuditCheckListTemplateWithSortOrderParams> params) {
    return signedInCall(checkListsOfAreaSteps(auditInfoTemplateId, std::move(auditAreaId), std::move(params)),
                        userRepository_.get(), failureMapper_.get());
}

// Makes one check list per entry in the given area, then fills those that are not custom from
// their templates. The area and the audit template are the same for the whole batch.
Task<void> SiteAuditInteractor::checkListsOfAreaSteps(std::int32_t auditInfoTemplateId, std::string auditAreaId,
                                                      std::vector<AuditCheckListTemplateWithSortOrderParams> params) {
    // Both flags are read once, ahead of the loop. The whole batch is then created under the same
    // settings, and a failed lookup stops the work before anything is written.
    const bool isSitePlanningV2 = co_await userFeaturesUseCase_->invoke(FeatureParams::SITE_PLANNING_V2);
    const bool isSiteAuditStatus = co_await userFeaturesUseCase_->invoke(FeatureParams::SITE_AUDIT_STATUS);
    // The entries are handled strictly one after another. A failure ends the loop, and lists
    // already created stay in the store, since no step here takes them back.
    for (const AuditCheckListTemplateWithSortOrderParams& entry : params) {
        // The list has to exist first because its items are stored under the id returned here. The
        // area id is copied and not moved, as the next turn of the loop needs it again.
        std::string checkListId =
            co_await siteAuditRepository_->createAuditCheckList(auditAreaId, entry.auditCheckListName, entry.sortOrder);
        // A custom list has no template to draw on, so it stays empty and its checkListTemplateId
        // is not read.
        if (entry.isCustom) continue;
        co_await fillCheckListFromTemplates(std::move(checkListId), auditInfoTemplateId, entry.checkListTemplateId,
                                            isSitePlanningV2, isSiteAuditStatus);
    }
}

Task<void> SiteAuditInteractor::createAuditCheckListWithCheckItems(std::vector<AuditCheckListTemplateParams> params) {
    return signedInCall(checkListsFromTemplatesSteps(std::move(params)), userRepository_.get(), failureMapper_.get());
}

// The sibling of checkListsOfAreaSteps for entries that name their own area and audit template.
// There is no custom mark here, so each list is filled, and the sort order is 0 for all of them.
Task<void> SiteAuditInteractor::checkListsFromTemplatesSteps(std::vector<AuditCheckListTemplateParams> params) {
    const bool isSitePlanningV2 = co_await userFeaturesUseCase_->invoke(FeatureParams::SITE_PLANNING_V2);
    const bool isSiteAuditStatus = co_await userFeaturesUseCase_->invoke(FeatureParams::SITE_AUDIT_STATUS);
    for (const AuditCheckListTemplateParams& entry : params) {
        std::string checkListId =
            co_await siteAuditRepository_->createAuditCheckList(entry.auditAreaId, entry.auditCheckListName, 0);
        co_await fillCheckListFromTemplates(std::move(checkListId), entry.auditInfoTemplateId,
                                            entry.checkListTemplateId, isSitePlanningV2, isSiteAuditStatus);
    }
}

// Copies the item templates of one check-list template into an existing list. The flags come from
// the caller, so a batch does not look them up again for each list.
Task<void> SiteAuditInteractor::fillCheckListFromTemplates(std::string auditCheckListId,
                                                           std::int32_t auditInfoTemplateId,
                                                           std::int32_t checkListTemplateId, bool isSitePlanningV2,
                                                           bool isSiteAuditStatus) {
    const std::optional<std::int32_t> checkList = checkListTemplateId;
    // When no templates come back, the loop below does nothing and the list stays without items,
    // which is not treated as a failure.
    const std::vector<AuditCheckItemTemplate> templates =
        co_await templatesRepository_->getCheckItemTemplates(auditInfoTemplateId, checkList);
    // Items are created in the order of the templates, each awaited before the next. With three
    // templates and a failure on the second, the first item is already stored and the third is not
    // attempted.
    for (const AuditCheckItemTemplate& itemTemplate : templates) {
        // The list id is passed without a move because each item needs it. The empty last argument
        // is the creation date, left out just as in the shorter createAuditCheckItem.
        co_await siteAuditRepository_->createAuditCheckItem(
            auditCheckListId, itemTemplate.name, itemTemplate.ratingSystem, isSitePlanningV2, isSiteAuditStatus,
            itemTemplate.description, itemTemplate.range, itemTemplate.passThreshold, std::string());
    }
}

Task<void> SiteAuditInteractor::updateAuditCheckList(std::string auditCheckListId, std::string auditCheckListName) {
    return signedInCall(
        deferredCall(siteAuditRepository_.get(), &SiteAuditRepository::updateAuditCheckList,
                                            std::move(auditCheckListId), std::move(auditCheckListName)),
        userRepository_.get(), failureMapper_.get());
}

Task<void> SiteAuditInteractor::removeAuditCheckList(std::string auditCheckListId, std::string currentDate) {
    return signedInCall(removeAuditCheckListSteps(std::move(auditCheckListId), std::move(currentDate)),
                        userRepository_.get(), failureMapper_.get());
}

Task<void> SiteAuditInteractor::removeAuditCheckListSteps(std::string auditCheckListId, std::string currentDate) {
    // A list the user made goes with its items; one that came with the audit stays, unlisted.
    const bool isCustom = co_await siteAuditRepository_->isCustomAuditCheckList(auditCheckListId);
    // The id was copied for the question above, so it is still whole here. Exactly one branch
    // runs, which is why both may move it.
    if (isCustom) {
        co_await siteAuditRepository_->removeAuditCheckList(std::move(auditCheckListId));
    } else {
        // The date is used on this path alone; for a list the user made it is ignored.
        co_await siteAuditRepository_->unlistAuditCheckListItems(std::move(auditCheckListId), std::move(currentDate));
    }
}

// Check items and their values ----------------------------------------------------------------

Task<void> SiteAuditInteractor::createAuditCheckItem(std::string auditCheckListId, std::string auditCheckItemName,
                                                     AuditCheckItemRatingSystem auditCheckItemRatingSystem,
                                                     std::string description, std::vector<std::int32_t> range,
                                                     std::int32_t passThreshold) {
    // The creation date is the one thing left out here; it goes on as an empty text.
    return createAuditCheckItem(std::move(auditCheckListId), std::move(auditCheckItemName), auditCheckItemRatingSystem,
                                std::move(description), std::move(range), passThreshold, std::string());
}

Task<void> SiteAuditInteractor::createAuditCheckItem(std::string auditCheckListId, std::string auditCheckItemName,
                                                     AuditCheckItemRatingSystem auditCheckItemRatingSystem,
                                                     std::string description, std::vector<std::int32_t> range,
                                                     std::int32_t passThreshold, std::string checkItemCreatedDate) {
    return signedInCall(createAuditCheckItemSteps(std::move(auditCheckListId), std::move(auditCheckItemName),
                                                  auditCheckItemRatingSystem, std::move(description), std::move(range),
                                                  passThreshold, std::move(checkItemCreatedDate)),
                        userRepository_.get(), failureMapper_.get());
}

// Adds the two feature flags that the repository wants with each item, so callers need not know
// about them. Both are read before the write, and a failed lookup creates nothing.
Task<void> SiteAuditInteractor::createAuditCheckItemSteps(std::string auditCheckListId, std::string auditCheckItemName,
                                                          AuditCheckItemRatingSystem auditCheckItemRatingSystem,
                                                          std::string description, std::vector<std::int32_t> range,
                                                          std::int32_t passThreshold,
                                                          std::string checkItemCreatedDate) {
    const bool isSitePlanningV2 = co_await userFeaturesUseCase_->invoke(FeatureParams::SITE_PLANNING_V2);
    const bool isSiteAuditStatus = co_await userFeaturesUseCase_->invoke(FeatureParams::SITE_AUDIT_STATUS);
    // The flags go between the rating system and the description. They are two bools side by side,
    // site planning first and audit status second, and swapping them would compile.
    co_await siteAuditRepository_->createAuditCheckItem(
        std::move(auditCheckListId), std::move(auditCheckItemName), auditCheckItemRatingSystem, isSitePlanningV2,
        isSiteAuditStatus, std::move(description), std::move(range), passThreshold, std::move(checkItemCreatedDate));
}

Task<void> SiteAuditInteractor::removeAuditCheckItem(std::string auditCheckItemId) {
    return signedInCall(
        deferredCall(siteAuditRepository_.get(), &SiteAuditRepository::removeAuditCheckItem,
                                            std::move(auditCheckItemId)),
        userRepository_.get(), failureMapper_.get());
}

// A rating or a quantity and the item's date stamp are stored together, the change first.
Task<void> SiteAuditInteractor::setRatingValue(std::string checkItemId, std::string currentDate, RatingValue value) {
    // The repository takes the value before the date, the reverse of this method's parameters.
    // setQuantityValue below already has the repository's order.
    return signedInCall(deferredCall(siteAuditRepository_.get(), &SiteAuditRepository::setRatingValue,
                                     std::move(checkItemId), std::move(value), std::move(currentDate)),
                        userRepository_.get(), failureMapper_.get());
}

Task<void> SiteAuditInteractor::setQuantityValue(std::string checkItemId, std::pair<std::string, std::int32_t> quantity,
                                                 std::string currentDate) {
    return signedInCall(deferredCall(siteAuditRepository_.get(), &SiteAuditRepository::setQuantityValue,
                                     std::move(checkItemId), std::move(quantity), std::move(currentDate)),
                        userRepository_.get(), failureMapper_.get());
}

Task<void> SiteAuditInteractor::removeQuantityValue(std::string checkItemId, std::string currentDate) {
    // The pair with the empty text is how the store holds "no quantity".
    std::pair<std::string, std::int32_t> none(std::string(), 0);
    // Removal is a write of the empty pair through the same repository call as setQuantityValue,
    // so the item's date is stamped here as well. A caller who passes that same pair to
    // setQuantityValue gets the same effect.
    return signedInCall(deferredCall(siteAuditRepository_.get(), &SiteAuditRepository::setQuantityValue,
                                     std::move(checkItemId), std::move(none), std::move(currentDate)),
                        userRepository_.get(), failureMapper_.get());
}

Task<AuditCheckItem> SiteAuditInteractor::getCheckItemById(std::string checkItemId, std::string currentDate) {
    // This read also writes: it stamps the item with the given date, so calling it merely to look
    // at an item changes the stored date.
    return signedInCall(checkItemByIdSteps(std::move(checkItemId), std::move(currentDate)), userRepository_.get(),
                        failureMapper_.get());
}

Task<AuditCheckItem> SiteAuditInteractor::checkItemByIdSteps(std::string checkItemId, std::string currentDate) {
    // Stamped first, so the item read back already carries the date.
    co_await siteAuditRepository_->updateCheckItemDate(checkItemId, std::move(currentDate));
    // Runs only once the stamp has been stored; if stamping fails, the item is not read. The id is
    // moved here because this is its last use.
    co_return co_await siteAuditRepository_->getCheckItemById(std::move(checkItemId));
}

// Templates: every failure comes back inside the result -----------------------------------------

Task<Result<std::vector<AuditInfoTemplate>>> SiteAuditInteractor::getAuditInfoTemplates(std::int32_t locationId) {
    // signedInResultCall takes the place of signedInCall in this section. Callers have to look
    // into the result for a failure and cannot rely on a catch block around the await.
    return signedInResultCall(
        deferredCall(templatesRepository_.get(),
                                            &SiteAuditTemplatesRepository::getAuditInfoTemplates, locationId),
        userRepository_.get(), failureMapper_.get());
}

Task<Result<std::vector<AuditCheckListTemplate>>> SiteAuditInteractor::getCheckListTemplates(std::int32_t auditInfoId) {
    return signedInResultCall(
        deferredCall(templatesRepository_.get(),
                                            &SiteAuditTemplatesRepository::getCheckListTemplates, auditInfoId),
        userRepository_.get(), failureMapper_.get());
}

Task<Result<std::vector<AuditCheckItemTemplate>>> SiteAuditInteractor::getCheckItemTemplates(std::int32_t auditInfoId) {
    // The empty optional means that no single check-list template is named; the overload below
    // passes it to the repository unchanged.
    return getCheckItemTemplates(auditInfoId, std::nullopt);
}

Task<Result<std::vector<AuditCheckItemTemplate>>> SiteAuditInteractor::getCheckItemTemplates(
    std::int32_t auditInfoId, std::optional<std::int32_t> checkListTemplateId) {
    // The same repository method serves fillCheckListFromTemplates and
    // loadCheckItemTemplatesSteps, where a failure is raised and ends the operation. Here the
    // caller gets it as a value.
    return signedInResultCall(deferredCall(templatesRepository_.get(),
                                                                  &SiteAuditTemplatesRepository::getCheckItemTemplates,
                                                                  auditInfoId, checkListTemplateId),
                              userRepository_.get(), failureMapper_.get());
}

}  // namespace qorsdk
