/*
 * Stores an audit as rows that point to their parent (audit, area, check list, check item), with
 * comments, attachments, work order templates and search history beside them, and turns rows back
 * into data objects. Writes go to the query objects, and a transaction opened inside another joins
 * it, which is how a tree or a comment with its attachments is stored as a whole. Reads pass their
 * rows through the mappers and the assemble helpers, while the subscriptions deliver such data as
 * streams. Server id 0 marks an audit the service does not know yet.
 */
#pragma once
// The offline store of site audits over the site-audit query objects of one database, which
// it keeps alive: the query objects are references into it. It holds every account's audits;
// the features reach it through SignedInSiteAuditLocalDataSource, as the signed-in user.
#include <functional>
#include <memory>
#include <string_view>

#include "data/core/local/mapper/siteaudit/SiteAuditLocalMappers.h"
#include "data/datasources/local/siteaudit/SiteAuditLocalDataSource.h"
#include "db/QorSdkDatabase.h"
#include "db/siteaudit/AuditAreaQueries.h"
#include "db/siteaudit/AuditCheckItemQueries.h"
#include "db/siteaudit/AuditCheckItemTemplateQueries.h"
#include "db/siteaudit/AuditCheckListQueries.h"
#include "db/siteaudit/AuditCheckListTemplateQueries.h"
#include "db/siteaudit/AuditInfoQueries.h"
#include "db/siteaudit/CheckItemCommentQueries.h"
#include "db/siteaudit/CommentAttachmentQueries.h"
#include "db/siteaudit/SearchHistoryQueries.h"
#include "db/siteaudit/StatisticItemQueries.h"

namespace qorsdk {

// Has no cache: its fields are the database, references to query objects and mappers, so what a
// read returns comes from the database. The coroutine methods take their arguments by value
// because a coroutine keeps its parameters in its own frame, whereas a reference could outlive the
// caller's object across a suspension. The reference members also rule out assignment.
class SiteAuditLocalDataSourceImpl final : public SiteAuditLocalDataSource {
public:
    // `database` must not be null: the constructor dereferences it at once to bind the query
    // objects.
    SiteAuditLocalDataSourceImpl(std::shared_ptr<QorSdkDatabase> database, AuditInfoLocalMapper auditInfoMapper,
                                 AuditCheckItemLocalMapper checkItemMapper,
                                 AuditCheckItemTemplateLocalMapper checkItemTemplateMapper,
                                 CheckItemCommentLocalMapper commentMapper,
                                 CommentAttachmentLocalMapper commentAttachmentMapper,
                                 WorkOrderLocalMapper workOrderMapper);

