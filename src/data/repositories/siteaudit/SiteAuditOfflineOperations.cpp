/*
 * Turns rows of the local store into public models, as one-off lists or as streams, and passes a
 * few calls straight through. One-off reads await the data source and then map the rows they got.
 * Streams whose rows map one by one go through mappingStage; areas and check items have stages of
 * their own because they are sorted first, and check items also need a further store read per
 * item. The stages hold copies of a mapper or of the whole object, so a subscription can outlive
 * the instance that made it. Such copies share one data source through its shared pointer.
 */
#include "data/repositories/siteaudit/SiteAuditOfflineOperations.h"

#include <algorithm>
#include <utility>

#include "tools/TextCase.h"

namespace qorsdk {

namespace {

// Takes the list by value, so the caller's rows stay as they were and a caller that is done with
// its list can move it in. Works for any row type with a sortOrder field.
template <class T>
std::vector<T> stableSortedBySortOrder(std::vector<T> values) {
    // Stability matters where sort orders repeat: rows with orders 2, 0, 2 come out as the 0, then
    // the first 2, then the second, so equal rows don't swap places between two emissions of the
    // same stored order.
    std::stable_sort(values.begin(), values.end(), [](const T& a, const T& b) { return a.sortOrder < b.sortOrder; });
    return values;
}

}  // namespace

// Only the data source is moved; the mappers are small values copied into members. Copying the
// finished object, as the stream stages do, therefore copies the mappers and shares the source.
SiteAuditOfflineOperations::SiteAuditOfflineOperations(std::shared_ptr<SiteAuditLocalDataSource> localDataSource,
                                                       AuditInfoMapper auditInfoMapper, AuditAreaMapper auditAreaMapper,
                                                       AuditCheckItemMapper auditCheckItemMapper,
                                                       WorkOrderTemplateMapper workOrderTemplateMapper,
                                                       CheckItemCommentMapper checkItemCommentMapper,
                                                       CommentAttachmentMapper commentAttachmentMapper,
                                                       SearchHistoryItemMapper searchHistoryItemMapper)
    : localDataSource_(std::move(localDataSource)),
      auditInfoMapper_(auditInfoMapper),
      auditAreaMapper_(auditAreaMapper),
      auditCheckItemMapper_(auditCheckItemMapper),
      workOrderTemplateMapper_(workOrderTemplateMapper),
      checkItemCommentMapper_(checkItemCommentMapper),
      commentAttachmentMapper_(commentAttachmentMapper),
      searchHistoryItemMapper_(searchHistoryItemMapper) {}

// The converter receives the operations object as an argument instead of capturing `this`. Callers
// should keep their lambdas free of captures of `this`, or the stream would again depend on the
// original instance.
template <class Out, class In, class Convert>
Flow<std::vector<Out>> SiteAuditOfflineOperations::mappingStage(Flow<std::vector<In>> upstream, Convert convert) const {
    // Copied when the stream is built, not when it emits, so the stage works with the mappers as
    // they were at that moment.
    auto self = std::make_shared<const SiteAuditOfflineOperations>(*this);
    return upstream.map([self, convert](const std::vector<In>& list) {
        // Capturing by reference is enough here: the inner lambda is used only while this one
        // emission is converted, and both referents live in the enclosing stage lambda.
        return convertSiteAuditList<Out>(list, [&self, &convert](const In& element) { return convert(*self, element); });
    });
}

// Runs as a coroutine that reads members through `this` after the wait, so this object has to stay
// alive until the task has finished. The same goes for the other awaiting members below.
Task<std::vector<SearchHistoryItem>> SiteAuditOfflineOperations::getOnSearchHistory(std::int64_t userId) const {
    const auto stored = co_await localDataSource_->getOnSearchHistory(userId);
    co_return convertSiteAuditList<SearchHistoryItem>(stored, [this](const auto& i) { return searchHistoryItemMapper_.map(i); });
}

// The streamed counterpart of getOnSearchHistory, with the same mapper, so both give equal models
// for equal rows.
Flow<std::vector<SearchHistoryItem>> SiteAuditOfflineOperations::subscribeOnSearchHistory(std::int64_t userId) const {
    return mappingStage<SearchHistoryItem>(localDataSource_->subscribeOnSearchHistory(userId),
                                           [](const SiteAuditOfflineOperations& self, const SearchHistoryItemData& i) {
                                               return self.searchHistoryItemMapper_.map(i);
                                           });
}

// Gets the present entries from the first emission of the observable read rather than from the
// one-off read. That list is taken before the new entry is stored, so the new entry can't be among
// those deleted.
Task<void> SiteAuditOfflineOperations::addSearchHistoryItem(std::int64_t userId, SearchHistoryItemParams item) const {
    const auto stored = co_await localDataSource_->subscribeOnSearchHistory(userId).first();
    // Walks the list already read, which the deletions don't alter. With "Roof" and "ROOF" stored,
    // adding "roof" deletes both, one awaited call after the other.
    for (const SearchHistoryItemData& old : stored) {
        if (equalsIgnoringCase(old.text, item.text)) co_await localDataSource_->deleteSearchHistoryItemById(old.id);
    }
    // Fields are given by position: id, user, date, text. The id is 0 and not that of a deleted
    // entry, so a repeated search becomes a new row instead of an update of the old one.
    SearchHistoryItemData added{0, userId, item.date, item.text};
    co_await localDataSource_->addSearchHistoryItem(std::move(added));
}

Flow<bool> SiteAuditOfflineOperations::subscribeOnDateChangeFlag(std::int64_t auditId) const {
    return localDataSource_->subscribeOnDateChangeFlag(auditId);
}

// Hands back the data source's own task; nothing of this object is needed once the call has
// returned.
Task<void> SiteAuditOfflineOperations::makeAuditAsChanged(std::int64_t auditId) const {
    return localDataSource_->makeAuditAsChanged(auditId);
}

Task<void> SiteAuditOfflineOperations::makeAuditAsUnchanged(std::int64_t auditId) const {
    return localDataSource_->makeAuditAsUnchanged(auditId);
}

// Takes a 32-bit user id, unlike the search history, whose user ids are 64-bit.
Task<std::vector<Audit>> SiteAuditOfflineOperations::getCurrentAuditInfo(std::int32_t userId) const {
    const auto stored = co_await localDataSource_->getAuditInfo(userId);
    co_return convertSiteAuditList<Audit>(stored, [this](const auto& a) { return auditInfoMapper_.map(a); });
}

Flow<std::vector<Audit>> SiteAuditOfflineOperations::subscribeOnCurrentAuditInfo(std::int32_t userId) const {
    return mappingStage<Audit>(localDataSource_->subscribeOnAuditInfo(userId),
                               [](const SiteAuditOfflineOperations& self, const AuditData& a) {
                                   return self.auditInfoMapper_.map(a);
                               });
}

// The flag goes to the store unchanged; the choice of audits is made there and nothing is filtered
// here.
Task<std::vector<Audit>> SiteAuditOfflineOperations::getAuditsInfoByLocationAndTemplateId(std::int32_t locationId,
                                                                                          std::int32_t templateId,
                                                                                          bool isSearchCompletedAlso) const {
    const auto stored =
        co_await localDataSource_->getAuditsInfoByLocationAndTemplateId(locationId, templateId, isSearchCompletedAlso);
    co_return convertSiteAuditList<Audit>(stored, [this](const auto& a) { return auditInfoMapper_.map(a); });
}

Task<AuditInfoExistence> SiteAuditOfflineOperations::getAuditInfoById(std::int64_t auditInfoId) const {
    const auto stored = co_await localDataSource_->getAuditInfoById(auditInfoId);
    // The empty case must be answered first, since the next line dereferences the optional.
    if (!stored) co_return AuditInfoExistence(AuditInfoExistence::NotExist::shared());
    co_return AuditInfoExistence(AuditInfoExistence::Exist{auditInfoMapper_.map(*stored)});
}

// Needs only the area mapper, so the stage copies that one alone instead of going through
// mappingStage. Sorting happens again on every emission.
Flow<std::vector<AuditArea>> SiteAuditOfflineOperations::subscribeOnCurrentAuditArea(std::int64_t auditId) const {
    const AuditAreaMapper mapper = auditAreaMapper_;
    return localDataSource_->subscribeOnAuditAreas(auditId).map([mapper](const std::vector<AuditAreaData>& areas) {
        return convertSiteAuditList<AuditArea>(stableSortedBySortOrder(areas), [&mapper](const auto& a) { return mapper.map(a); });
    });
}

// Static, with the operations passed as a shared pointer by value: the coroutine frame then owns
// both the pointer and the rows for as long as the store reads take, even if the stream's stage is
// gone.
Task<std::vector<AuditCheckItem>> SiteAuditOfflineOperations::checkItemsWithTemplates(
    std::shared_ptr<const SiteAuditOfflineOperations> self, std::vector<AuditCheckItemData> items) {
    std::vector<AuditCheckItem> out;
    out.reserve(items.size());
    // The sorted temporary lives until the loop ends, also across the waits inside it, so `item`
    // stays valid.
    for (const AuditCheckItemData& item : stableSortedBySortOrder(std::move(items))) {
        // One read per item, so a list of 30 items costs 30 reads per emission. A read that fails
        // ends the whole conversion and the items already mapped are dropped.
        const auto templates = co_await self->localDataSource_->getWorkOrdersTemplatesByCheckItemId(item.auditCheckItemId);
        out.push_back(self->auditCheckItemMapper_.map(item, templates));
    }
    co_return out;
}

// Uses mapTask rather than map because the conversion itself waits for the store. The templates
// are read when the item list is emitted.
Flow<std::vector<AuditCheckItem>> SiteAuditOfflineOperations::subscribeOnAuditCheckItems(std::string checkListId) const {
    auto self = std::make_shared<const SiteAuditOfflineOperations>(*this);
    return localDataSource_->subscribeOnAuditCheckItems(std::move(checkListId))
        .mapTask([self](const std::vector<AuditCheckItemData>& items) { return checkItemsWithTemplates(self, items); });
}

Flow<std::vector<WorkOrderTemplate>> SiteAuditOfflineOperations::subscribeOnWorkOrderTemplates(std::string checkItemId) const {
    return mappingStage<WorkOrderTemplate>(localDataSource_->subscribeOnWorkOrderTemplates(std::move(checkItemId)),
                                           [](const SiteAuditOfflineOperations& self, const WorkOrderTemplateData& t) {
                                               return self.workOrderTemplateMapper_.map(t);
                                           });
}

Flow<std::vector<CommentAttachment>> SiteAuditOfflineOperations::subscribeOnCommentAttachments() const {
    return mappingStage<CommentAttachment>(localDataSource_->subscribeOnCommentAttachments(),
                                           [](const SiteAuditOfflineOperations& self, const CommentAttachmentData& a) {
                                               return self.commentAttachmentMapper_.map(a);
                                           });
}

// The same conversion as for all attachments, with the choice of comment left to the store.
Flow<std::vector<CommentAttachment>> SiteAuditOfflineOperations::subscribeOnCommentAttachmentsByCommentId(
    std::int32_t commentId) const {
    return mappingStage<CommentAttachment>(localDataSource_->subscribeOnCommentAttachmentsByCommentId(commentId),
                                           [](const SiteAuditOfflineOperations& self, const CommentAttachmentData& a) {
                                               return self.commentAttachmentMapper_.map(a);
                                           });
}

Flow<std::vector<CheckItemComment>> SiteAuditOfflineOperations::subscribeOnCheckItemComments(std::string checkItemId) const {
    return mappingStage<CheckItemComment>(localDataSource_->subscribeOnCheckItemComments(std::move(checkItemId)),
                                          [](const SiteAuditOfflineOperations& self, const CheckItemCommentData& c) {
                                              return self.checkItemCommentMapper_.map(c);
                                          });
}

Flow<std::vector<CheckItemComment>> SiteAuditOfflineOperations::subscribeOnAllComments() const {
    return mappingStage<CheckItemComment>(localDataSource_->subscribeOnAllComments(),
                                          [](const SiteAuditOfflineOperations& self, const CheckItemCommentData& c) {
                                              return self.checkItemCommentMapper_.map(c);
                                          });
}

}  // namespace qorsdk
