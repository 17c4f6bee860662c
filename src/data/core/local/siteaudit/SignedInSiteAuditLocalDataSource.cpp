/*
 * Wraps a site-audit store and asks the owner queries whether the audit, area, check list, item,
 * comment or template a call touches belongs to the signed-in user. Reading another user's row
 * answers as if it were not stored: empty, absent or the no-row failure. Updates and deletes of it
 * are mostly skipped without a word, while adding rows under it fails like a broken foreign key.
 * Streams are checked as their values arrive, not when they are handed out. Search history, check
 * templates and reads by user id go straight to the store.
 */
#include "data/core/local/siteaudit/SignedInSiteAuditLocalDataSource.h"

#include <sqlite3.h>

#include <algorithm>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "db/DatabaseException.h"
#include "db/siteaudit/AuditCheckItemQueries.h"
#include "db/siteaudit/AuditCheckListQueries.h"
#include "db/siteaudit/AuditInfoQueries.h"
#include "qorsdk/core/Throwable.h"

namespace qorsdk {

namespace {

/// What the store raises for a row whose parent row is not stored: the same failure for a
/// parent of another account.
[[noreturn]] void refuseMissingParent() {
    // The text and the code are those SQLite gives for a broken foreign key, so callers that look
    // at either need no second case.
    throw DatabaseException("FOREIGN KEY constraint failed", SQLITE_CONSTRAINT_FOREIGNKEY);
}

/// Whether a write under a row goes on: for the user's own row it does; for another's it goes as
/// for a row that is not stored, where the rest changes nothing and only new files fail, having
/// no parent.
bool goesOn(bool isOwned, bool addsFiles) {
    // An owned row gives true with or without files. One that is not owned gives false without
    // files, and the caller then skips the store; with files it throws and never returns.
    if (!isOwned && addsFiles) refuseMissingParent();
    return isOwned;
}

/// Refuses, as for a parent that is not stored, unless `isOwned` holds for every distinct key.
template <class Rows, class Key, class IsOwned>
void requireOwnedParents(const Rows& rows, Key key, IsOwned isOwned) {
    // The key's type is taken inside `decltype`, which does not evaluate `front()`, so empty
    // `rows` are allowed and pass. The set keeps the owner queries to one per distinct parent: 50
    // items spread over 2 check lists cost 2 queries.
    std::set<std::decay_t<decltype(rows.front().*key)>> checked;
    for (const auto& row : rows)
        if (checked.insert(row.*key).second && !isOwned(row.*key)) refuseMissingParent();
}

/// Takes out of `rows` every row whose `key` is not among `ownedIds`.
template <class Row, class Id, class Key>
void keepOwnedRows(std::vector<Row>& rows, const std::vector<Id>& ownedIds, Key key) {
    // One list of ids and a hash lookup per row replace an owner query for each row. With no owned
    // ids every row is removed.
    const std::unordered_set<Id> owned(ownedIds.begin(), ownedIds.end());
    std::erase_if(rows, [&owned, key](const Row& row) { return !owned.contains(row.*key); });
}

/// The stream of `upstream` with each value emptied (no rows, false) when it comes while
/// `isOwned()` does not hold: a stream handed out before a sign-out answers for whoever is
/// signed in at its next value. `database` keeps the owner queries that `isOwned` reads alive.
template <class T, class IsOwned>
Flow<T> emptiedUnlessOwned(const Flow<T>& upstream, std::shared_ptr<QorSdkDatabase> database, IsOwned isOwned) {
    // The comparison comes first: a value that is already empty has nothing to hide, so it passes
    // without an owner query. Ownership is asked again for each value that is not empty, so the
    // answer follows a change of user between two values.
    return upstream.onEach([database = std::move(database), isOwned = std::move(isOwned)](T& value) {
        if (value != T{} && !isOwned()) value = T{};
    });
}

}  // namespace

// `owner_` points into the database that `database_` holds, so it is valid as long as that
// database lives. Members are initialised in the order the class declares them, not in the order
// written here, so `database_` has to be declared before `owner_`.
SignedInSiteAuditLocalDataSource::SignedInSiteAuditLocalDataSource(std::shared_ptr<SiteAuditLocalDataSource> store,
                                                                   std::shared_ptr<QorSdkDatabase> database)
    : store_(std::move(store)), database_(std::move(database)), owner_(&database_->queries<SiteAuditOwnerQueries>()) {}

// Not audits, or already read for one user: passed on -----------------------------------------

Task<void> SignedInSiteAuditLocalDataSource::addSearchHistoryItem(SearchHistoryItemData item) {
    // With no check to make, the store's own task is handed back and no coroutine is needed here;
    // the other calls of this section do the same.
    return store_->addSearchHistoryItem(std::move(item));
}

Task<void> SignedInSiteAuditLocalDataSource::deleteSearchHistoryItemById(std::int64_t id) {
    return store_->deleteSearchHistoryItemById(id);
}

Task<std::vector<SearchHistoryItemData>> SignedInSiteAuditLocalDataSource::getOnSearchHistory(std::int64_t userId) {
    return store_->getOnSearchHistory(userId);
}

Flow<std::vector<SearchHistoryItemData>> SignedInSiteAuditLocalDataSource::subscribeOnSearchHistory(
    std::int64_t userId) {
    return store_->subscribeOnSearchHistory(userId);
}

Task<std::vector<AuditCheckItemTemplateData>> SignedInSiteAuditLocalDataSource::getAuditCheckItemTemplates(
    std::int32_t templateId, std::int32_t checkListTemplateId) {
    return store_->getAuditCheckItemTemplates(templateId, checkListTemplateId);
}

Task<std::vector<AuditCheckListTemplateData>> SignedInSiteAuditLocalDataSource::getAuditCheckListTemplates(
    std::int32_t templateId) {
    return store_->getAuditCheckListTemplates(templateId);
}

Task<void> SignedInSiteAuditLocalDataSource::saveAuditCheckItemTemplates(
    std::int32_t checkListTemplateId, std::int32_t templateId, std::vector<AuditCheckItemTemplateData> templates) {
    return store_->saveAuditCheckItemTemplates(checkListTemplateId, templateId, std::move(templates));
}

Task<void> SignedInSiteAuditLocalDataSource::saveAuditCheckListTemplates(
    std::int32_t templateId, std::vector<AuditCheckListTemplateData> templates) {
    return store_->saveAuditCheckListTemplates(templateId, std::move(templates));
}

// The caller's `userId` is what limits the result; the owner queries are not asked.
Task<std::vector<AuditData>> SignedInSiteAuditLocalDataSource::getAuditInfo(std::int32_t userId) {
    return store_->getAuditInfo(userId);
}

Flow<std::vector<AuditData>> SignedInSiteAuditLocalDataSource::subscribeOnAuditInfo(std::int32_t userId) {
    return store_->subscribeOnAuditInfo(userId);
}

// Audits ---------------------------------------------------------------------------------------

Task<std::optional<AuditData>> SignedInSiteAuditLocalDataSource::getAuditInfoById(std::int64_t auditInfoId) {
    // The store is not asked at all for an audit of another user, and the caller gets the same "no
    // value" as for an unknown id.
    if (!owner_->isAuditOwned(auditInfoId)) co_return std::nullopt;
    co_return co_await store_->getAuditInfoById(auditInfoId);
}

Task<std::vector<AuditData>> SignedInSiteAuditLocalDataSource::getAuditsInfoByLocationAndTemplateId(
    std::int32_t locationId, std::int32_t templateId, bool isSearchCompletedAlso) {
    // A location and a template do not tell whose audit it is, so the store is read first and the
    // audits of other users are taken out afterwards.
    std::vector<AuditData> audits =
        co_await store_->getAuditsInfoByLocationAndTemplateId(locationId, templateId, isSearchCompletedAlso);
    // Skipped for an empty result, which saves reading the list of owned ids.
    if (!audits.empty()) keepOwnedRows(audits, owner_->ownedAuditIds(), &AuditData::auditInfoId);
    co_return audits;
}

Task<bool> SignedInSiteAuditLocalDataSource::hasAuditInfoById(std::int64_t auditInfoId) {
    // The owner query answers alone: an audit that is stored for another user counts as not there.
    co_return owner_->isAuditOwned(auditInfoId);
}

Task<bool> SignedInSiteAuditLocalDataSource::hasAuditInfoByServerId(std::int32_t serverId) {
    // `serverId` is a different number from the local `auditInfoId`, so it has an owner query of
    // its own; the two must not be swapped.
    co_return owner_->isServerAuditOwned(serverId);
}

Task<std::vector<AuditAreaData>> SignedInSiteAuditLocalDataSource::getAreasWithCheckLists(std::int64_t auditInfoId) {
    // The check stands before the store call, so nothing is read for an audit the user does not
    // own. An empty list therefore means either "no areas" or "not this user's audit".
    if (!owner_->isAuditOwned(auditInfoId)) co_return std::vector<AuditAreaData>();
    co_return co_await store_->getAreasWithCheckLists(auditInfoId);
}

Task<std::vector<std::pair<std::string, std::int32_t>>> SignedInSiteAuditLocalDataSource::getUploadedWorkOrders(
    std::int64_t auditInfoId) {
    if (!owner_->isAuditOwned(auditInfoId)) co_return std::vector<std::pair<std::string, std::int32_t>>();
    co_return co_await store_->getUploadedWorkOrders(auditInfoId);
}

Task<std::vector<WorkOrderTemplateData>> SignedInSiteAuditLocalDataSource::getWorkOrdersTemplatesByAuditInfoId(
    std::int64_t auditInfoId) {
    if (!owner_->isAuditOwned(auditInfoId)) co_return std::vector<WorkOrderTemplateData>();
    co_return co_await store_->getWorkOrdersTemplatesByAuditInfoId(auditInfoId);
}

Flow<std::vector<AuditAreaData>> SignedInSiteAuditLocalDataSource::subscribeOnAuditAreas(std::int64_t auditInfoId) {
    // The lambda takes copies of the `owner_` pointer and the id instead of `this`, because the
    // stream may live longer than this object. The `database_` handed along keeps the pointer
    // valid.
    return emptiedUnlessOwned(store_->subscribeOnAuditAreas(auditInfoId), database_,
                              [owner = owner_, auditInfoId] { return owner->isAuditOwned(auditInfoId); });
}

Flow<bool> SignedInSiteAuditLocalDataSource::subscribeOnDateChangeFlag(std::int64_t auditInfoId) {
    // The empty form of a bool is false, so the flag of another user's audit reads as false
    // whatever is stored.
    return emptiedUnlessOwned(store_->subscribeOnDateChangeFlag(auditInfoId), database_,
                              [owner = owner_, auditInfoId] { return owner->isAuditOwned(auditInfoId); });
}

Task<void> SignedInSiteAuditLocalDataSource::makeAuditAsChanged(std::int64_t auditInfoId) {
    // For an audit that is not owned the task completes without a failure and without a change,
    // just as an update that matches no row would. The other updates and deletes by audit id below
    // follow the same rule.
    if (owner_->isAuditOwned(auditInfoId)) co_await store_->makeAuditAsChanged(auditInfoId);
}

Task<void> SignedInSiteAuditLocalDataSource::makeAuditAsUnchanged(std::int64_t auditInfoId) {
    if (owner_->isAuditOwned(auditInfoId)) co_await store_->makeAuditAsUnchanged(auditInfoId);
}

Task<void> SignedInSiteAuditLocalDataSource::removeAuditInfo(std::int64_t auditInfoId) {
    if (owner_->isAuditOwned(auditInfoId)) co_await store_->removeAuditInfo(auditInfoId);
}

Task<void> SignedInSiteAuditLocalDataSource::updateEmails(std::int64_t auditInfoId, std::string emails) {
    if (owner_->isAuditOwned(auditInfoId)) co_await store_->updateEmails(auditInfoId, std::move(emails));
}

Task<void> SignedInSiteAuditLocalDataSource::updateSendOnEmailFlag(std::int64_t auditInfoId, bool isSendEmail) {
    if (owner_->isAuditOwned(auditInfoId)) co_await store_->updateSendOnEmailFlag(auditInfoId, isSendEmail);
}

namespace {

// A save would replace the stored audit of its id, and everything under it.
void requireNotAnotherUsersAudit(QorSdkDatabase& database, const AuditInfoLocalParams& audit) {
    // Compares the stored row's user with the user named in `audit`, not with the owner queries.
    // An id that is not stored passes, and so does user 7 saving over an audit of user 7; user 8
    // saving over that one throws. An audit can thus be replaced under its id but cannot change
    // hands.
    const auto stored = database.queries<AuditInfoQueries>().getById(audit.auditInfoId).executeAsOneOrNull();
    if (stored && stored->userId != audit.userId)
        throw IllegalArgumentException("An audit of another account is stored under the local id " +
                                       std::to_string(audit.auditInfoId) + "; it is kept as it is.");
}

}  // namespace

Task<void> SignedInSiteAuditLocalDataSource::saveAuditInfo(AuditInfoLocalParams audit) {
    // Has to come before the save: once the store has replaced the row, the old owner can no
    // longer be read. A refusal leaves the stored audit as it was.
    requireNotAnotherUsersAudit(*database_, audit);
    co_await store_->saveAuditInfo(std::move(audit));
}

Task<void> SignedInSiteAuditLocalDataSource::saveAuditTree(AuditInfoLocalParams audit,
                                                            std::vector<AuditAreaInfoLocalParams> areas,
                                                            std::vector<AuditCheckListInfoLocalParams> checkLists,
                                                            std::vector<AuditCheckItemInfoLocalParams> items) {
    // The root is checked while `audit` is still whole, since the next line moves it away. The
    // whole tree then goes to the store in one call.
    requireNotAnotherUsersAudit(*database_, audit);
    co_await store_->saveAuditTree(std::move(audit), std::move(areas), std::move(checkLists), std::move(items));
}

Task<void> SignedInSiteAuditLocalDataSource::saveAuditAreaInfo(std::vector<AuditAreaInfoLocalParams> areas) {
    // The parents are checked before anything is written, so a single audit that is not owned
    // refuses the whole batch and no part of it is saved.
    requireOwnedParents(areas, &AuditAreaInfoLocalParams::auditInfoId,
                        [this](std::int64_t id) { return owner_->isAuditOwned(id); });
    co_await store_->saveAuditAreaInfo(std::move(areas));
}

// Check lists ------------------------------------------------------------------------------------

Task<std::vector<std::string>> SignedInSiteAuditLocalDataSource::saveAuditCheckListInfo(
    std::vector<AuditCheckListInfoLocalParams> checkLists) {
    // A check list hangs from its area, so here the area ids are the ones to check; an area that
    // is not owned refuses the batch.
    requireOwnedParents(checkLists, &AuditCheckListInfoLocalParams::auditAreaId,
                        [this](const std::string& id) { return owner_->isAreaOwned(id); });
    co_return co_await store_->saveAuditCheckListInfo(std::move(checkLists));
}

Task<std::vector<AuditCheckItemData>> SignedInSiteAuditLocalDataSource::getAllItemsByAuditCheckListId(
    std::string checkListId) {
    // The check reads `checkListId` before the return below moves it into the store call; the
    // methods here that take their id as a string depend on that order.
    if (!owner_->isCheckListOwned(checkListId)) co_return std::vector<AuditCheckItemData>();
    co_return co_await store_->getAllItemsByAuditCheckListId(std::move(checkListId));
}

Flow<std::vector<AuditCheckItemData>> SignedInSiteAuditLocalDataSource::subscribeOnAuditCheckItems(
    std::string checkListId) {
    // Copied before `checkListId` is moved into the store call on the next line. The stream's
    // functions may be copied, and through the shared pointer the copies use one text instead of
    // duplicating it.
    auto id = std::make_shared<const std::string>(checkListId);
    return emptiedUnlessOwned(store_->subscribeOnAuditCheckItems(std::move(checkListId)), database_,
                              [owner = owner_, id] { return owner->isCheckListOwned(*id); });
}

Task<bool> SignedInSiteAuditLocalDataSource::isCustomAuditCheckList(std::string checkListId) {
    // A bool has no way to say "not stored", and false would be a wrong answer. So the by-id query
    // supplies its failure for a missing row, and another user's check list looks like one that
    // does not exist.
    if (!owner_->isCheckListOwned(checkListId))
        throw database_->queries<AuditCheckListQueries>().getById(checkListId).noRowFailure();
    co_return co_await store_->isCustomAuditCheckList(std::move(checkListId));
}

Task<void> SignedInSiteAuditLocalDataSource::updateAuditCheckList(std::string checkListId, std::string name) {
    // The strings are moved only when the call goes on. For a check list that is not owned the
    // name is dropped and the task ends normally.
    if (owner_->isCheckListOwned(checkListId))
        co_await store_->updateAuditCheckList(std::move(checkListId), std::move(name));
}

Task<void> SignedInSiteAuditLocalDataSource::removeAuditCheckList(std::string checkListId) {
    // Skipped quietly when not owned: the caller cannot tell from the task whether a row was
    // removed. The same holds for the two item calls that follow.
    if (owner_->isCheckListOwned(checkListId)) co_await store_->removeAuditCheckList(std::move(checkListId));
}

Task<void> SignedInSiteAuditLocalDataSource::removeAuditCheckListItems(std::string checkListId) {
    if (owner_->isCheckListOwned(checkListId)) co_await store_->removeAuditCheckListItems(std::move(checkListId));
}

Task<void> SignedInSiteAuditLocalDataSource::unlistAuditCheckListItems(std::string checkListId, std::string date) {
    if (owner_->isCheckListOwned(checkListId))
        co_await store_->unlistAuditCheckListItems(std::move(checkListId), std::move(date));
}

Task<void> SignedInSiteAuditLocalDataSource::saveAuditCheckItemInfo(std::vector<AuditCheckItemInfoLocalParams> items) {
    // The items' parents are check lists. Items of one list share its id, so saving a full list
    // costs a single owner query.
    requireOwnedParents(items, &AuditCheckItemInfoLocalParams::auditCheckListId,
                        [this](const std::string& id) { return owner_->isCheckListOwned(id); });
    co_await store_->saveAuditCheckItemInfo(std::move(items));
}

// Check items ------------------------------------------------------------------------------------

Task<AuditCheckItemData> SignedInSiteAuditLocalDataSource::getCheckItemById(std::string checkItemId) {
    // The result is a plain record with no form for "absent", so another user's item gives the
    // failure of a missing row instead of a blank item.
    if (!owner_->isCheckItemOwned(checkItemId))
        throw database_->queries<AuditCheckItemQueries>().getById(checkItemId).noRowFailure();
    co_return co_await store_->getCheckItemById(std::move(checkItemId));
}

Task<std::vector<std::int32_t>> SignedInSiteAuditLocalDataSource::getUploadedWorkOrdersByCheckItemId(
    std::string checkItemId) {
    // Fails for an item that is not owned, where `getUploadedWorkOrders`, which goes by audit,
    // returns an empty list. Callers have to expect both ways.
    if (!owner_->isCheckItemOwned(checkItemId))
        throw database_->queries<AuditCheckItemQueries>().getById(checkItemId).noRowFailure();
    co_return co_await store_->getUploadedWorkOrdersByCheckItemId(std::move(checkItemId));
}

Task<std::vector<WorkOrderTemplateData>> SignedInSiteAuditLocalDataSource::getWorkOrdersTemplatesByCheckItemId(
    std::string checkItemId) {
    // Read for every item of a check list: an item without templates needs no check.
    std::vector<WorkOrderTemplateData> templates = co_await store_->getWorkOrdersTemplatesByCheckItemId(checkItemId);
    // `checkItemId` is passed to the store above without a move because it is still read here.
    if (!templates.empty() && !owner_->isCheckItemOwned(checkItemId)) templates.clear();
    co_return templates;
}

Task<std::optional<WorkOrderTemplateData>> SignedInSiteAuditLocalDataSource::isWorkOrderTemplateExistsByProblemType(
    std::string checkItemId, std::string problemType) {
    std::optional<WorkOrderTemplateData> found =
        co_await store_->isWorkOrderTemplateExistsByProblemType(checkItemId, std::move(problemType));
    // The owner is asked only after a match is found. A match under another user's item is
    // reported as no match, the same as a problem type that has no template.
    if (found && !owner_->isCheckItemOwned(checkItemId)) found.reset();
    co_return found;
}

Flow<std::vector<WorkOrderTemplateData>> SignedInSiteAuditLocalDataSource::subscribeOnWorkOrderTemplates(
    std::string checkItemId) {
    // The id is copied before the move in the next line, as in `subscribeOnAuditCheckItems`;
    // turning the two lines round would leave the owner check with a moved-from text.
    auto id = std::make_shared<const std::string>(checkItemId);
    return emptiedUnlessOwned(store_->subscribeOnWorkOrderTemplates(std::move(checkItemId)), database_,
                              [owner = owner_, id] { return owner->isCheckItemOwned(*id); });
}

Flow<std::vector<CheckItemCommentData>> SignedInSiteAuditLocalDataSource::subscribeOnCheckItemComments(
    std::string checkItemId) {
    auto id = std::make_shared<const std::string>(checkItemId);
    // When the item is not owned the stream stays open and gives empty lists. It does not end or
    // fail, so it can show comments again if a later check succeeds.
    return emptiedUnlessOwned(store_->subscribeOnCheckItemComments(std::move(checkItemId)), database_,
                              [owner = owner_, id] { return owner->isCheckItemOwned(*id); });
}

Task<void> SignedInSiteAuditLocalDataSource::removeAuditCheckItem(std::string checkItemId) {
    // Removing an item that is not owned changes nothing and reports nothing, like a delete that
    // matches no row.
    if (owner_->isCheckItemOwned(checkItemId)) co_await store_->removeAuditCheckItem(std::move(checkItemId));
}

Task<void> SignedInSiteAuditLocalDataSource::updateCheckItemDate(std::string checkItemId, std::string date) {
    if (owner_->isCheckItemOwned(checkItemId))
        co_await store_->updateCheckItemDate(std::move(checkItemId), std::move(date));
}

Task<void> SignedInSiteAuditLocalDataSource::setQuantityValue(std::string checkItemId, Quantity quantity,
                                                            std::string date) {
    // Quantity and date changes are skipped quietly for an item that is not owned, unlike a rating
    // change, which fails.
    if (owner_->isCheckItemOwned(checkItemId))
        co_await store_->setQuantityValue(std::move(checkItemId), std::move(quantity), std::move(date));
}

Task<void> SignedInSiteAuditLocalDataSource::setRatingValue(std::string checkItemId, RatingValueData value,
                                                          std::string date) {
    // A rating for an item that is not owned throws the missing-row failure instead of being
    // skipped, so a caller cannot take the rating for saved.
    if (!owner_->isCheckItemOwned(checkItemId))
        throw database_->queries<AuditCheckItemQueries>().getById(checkItemId).noRowFailure();
    co_await store_->setRatingValue(std::move(checkItemId), std::move(value), std::move(date));
}

Task<StatisticItemComponentsData> SignedInSiteAuditLocalDataSource::getStatisticItemDataById(
    std::int32_t statisticItemId) {
    // The statistic item's id does not tell whose it is, so everything under it is read first and
    // then sorted by the check item each component names.
    StatisticItemComponentsData components = co_await store_->getStatisticItemDataById(statisticItemId);
    // Each component hangs from the check item it was stored under; one check per such item.
    std::unordered_map<std::string, bool> owned;
    // Remembers each answer for the length of this call. `try_emplace` adds a false entry and
    // reports through `added` whether the id is new, and only then is the owner asked. Three
    // comments and two work orders of one item cost one query.
    const auto isOwned = [this, &owned](const std::string& checkItemId) {
        const auto [entry, added] = owned.try_emplace(checkItemId, false);
        if (added) entry->second = owner_->isCheckItemOwned(checkItemId);
        return entry->second;
    };
    // The three filters share the remembered answers. Components of owned items stay even when
    // others under the same statistic item are dropped.
    std::erase_if(components.workOrders, [&isOwned](const auto& w) { return !isOwned(w.auditCheckItemId); });
    std::erase_if(components.comments, [&isOwned](const auto& c) { return !isOwned(c.auditCheckItemId); });
    // The quantity is a single optional value, so it is taken away whole; callers see the same as
    // when none was saved.
    if (components.quantity && !isOwned(components.quantity->auditCheckItemId)) components.quantity.reset();
    co_return components;
}

Task<void> SignedInSiteAuditLocalDataSource::saveStatisticItemComponents(
    std::int32_t statisticItemId, std::string checkItemId, std::vector<StatisticItemData::WorkOrder> workOrders,
    std::vector<StatisticItemData::Comment> comments, Quantity quantity,
    std::vector<std::pair<std::int32_t, WorkOrderAttachmentInfoData>> workOrderAttachments,
    std::vector<std::pair<std::int32_t, CommentAttachmentLocalParams>> commentAttachments) {
    // The call adds rows under the check item, so it is refused with a failure. Skipping it would
    // let the caller believe that the components were stored.
    if (!owner_->isCheckItemOwned(checkItemId)) refuseMissingParent();
    co_await store_->saveStatisticItemComponents(statisticItemId, std::move(checkItemId), std::move(workOrders),
                                                 std::move(comments), std::move(quantity),
                                                 std::move(workOrderAttachments), std::move(commentAttachments));
}

// Comments and their attachments -----------------------------------------------------------------

Task<std::int32_t> SignedInSiteAuditLocalDataSource::saveComment(CheckItemAddCommentLocalParams params,
                                                                 std::vector<CommonAttachmentData> attachments) {
    // The caller waits for a number from the store, and a skipped save would have none to give. So
    // a comment under another user's item fails like one whose item is not stored.
    if (!owner_->isCheckItemOwned(params.checkItemId)) refuseMissingParent();
    co_return co_await store_->saveComment(std::move(params), std::move(attachments));
}

Task<void> SignedInSiteAuditLocalDataSource::saveCommentWithUploadedAttachments(
    CheckItemAddCommentLocalParams params, std::vector<CommentAttachmentData> attachments) {
    // Refused even when `attachments` is empty, because the comment itself is a new row that needs
    // its parent item.
    if (!owner_->isCheckItemOwned(params.checkItemId)) refuseMissingParent();
    co_await store_->saveCommentWithUploadedAttachments(std::move(params), std::move(attachments));
}

Flow<std::vector<CheckItemCommentData>> SignedInSiteAuditLocalDataSource::subscribeOnAllComments() {
    // Comments of several users can arrive in one value, so they are filtered row by row instead
    // of emptying the whole value. `database` is not used in the body; it is captured to keep the
    // `owner` pointer valid while the stream lives.
    return store_->subscribeOnAllComments().onEach(
        [database = database_, owner = owner_](std::vector<CheckItemCommentData>& comments) {
            // The owned ids are read afresh for each value that has comments, so the filter
            // follows whoever is signed in then. Keeping them from one value to the next would let
            // the list of an earlier user decide.
            if (!comments.empty())
                keepOwnedRows(comments, owner->ownedCheckItemIds(), &CheckItemCommentData::auditCheckItemId);
        });
}

Flow<std::vector<CommentAttachmentData>> SignedInSiteAuditLocalDataSource::subscribeOnCommentAttachments() {
    // An attachment names its comment, not its check item, so the filter needs the ids of owned
    // comments here. `database` is captured for the same reason as in the stream of comments.
    return store_->subscribeOnCommentAttachments().onEach(
        [database = database_, owner = owner_](std::vector<CommentAttachmentData>& attachments) {
            if (!attachments.empty())
                keepOwnedRows(attachments, owner->ownedCommentIds(), &CommentAttachmentData::commentId);
        });
}

Flow<std::vector<CommentAttachmentData>> SignedInSiteAuditLocalDataSource::subscribeOnCommentAttachmentsByCommentId(
    std::int32_t commentId) {
    // One comment has one owner, so the whole value is kept or emptied and no row filter is
    // needed. The id is a number and is captured directly.
    return emptiedUnlessOwned(store_->subscribeOnCommentAttachmentsByCommentId(commentId), database_,
                              [owner = owner_, commentId] { return owner->isCommentOwned(commentId); });
}

Task<void> SignedInSiteAuditLocalDataSource::deleteComment(std::int32_t commentId) {
    // Goes by the comment's own id; the caller does not have to know the check item above it.
    if (owner_->isCommentOwned(commentId)) co_await store_->deleteComment(commentId);
}

Task<void> SignedInSiteAuditLocalDataSource::updateComment(CheckItemUpdateCommentLocalParams params) {
    // A missing list and an empty one both add no files. For another user's comment the update is
    // then skipped, while a list with one file makes it throw. Worked out before `params` is moved
    // away.
    const bool addsFiles = params.commentAttachments && !params.commentAttachments->empty();
    if (goesOn(owner_->isCommentOwned(params.commentId), addsFiles)) co_await store_->updateComment(std::move(params));
}

Task<void> SignedInSiteAuditLocalDataSource::updateLocalComment(CheckItemUpdateCommentLocalParams params,
                                                                std::vector<CommonAttachmentData> attachments) {
    // The new files come as an argument of their own here, so that list decides between a quiet
    // skip and a failure. The two attachment variants below work the same way.
    if (goesOn(owner_->isCommentOwned(params.commentId), !attachments.empty()))
        co_await store_->updateLocalComment(std::move(params), std::move(attachments));
}

Task<void> SignedInSiteAuditLocalDataSource::updateLocalCommentAttachments(
    CheckItemUpdateCommentLocalParams params, std::vector<CommentAttachmentData> attachments) {
    if (goesOn(owner_->isCommentOwned(params.commentId), !attachments.empty()))
        co_await store_->updateLocalCommentAttachments(std::move(params), std::move(attachments));
}

Task<void> SignedInSiteAuditLocalDataSource::updateCommentWithUploadedAttachments(
    CheckItemUpdateCommentLocalParams params, std::vector<CommentAttachmentData> attachments) {
    if (goesOn(owner_->isCommentOwned(params.commentId), !attachments.empty()))
        co_await store_->updateCommentWithUploadedAttachments(std::move(params), std::move(attachments));
}

Task<void> SignedInSiteAuditLocalDataSource::saveCommentAttachments(std::int32_t commentId,
                                                                    std::vector<CommonAttachmentData> attachments) {
    // With an empty list there is nothing to add, so a comment that is not owned gives a quiet
    // end; with at least one file the call fails for want of a parent.
    if (goesOn(owner_->isCommentOwned(commentId), !attachments.empty()))
        co_await store_->saveCommentAttachments(commentId, std::move(attachments));
}

Task<void> SignedInSiteAuditLocalDataSource::deleteCommentAttachmentsByCommentId(std::int32_t commentId) {
    if (owner_->isCommentOwned(commentId)) co_await store_->deleteCommentAttachmentsByCommentId(commentId);
}

Task<void> SignedInSiteAuditLocalDataSource::deleteCommentAttachmentsByCommentId(std::int32_t commentId,
                                                                                 std::vector<std::string> fileNames) {
    // The check is the same as for deleting all of a comment's attachments: it goes by the
    // comment, and the file names are passed on as they are.
    if (owner_->isCommentOwned(commentId))
        co_await store_->deleteCommentAttachmentsByCommentId(commentId, std::move(fileNames));
}

Task<void> SignedInSiteAuditLocalDataSource::deleteAllAttachmentsExceptIds(std::int32_t commentId,
                                                                           std::vector<std::int32_t> ids) {
    // The ids name what is to be kept, so an empty list asks the store to keep none. The owner
    // check goes by the comment, not by the listed ids.
    if (owner_->isCommentOwned(commentId)) co_await store_->deleteAllAttachmentsExceptIds(commentId, std::move(ids));
}

Task<void> SignedInSiteAuditLocalDataSource::deleteCommentAttachmentsById(std::int32_t id) {
    // Only the attachment's id is known here, so the owner query starts from the attachment
    // instead of the comment.
    if (owner_->isCommentAttachmentOwned(id)) co_await store_->deleteCommentAttachmentsById(id);
}

Task<void> SignedInSiteAuditLocalDataSource::deleteAttachment(std::int32_t id) {
    if (owner_->isCommentAttachmentOwned(id)) co_await store_->deleteAttachment(id);
}

// Does not go through `store_`. Several users may have a file of this name, so there is no single
// owner to check beforehand; the delete in the owner queries has to pick out the rows itself. It
// has finished when the transaction returns, before the task completes.
Task<void> SignedInSiteAuditLocalDataSource::deleteAttachmentForCommentByFileName(std::string fileName) {
    // Another account's file of the same name keeps its row.
    owner_->transaction([&] { owner_->deleteCommentAttachmentsByFileName(fileName); });
    co_return;
}

// Work-order templates ---------------------------------------------------------------------------

Task<std::int32_t> SignedInSiteAuditLocalDataSource::saveWorkOrderTemplate(
    std::string checkItemId, WorkOrderTemplateData workOrderTemplate, std::vector<CommonAttachmentData> attachments) {
    // A new template is a new row under the check item, so it is refused even without attachments.
    // The store's number for it is returned only after a real save.
    if (!owner_->isCheckItemOwned(checkItemId)) refuseMissingParent();
    co_return co_await store_->saveWorkOrderTemplate(std::move(checkItemId), std::move(workOrderTemplate),
                                                     std::move(attachments));
}

Task<void> SignedInSiteAuditLocalDataSource::updateWorkOrderTemplate(std::int32_t workOrderTemplateId,
                                                                     std::string checkItemId,
                                                                     WorkOrderTemplateData workOrderTemplate,
                                                                     std::vector<CommonAttachmentData> attachments,
                                                                     bool isReplaceAllAttachments, bool isPosted) {
    // Ownership goes by the template that is changed. The flag `isReplaceAllAttachments` has no
    // part in the check: with an empty list no file is added, so for another user's template the
    // call is skipped even when the flag is set.
    if (goesOn(owner_->isWorkOrderTemplateOwned(workOrderTemplateId), !attachments.empty()))
        co_await store_->updateWorkOrderTemplate(workOrderTemplateId, std::move(checkItemId),
                                                 std::move(workOrderTemplate), std::move(attachments),
                                                 isReplaceAllAttachments, isPosted);
}

Task<void> SignedInSiteAuditLocalDataSource::updateWoTemplateAttachments(std::int32_t workOrderTemplateId,
                                                                         std::vector<CommonAttachmentData> attachments,
                                                                         bool isReplaceAllAttachments, bool isPosted) {
    // The same rule as in `updateWorkOrderTemplate`: files for a template that is not owned fail,
    // and an empty list is skipped.
    if (goesOn(owner_->isWorkOrderTemplateOwned(workOrderTemplateId), !attachments.empty()))
        co_await store_->updateWoTemplateAttachments(workOrderTemplateId, std::move(attachments),
                                                     isReplaceAllAttachments, isPosted);
}

Task<void> SignedInSiteAuditLocalDataSource::updateWorkOrderTemplateServerId(std::int32_t workOrderTemplateId,
                                                                             std::int32_t serverId) {
    // Adds no row, so there is no parent to miss: for a template that is not owned the number is
    // dropped quietly.
    if (owner_->isWorkOrderTemplateOwned(workOrderTemplateId))
        co_await store_->updateWorkOrderTemplateServerId(workOrderTemplateId, serverId);
}

Task<void> SignedInSiteAuditLocalDataSource::deleteWorkOrderTemplate(std::string checkItemId,
                                                                     std::int32_t workOrderTemplateId,
                                                                     std::string date) {
    // The check goes by the template to be deleted; `checkItemId` and `date` are just handed on to
    // the store.
    if (owner_->isWorkOrderTemplateOwned(workOrderTemplateId))
        co_await store_->deleteWorkOrderTemplate(std::move(checkItemId), workOrderTemplateId, std::move(date));
}

Task<void> SignedInSiteAuditLocalDataSource::deleteWoTemplateAttachmentsByWorkOrderTemplateId(
    std::int32_t workOrderTemplateId) {
    // One check of the template covers all its attachments, so they need not be looked up one by
    // one.
    if (owner_->isWorkOrderTemplateOwned(workOrderTemplateId))
        co_await store_->deleteWoTemplateAttachmentsByWorkOrderTemplateId(workOrderTemplateId);
}

// The work-order side of `deleteAttachmentForCommentByFileName`: a name can occur under several
// users, so the owner queries do the delete themselves, in a transaction, and `store_` is not
// called.
Task<void> SignedInSiteAuditLocalDataSource::deleteAttachmentForWorkOrderTemplateByFileName(std::string fileName) {
    // Another account's file of the same name keeps its row.
    owner_->transaction([&] { owner_->deleteWorkOrderAttachmentsByName(fileName); });
    co_return;
}

}  // namespace qorsdk
