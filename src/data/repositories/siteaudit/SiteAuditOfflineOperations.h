#pragma once
// The operations of the site-audit repository that never touch the network: the audits kept
// on the device, the user's search history, the unsaved-changes mark, and the offline store's
// observable reads as streams of public models. The repository forwards these to one instance
// built from its own collaborators.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/datasources/local/siteaudit/SiteAuditLocalDataSource.h"
#include "data/mapper/siteaudit/SiteAuditModelMappers.h"
#include "qorsdk/api/siteaudit/AuditInfoExistence.h"
#include "qorsdk/api/siteaudit/SearchHistoryItemParams.h"
#include "qorsdk/core/Flow.h"
#include "qorsdk/core/Task.h"

namespace qorsdk {

class SiteAuditOfflineOperations {
public:
    SiteAuditOfflineOperations(std::shared_ptr<SiteAuditLocalDataSource> localDataSource, AuditInfoMapper auditInfoMapper,
                               AuditAreaMapper auditAreaMapper, AuditCheckItemMapper auditCheckItemMapper,
                               WorkOrderTemplateMapper workOrderTemplateMapper, CheckItemCommentMapper checkItemCommentMapper,
                               CommentAttachmentMapper commentAttachmentMapper, SearchHistoryItemMapper searchHistoryItemMapper);

    Task<std::vector<SearchHistoryItem>> getOnSearchHistory(std::int64_t userId) const;
    Flow<std::vector<SearchHistoryItem>> subscribeOnSearchHistory(std::int64_t userId) const;
    /// Deletes the user's entries of the same text, ignoring letter case, then stores the new
    /// one as given. Separate store calls: a failing deletion stops the rest, the earlier stay.
    Task<void> addSearchHistoryItem(std::int64_t userId, SearchHistoryItemParams item) const;

    /// The store's stream itself.
    Flow<bool> subscribeOnDateChangeFlag(std::int64_t auditId) const;
    Task<void> makeAuditAsChanged(std::int64_t auditId) const;
    Task<void> makeAuditAsUnchanged(std::int64_t auditId) const;

    Task<std::vector<Audit>> getCurrentAuditInfo(std::int32_t userId) const;
    Flow<std::vector<Audit>> subscribeOnCurrentAuditInfo(std::int32_t userId) const;
    Task<std::vector<Audit>> getAuditsInfoByLocationAndTemplateId(std::int32_t locationId, std::int32_t templateId,
                                                                  bool isSearchCompletedAlso) const;
    /// `NotExist` when no audit of the signed-in user is stored under this id; a stored audit
    /// without check lists exists with an `itemsCount` of 0.
    Task<AuditInfoExistence> getAuditInfoById(std::int64_t auditInfoId) const;

    /// Areas sorted by sort order, stable; their check lists in stored order.
    Flow<std::vector<AuditArea>> subscribeOnCurrentAuditArea(std::int64_t auditId) const;
    /// Items sorted by sort order, stable, each with the work-order templates stored under it,
    /// read one item after the other; a list is emitted only whole.
    Flow<std::vector<AuditCheckItem>> subscribeOnAuditCheckItems(std::string checkListId) const;
    Flow<std::vector<WorkOrderTemplate>> subscribeOnWorkOrderTemplates(std::string checkItemId) const;
    Flow<std::vector<CommentAttachment>> subscribeOnCommentAttachments() const;
    Flow<std::vector<CommentAttachment>> subscribeOnCommentAttachmentsByCommentId(std::int32_t commentId) const;
    Flow<std::vector<CheckItemComment>> subscribeOnCheckItemComments(std::string checkItemId) const;
    Flow<std::vector<CheckItemComment>> subscribeOnAllComments() const;

private:
    static Task<std::vector<AuditCheckItem>> checkItemsWithTemplates(std::shared_ptr<const SiteAuditOfflineOperations> self,
                                                                     std::vector<AuditCheckItemData> items);
    /// A stage holding the store's stream and a copy of these operations, so a stream handed
    /// out never dangles.
    template <class Out, class In, class Convert>
    Flow<std::vector<Out>> mappingStage(Flow<std::vector<In>> upstream, Convert convert) const;

    std::shared_ptr<SiteAuditLocalDataSource> localDataSource_;
    AuditInfoMapper auditInfoMapper_;
    AuditAreaMapper auditAreaMapper_;
    AuditCheckItemMapper auditCheckItemMapper_;
    WorkOrderTemplateMapper workOrderTemplateMapper_;
    CheckItemCommentMapper checkItemCommentMapper_;
    CommentAttachmentMapper commentAttachmentMapper_;
    SearchHistoryItemMapper searchHistoryItemMapper_;
};

}  // namespace qorsdk