    Task<void> addSearchHistoryItem(SearchHistoryItemData item) override;
    // Keeps the rows of the comment whose id is in `ids`. With rows 4, 5 and 6 and `ids` {5}, rows
    // 4 and 6 go, each in its own transaction; an empty `ids` keeps nothing and deletes all rows
    // of the comment in one step. Ids that belong to other comments have no effect.
    Task<void> deleteAllAttachmentsExceptIds(std::int32_t commentId, std::vector<std::int32_t> ids) override;
    // Forwards to `deleteCommentAttachmentsById`, so `id` is the key of a comment attachment row,
    // not of a work order attachment.
    Task<void> deleteAttachment(std::int32_t id) override;
    // The file name alone selects the rows; no comment id limits the delete, so attachments of
    // that name under several comments are all affected.
    Task<void> deleteAttachmentForCommentByFileName(std::string fileName) override;
    Task<void> deleteAttachmentForWorkOrderTemplateByFileName(std::string fileName) override;
    Task<void> deleteComment(std::int32_t commentId) override;
    Task<void> deleteCommentAttachmentsByCommentId(std::int32_t commentId) override;
    // `fileNames` is passed to the query as exceptions, so it lists the attachments to keep, not
    // those to delete.
    Task<void> deleteCommentAttachmentsByCommentId(std::int32_t commentId, std::vector<std::string> fileNames) override;
    Task<void> deleteCommentAttachmentsById(std::int32_t id) override;
    Task<void> deleteSearchHistoryItemById(std::int64_t id) override;
    Task<void> deleteWoTemplateAttachmentsByWorkOrderTemplateId(std::int32_t workOrderTemplateId) override;
    Task<void> deleteWorkOrderTemplate(std::string checkItemId, std::int32_t workOrderTemplateId,
                                       std::string date) override;
    Task<std::vector<AuditCheckItemData>> getAllItemsByAuditCheckListId(std::string checkListId) override;
    Task<std::vector<AuditAreaData>> getAreasWithCheckLists(std::int64_t auditInfoId) override;
    Task<std::vector<AuditCheckItemTemplateData>> getAuditCheckItemTemplates(std::int32_t templateId,
                                                                            std::int32_t checkListTemplateId) override;
    Task<std::vector<AuditCheckListTemplateData>> getAuditCheckListTemplates(std::int32_t templateId) override;
    Task<std::vector<AuditData>> getAuditInfo(std::int32_t userId) override;
    Task<std::optional<AuditData>> getAuditInfoById(std::int64_t auditInfoId) override;
    Task<std::vector<AuditData>> getAuditsInfoByLocationAndTemplateId(std::int32_t locationId, std::int32_t templateId,
                                                                     bool isSearchCompletedAlso) override;
    Task<AuditCheckItemData> getCheckItemById(std::string checkItemId) override;
    Task<std::vector<SearchHistoryItemData>> getOnSearchHistory(std::int64_t userId) override;
    Task<StatisticItemComponentsData> getStatisticItemDataById(std::int32_t statisticItemId) override;
    Task<std::vector<std::pair<std::string, std::int32_t>>> getUploadedWorkOrders(std::int64_t auditInfoId) override;
    Task<std::vector<std::int32_t>> getUploadedWorkOrdersByCheckItemId(std::string checkItemId) override;
    Task<std::vector<WorkOrderTemplateData>> getWorkOrdersTemplatesByAuditInfoId(std::int64_t auditInfoId) override;
    Task<std::vector<WorkOrderTemplateData>> getWorkOrdersTemplatesByCheckItemId(std::string checkItemId) override;
    Task<bool> hasAuditInfoById(std::int64_t auditInfoId) override;
    Task<bool> hasAuditInfoByServerId(std::int32_t serverId) override;
    Task<bool> isCustomAuditCheckList(std::string checkListId) override;
    Task<std::optional<WorkOrderTemplateData>> isWorkOrderTemplateExistsByProblemType(std::string checkItemId,
                                                                                      std::string problemType) override;
    Task<void> makeAuditAsChanged(std::int64_t auditInfoId) override;
    Task<void> makeAuditAsUnchanged(std::int64_t auditInfoId) override;
    Task<void> removeAuditCheckItem(std::string checkItemId) override;
    Task<void> removeAuditCheckList(std::string checkListId) override;
    Task<void> removeAuditCheckListItems(std::string checkListId) override;
    Task<void> removeAuditInfo(std::int64_t auditInfoId) override;
    Task<void> saveAuditAreaInfo(std::vector<AuditAreaInfoLocalParams> areas) override;
    Task<void> saveAuditCheckItemInfo(std::vector<AuditCheckItemInfoLocalParams> items) override;
    Task<void> saveAuditCheckItemTemplates(std::int32_t checkListTemplateId, std::int32_t templateId,
                                           std::vector<AuditCheckItemTemplateData> templates) override;
    Task<std::vector<std::string>> saveAuditCheckListInfo(std::vector<AuditCheckListInfoLocalParams> checkLists) override;
    Task<void> saveAuditCheckListTemplates(std::int32_t templateId,
                                           std::vector<AuditCheckListTemplateData> templates) override;
    Task<void> saveAuditInfo(AuditInfoLocalParams audit) override;
    Task<void> saveAuditTree(AuditInfoLocalParams audit, std::vector<AuditAreaInfoLocalParams> areas,
                             std::vector<AuditCheckListInfoLocalParams> checkLists,
                             std::vector<AuditCheckItemInfoLocalParams> items) override;
    // Returns the key of the new comment, read inside the transaction that also inserts the
    // attachments; if one of those fails, the comment is not stored either. Each attachment keeps
    // its own posted state.
    Task<std::int32_t> saveComment(CheckItemAddCommentLocalParams params,
                                   std::vector<CommonAttachmentData> attachments) override;
    // Only appends: nothing is matched by file name, so saving the same files twice gives two rows
    // for each.
    Task<void> saveCommentAttachments(std::int32_t commentId, std::vector<CommonAttachmentData> attachments) override;
    // Marks every attachment row as posted, whatever the parameters say, and does not hand back
    // the key of the comment.
    Task<void> saveCommentWithUploadedAttachments(CheckItemAddCommentLocalParams params,
                                                  std::vector<CommentAttachmentData> attachments) override;
    Task<void> saveStatisticItemComponents(
        std::int32_t statisticItemId, std::string checkItemId, std::vector<StatisticItemData::WorkOrder> workOrders,
        std::vector<StatisticItemData::Comment> comments, Quantity quantity,
        std::vector<std::pair<std::int32_t, WorkOrderAttachmentInfoData>> workOrderAttachments,
        std::vector<std::pair<std::int32_t, CommentAttachmentLocalParams>> commentAttachments) override;
    Task<std::int32_t> saveWorkOrderTemplate(std::string checkItemId, WorkOrderTemplateData workOrderTemplate,
                                             std::vector<CommonAttachmentData> attachments) override;
    Task<void> setQuantityValue(std::string checkItemId, Quantity quantity, std::string date) override;
    Task<void> setRatingValue(std::string checkItemId, RatingValueData value, std::string date) override;
    Flow<std::vector<CheckItemCommentData>> subscribeOnAllComments() override;
    Flow<std::vector<AuditAreaData>> subscribeOnAuditAreas(std::int64_t auditInfoId) override;
    Flow<std::vector<AuditCheckItemData>> subscribeOnAuditCheckItems(std::string checkListId) override;
    Flow<std::vector<AuditData>> subscribeOnAuditInfo(std::int32_t userId) override;
    Flow<std::vector<CheckItemCommentData>> subscribeOnCheckItemComments(std::string checkItemId) override;
    Flow<std::vector<CommentAttachmentData>> subscribeOnCommentAttachments() override;
    Flow<std::vector<CommentAttachmentData>> subscribeOnCommentAttachmentsByCommentId(std::int32_t commentId) override;
    Flow<bool> subscribeOnDateChangeFlag(std::int64_t auditInfoId) override;
    Flow<std::vector<SearchHistoryItemData>> subscribeOnSearchHistory(std::int64_t userId) override;
    Flow<std::vector<WorkOrderTemplateData>> subscribeOnWorkOrderTemplates(std::string checkItemId) override;
    Task<void> unlistAuditCheckListItems(std::string checkListId, std::string date) override;
    Task<void> updateAuditCheckList(std::string checkListId, std::string name) override;
    Task<void> updateCheckItemDate(std::string checkItemId, std::string date) override;
    // Works in two transactions, first the text and then the attachments, so a failure in the
    // second leaves the new text stored. Attachments that are not set leave the rows untouched;
    // those that are set get appended, so delete the rows they replace beforehand.
    Task<void> updateComment(CheckItemUpdateCommentLocalParams params) override;
    // Changes the text and merges the attachments in one transaction. A stored row matched by file
    // name gets only the new remote name; its path, type, posted state and URLs stay. In
    // replace-all mode nothing is deleted here: the given attachments are just added, so old rows
    // must be removed first.
    Task<void> updateCommentWithUploadedAttachments(CheckItemUpdateCommentLocalParams params,
                                                    std::vector<CommentAttachmentData> attachments) override;
    Task<void> updateEmails(std::int64_t auditInfoId, std::string emails) override;
    // Makes the stored rows follow the given list, matched by file name, together with the text.
    // With a and b stored and b (not posted) and c given, a is deleted, b is rewritten as not
    // posted, and c is inserted as not posted. A kept attachment that is already posted is left as
    // it is, so its upload state survives.
    Task<void> updateLocalComment(CheckItemUpdateCommentLocalParams params,
                                  std::vector<CommonAttachmentData> attachments) override;
    // Merges attachments like `updateCommentWithUploadedAttachments` but leaves the comment text
    // alone, and a matched row has its remote name, path, type, URLs and posted state rewritten,
    // the last from `params`.
    Task<void> updateLocalCommentAttachments(CheckItemUpdateCommentLocalParams params,
                                             std::vector<CommentAttachmentData> attachments) override;
    Task<void> updateSendOnEmailFlag(std::int64_t auditInfoId, bool isSendEmail) override;
    Task<void> updateWoTemplateAttachments(std::int32_t workOrderTemplateId,
                                           std::vector<CommonAttachmentData> attachments,
                                           bool isReplaceAllAttachments, bool isPosted) override;
    Task<void> updateWorkOrderTemplate(std::int32_t workOrderTemplateId, std::string checkItemId,
                                       WorkOrderTemplateData workOrderTemplate,
                                       std::vector<CommonAttachmentData> attachments, bool isReplaceAllAttachments,
                                       bool isPosted) override;
    Task<void> updateWorkOrderTemplateServerId(std::int32_t workOrderTemplateId, std::int32_t serverId) override;

