// Check items with their ratings and quantities, and the check-list and check-item templates.
#include "data/core/local/siteaudit/SiteAuditLocalDataSourceImpl.h"

#include <algorithm>

namespace qorsdk {

namespace {

// The score that a rating stands for in `range`: a step's entry when the range has it, else 0.
std::int32_t scoreOf(const RatingValueData& value, const std::vector<std::int32_t>& range) {
    using R = RatingValueData;
    // `minSize` is an exclusive bound: the range must hold more entries than that, so an index no
    // greater than `minSize` stays inside it. With the range {0, 5, 10} Fail gives 0, Good and
    // Checked give 5 and Great gives 10; with {0, 5} Great falls back to 0.
    const auto entry = [&range](std::size_t index, std::size_t minSize) {
        return range.size() > minSize ? range[index] : 0;
    };
    if (value.is<R::Good>() || value.is<R::Checked>()) return entry(1, 1);
    if (value.is<R::Fail>()) return entry(0, 1);  // a single entry is not enough
    if (value.is<R::Great>()) return entry(2, 2);
    // The score of an item that does not apply is fixed, whatever the range holds.
    // unlistAuditCheckListItems writes the same -2 directly, so the two must change together.
    if (value.is<R::NA>()) return -2;
    // Numeric and percentage ratings carry their own score, which is stored as given and not
    // checked against the range.
    if (const auto* numeric = value.getIf<R::Numeric>()) return numeric->number;
    if (const auto* percentage = value.getIf<R::Percentage>()) return percentage->percent;
    return -1;  // Untouched
}

}  // namespace

// The rows are taken by value and moved into the records: their texts are copied out of
// SQLite once and never again.

AuditCheckItemData SiteAuditLocalDataSourceImpl::assembleCheckItem(AuditCheckItemLocal row) const {
    // Both queries need the item's id, so they run before the row is moved into the mapper.
    auto statistics = statisticItems_.getStatisticItemByCheckItemId(row.checkItemId).executeAsList();
    std::vector<CheckItemCommentData> comments =
        assembleComments(comments_.getCommentsByCheckItemId(row.checkItemId).executeAsList());
    return checkItemMapper_.mapLocalToData(std::move(row), std::move(statistics), std::move(comments));
}

// Keeps the order of the rows and runs one attachment query per comment, so a list of 10 items
// with 2 comments each costs 41 queries: 1 for the items, 10 for statistics, 10 for comments and
// 20 for attachments.
std::vector<CheckItemCommentData> SiteAuditLocalDataSourceImpl::assembleComments(
    std::vector<CheckItemCommentLocal> rows) const {
    std::vector<CheckItemCommentData> comments;
    comments.reserve(rows.size());
    for (CheckItemCommentLocal& row : rows) {
        CheckItemCommentData comment = commentMapper_.mapToData(std::move(row));
        // The id is taken from the mapped comment because the row has already been moved from.
        comment.commentAttachments =
            assembleCommentAttachments(commentAttachments_.getAttachmentsByCommentId(comment.id).executeAsList());
        comments.push_back(std::move(comment));
    }
    return comments;
}

std::vector<CommentAttachmentData> SiteAuditLocalDataSourceImpl::assembleCommentAttachments(
    std::vector<CommentAttachmentLocal> rows) const {
    std::vector<CommentAttachmentData> attachments;
    attachments.reserve(rows.size());
    for (CommentAttachmentLocal& row : rows) attachments.push_back(commentAttachmentMapper_.map(std::move(row)));
    return attachments;
}

std::vector<AuditCheckItemData> SiteAuditLocalDataSourceImpl::assembleCheckItems(
    std::vector<AuditCheckItemLocal> rows) const {
    std::vector<AuditCheckItemData> items;
    items.reserve(rows.size());
    for (AuditCheckItemLocal& row : rows) items.push_back(assembleCheckItem(std::move(row)));
    return items;
}

Task<std::vector<AuditCheckItemData>> SiteAuditLocalDataSourceImpl::getAllItemsByAuditCheckListId(
    std::string checkListId) {
    // One read for the whole assembly: every item, comment and attachment comes from the same
    // state of the file.
    co_return database_->driver().read(
        [&] { return assembleCheckItems(checkItems_.getAllItemsByAuditCheckListId(checkListId).executeAsList()); });
}

// An id that is not stored fails in `executeAsOne`, before any comment or statistic is read. The
// single read gives the item and what hangs under it from one state of the file.
Task<AuditCheckItemData> SiteAuditLocalDataSourceImpl::getCheckItemById(std::string checkItemId) {
    co_return database_->driver().read(
        [&] { return assembleCheckItem(checkItems_.getById(checkItemId).executeAsOne()); });
}

// Gives the listed items the not-applicable score and the new date, then marks the items and their
// check list as unlisted. The items are collected into a list first, so the loop does not depend
// on a query over rows it is changing.
Task<void> SiteAuditLocalDataSourceImpl::unlistAuditCheckListItems(std::string checkListId, std::string date) {
    const auto listed = checkItems_.getItemsByAuditCheckListId(checkListId).executeAsList();
    checkItems_.transaction([&] {
        for (const AuditCheckItemLocal& item : listed) {
            checkItems_.updateScore(-2, item.checkItemId);
            checkItems_.updateDate(date, item.checkItemId);
        }
        // These two writes share the transaction with the scores, so the flags on the items and on
        // the check list cannot be stored without them.
        checkItems_.unlist(checkListId);
        checkLists_.setUnlist(true, checkListId);
    });
    co_return;
}

Task<void> SiteAuditLocalDataSourceImpl::removeAuditCheckItem(std::string checkItemId) {
    checkItems_.deleteById(checkItemId);
    co_return;
}

Task<void> SiteAuditLocalDataSourceImpl::updateCheckItemDate(std::string checkItemId, std::string date) {
    checkItems_.updateDate(date, checkItemId);
    co_return;
}

// Runs `change` and the date update in one transaction, so a new rating or quantity is not stored
// with the old date. `change` is called before this returns, which is why callers may capture
// their locals by reference.
void SiteAuditLocalDataSourceImpl::changeThenDate(const std::string& checkItemId, const std::string& date,
                                                  const std::function<void()>& change) {
    checkItems_.transaction([&] {
        change();
        checkItems_.updateDate(date, checkItemId);
    });
}

// The score depends on the item's own range, so the item is read first. An unknown id therefore
// fails here for every rating, even one that does not use the range, and nothing is written.
Task<void> SiteAuditLocalDataSourceImpl::setRatingValue(std::string checkItemId, RatingValueData value,
                                                        std::string date) {
    const std::int32_t score = scoreOf(value, checkItems_.getById(checkItemId).executeAsOne().range);
    changeThenDate(checkItemId, date, [&] { checkItems_.updateScore(score, checkItemId); });
    co_return;
}

// Unlike a rating, a quantity needs nothing from the stored item, so there is no read first and an
// unknown id simply matches no row.
Task<void> SiteAuditLocalDataSourceImpl::setQuantityValue(std::string checkItemId, Quantity quantity,
                                                          std::string date) {
    changeThenDate(checkItemId, date, [&] { checkItems_.updateQuantity(quantity, checkItemId); });
    co_return;
}

Task<void> SiteAuditLocalDataSourceImpl::saveAuditCheckItemInfo(std::vector<AuditCheckItemInfoLocalParams> items) {
    writeCheckItems(items);
    co_return;
}

// One transaction spans the whole batch. Within an item the order matters: its row goes in before
// the comments and statistics that refer to it, and the comments before their attachments.
void SiteAuditLocalDataSourceImpl::writeCheckItems(const std::vector<AuditCheckItemInfoLocalParams>& items) {
    checkItems_.transaction([&] {
        for (const AuditCheckItemInfoLocalParams& p : items) {
            checkItems_.insert({p.checkItemId, p.auditCheckListId, p.name, p.description, p.date, p.impact,
                                p.isUnlisted, p.ratingSystem, p.passThreshold, p.score, p.range, p.sortOrder,
                                p.quantity, p.quantityId, p.serverId, p.existedWorkOrderIds});
            comments_.transaction([&] {
                for (const SiteAuditIssueLocalParams& issue : p.issues)
                    comments_.insertFromIssues(issue.id, issue.checkItemId, issue.date, issue.userName,
                                               issue.description, issue.persistent);
            });
            // Attachments hang on a comment's local id, while an issue knows only the server id,
            // so the comments are read back after the insert. Issue 70 matched to a stored comment
            // with id 3 and server id 70 puts its attachments under 3. Comments without a server
            // id never match.
            const auto stored = comments_.getCommentsByCheckItemId(p.checkItemId).executeAsList();
            commentAttachments_.transaction([&] {
                for (const SiteAuditIssueLocalParams& issue : p.issues) {
                    const auto target = std::find_if(stored.begin(), stored.end(), [&issue](const auto& c) {
                        return c.serverId.has_value() && *c.serverId == issue.id;
                    });
                    if (target == stored.end()) continue;  // no comment of this item carries the issue
                    for (const SiteAuditIssueData::Attachment& a : issue.attachments)
                        commentAttachments_.insert(target->id, a.fileName, a.remoteName, "", "", false, a.id,
                                                   a.contentUrl, std::string());
                }
            });
            statisticItems_.transaction([&] {
                // A statistic without a score is stored as -1, the value `scoreOf` gives an
                // untouched item.
                for (const SiteAuditStatisticItemLocalParams& s : p.statisticItems)
                    statisticItems_.insert({s.id, s.checkItemId, s.date, s.status, s.statusNumeric,
                                            s.isUseNumericRatingSystem, s.workOrderCount, s.commentsCount,
                                            s.attachmentsCount, s.quantityCount, s.score.value_or(-1), s.system,
                                            s.range});
            });
        }
    });
}

// Templates.

Task<void> SiteAuditLocalDataSourceImpl::saveAuditCheckListTemplates(std::int32_t templateId,
                                                                   std::vector<AuditCheckListTemplateData> templates) {
    // Each row is filed under the `templateId` passed in, since the template data itself does not
    // supply it; getAuditCheckListTemplates later selects by that id.
    checkListTemplates_.transaction([&] {
        for (const AuditCheckListTemplateData& t : templates)
            checkListTemplates_.insert({t.id, templateId, t.name, t.sortOrder});
    });
    co_return;
}

Task<void> SiteAuditLocalDataSourceImpl::saveAuditCheckItemTemplates(
    std::int32_t checkListTemplateId, std::int32_t templateId, std::vector<AuditCheckItemTemplateData> templates) {
    // The mapper adds both parent ids to each row; the check-list template's id is the one
    // getAuditCheckItemTemplates reads by.
    checkItemTemplates_.transaction([&] {
        for (const AuditCheckItemTemplateData& t : templates)
            checkItemTemplates_.insert(checkItemTemplateMapper_.mapToLocal(checkListTemplateId, templateId, t));
    });
    co_return;
}

Task<std::vector<AuditCheckListTemplateData>> SiteAuditLocalDataSourceImpl::getAuditCheckListTemplates(
    std::int32_t templateId) {
    // The parent id is left out of the result because the caller passed it in. A template with no
    // rows gives an empty list.
    std::vector<AuditCheckListTemplateData> templates;
    for (const AuditCheckListTemplateLocal& row :
         checkListTemplates_.getCheckListTemplatesByTemplateId(templateId).executeAsList())
        templates.push_back({row.id, row.name, row.sortOrder});
    co_return templates;
}

Task<std::vector<AuditCheckItemTemplateData>> SiteAuditLocalDataSourceImpl::getAuditCheckItemTemplates(
    std::int32_t /*templateId*/, std::int32_t checkListTemplateId) {
    std::vector<AuditCheckItemTemplateData> templates;
    // The rating system is kept in the row in its stored form and is converted by
    // `findAuditCheckItemRatingSystem` on the way out.
    for (const AuditCheckItemTemplateLocal& row :
         checkItemTemplates_.getByCheckListTemplateId(checkListTemplateId).executeAsList())
        templates.push_back({row.auditCheckListTemplateId, row.name, row.description, row.passThreshold,
                             findAuditCheckItemRatingSystem(row.ratingSystem), row.range});
    co_return templates;
}

}  // namespace qorsdk