    /// Each row with its statistic items and its comments with their attachments: 2 + k reads
    /// for an item with k comments.
    std::vector<AuditCheckItemData> assembleCheckItems(std::vector<AuditCheckItemLocal> rows) const;

    /// The template of a row with its detail rows, six reads; fails when the template has no
    /// contact row or no issue-request row, or several of either.
    WorkOrderTemplateData mapWorkOrderTemplateLocal(const SiteAuditWorkOrderTemplateLocal& row) const;

private:
    // The writes of the audit saves, each one transaction (joining the caller's, if any).
    void writeAuditInfo(const AuditInfoLocalParams& audit);
    void writeAreas(const std::vector<AuditAreaInfoLocalParams>& areas);
    void writeCheckLists(const std::vector<AuditCheckListInfoLocalParams>& checkLists);
    void writeCheckItems(const std::vector<AuditCheckItemInfoLocalParams>& items);
    /// Runs `change`, then gives check item `checkItemId` the date `date`, as one transaction:
    /// the item is never stored with a change and the date of another.
    void changeThenDate(const std::string& checkItemId, const std::string& date, const std::function<void()>& change);

    AuditCheckItemData assembleCheckItem(AuditCheckItemLocal row) const;
    /// Each comment with its attachments: one read per comment.
    std::vector<CheckItemCommentData> assembleComments(std::vector<CheckItemCommentLocal> rows) const;
    std::vector<CommentAttachmentData> assembleCommentAttachments(std::vector<CommentAttachmentLocal> rows) const;
    /// The audits unknown to the service: the counted ones, then those without check lists.
    std::vector<AuditData> auditList(const std::vector<AuditInfoWithItemsCountByUserId>& counted,
                                     const std::vector<AuditInfoLocal>& plain) const;
    /// The stream of `assemble(data source, rows of query)`, read at once and after every write
    /// that tells the query.
    template <class R, class Row, class Assemble>
    Flow<R> watch(Query<Row> query, Assemble assemble) const;
    std::vector<WorkOrderTemplateData> assembleWorkOrderTemplates(
        const std::vector<SiteAuditWorkOrderTemplateLocal>& rows) const;
    /// The contact, issue-request, field and approval-code rows of template `id` from `data`.
    void insertWorkOrderTemplateDetails(std::int32_t id, const WorkOrderTemplateData& data) const;
    /// The query object of type Q of the held database.
    template <class Q>
    Q& queries() const {
        // Serves query types without a member of their own, such as `WorkOrderAttachmentQueries`.
        // It can be const and still return a mutable reference, because constness of the pointer
        // does not extend to the database behind it.
        return database_->queries<Q>();
    }

    // Must stay declared ahead of the references: members are initialized in declaration order,
    // and the initializers below call through this pointer. Being first also means it is released
    // last.
    std::shared_ptr<QorSdkDatabase> database_;
    // Like the references after it, bound once in the constructor and valid as long as the
    // database lives. Const methods can still write through them, since const does not reach
    // through a reference.
    AuditInfoQueries& audits_;
    AuditAreaQueries& areas_;
    AuditCheckListQueries& checkLists_;
    AuditCheckItemQueries& checkItems_;
    StatisticItemQueries& statisticItems_;
    CheckItemCommentQueries& comments_;
    CommentAttachmentQueries& commentAttachments_;
    SearchHistoryQueries& searchHistory_;
    AuditCheckListTemplateQueries& checkListTemplates_;
    AuditCheckItemTemplateQueries& checkItemTemplates_;
    // The attribute lets a mapper without state take no space in the object. The mappers have
    // different types, which is what permits them to share an address.
    [[no_unique_address]] AuditInfoLocalMapper auditInfoMapper_;
    [[no_unique_address]] AuditCheckItemLocalMapper checkItemMapper_;
    [[no_unique_address]] AuditCheckItemTemplateLocalMapper checkItemTemplateMapper_;
    [[no_unique_address]] CheckItemCommentLocalMapper commentMapper_;
    [[no_unique_address]] CommentAttachmentLocalMapper commentAttachmentMapper_;
    [[no_unique_address]] WorkOrderLocalMapper workOrderMapper_;
};

}  // namespace qorsdk
