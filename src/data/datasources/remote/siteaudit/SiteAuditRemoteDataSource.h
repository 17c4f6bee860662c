#pragma once
// The HTTP access of the site-audit feature: audits and their statistics, templates, audit
// lists, posting and open audits, and the files of check-item comments. Every operation sends
// exactly one request and hands back data records. A failed exchange raises the network
// layer's error (see HttpExceptionMapper), except for the three operations that return a
// result; those return the mapped failure instead. Cancellation is always raised.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/core/remote/models/siteaudit/PostAuditParamsRemote.h"
#include "data/model/siteaudit/AttachmentBodyData.h"
#include "data/model/siteaudit/AttachmentUrlData.h"
#include "data/model/siteaudit/CommentAttachmentData.h"
#include "data/model/siteaudit/CommonAttachmentData.h"
#include "data/model/siteaudit/StatisticItemData.h"
#include "data/model/siteaudit/completedaudits/CompletedSiteAuditData.h"
#include "data/model/siteaudit/local/AuditInfoRootData.h"
#include "data/model/siteaudit/local/CheckAuditInfoData.h"
#include "data/model/siteaudit/local/postaudit/PostAuditData.h"
#include "data/model/siteaudit/local/templates/AuditCheckItemTemplateData.h"
#include "data/model/siteaudit/local/templates/AuditCheckListTemplateData.h"
#include "data/model/siteaudit/templates/AuditInfoTemplateTypeData.h"
#include "qorsdk/api/siteaudit/PostNewAuditData.h"
#include "qorsdk/core/Result.h"
#include "qorsdk/core/Task.h"

namespace qorsdk {

class SiteAuditRemoteDataSource {
public:
    virtual ~SiteAuditRemoteDataSource() = default;

    /// Saves an unfinished audit on the server as an open audit; the answer carries its new id.
    virtual Task<PostNewAuditData> createOpenAudit(remote::PostAuditParamsRemote params) = 0;
    /// Deletes an open audit; any success status will do, its body is not read.
    virtual Task<void> deleteOpenAudit(std::int32_t auditId) = 0;
    /// The check-item templates of a template, of one check-list template when given; each
    /// record carries that check-list template's id, or 0.
    virtual Task<std::vector<AuditCheckItemTemplateData>> getAuditCheckItemTemplates(
        std::int32_t templateId, std::optional<std::int32_t> checkListTemplateId) = 0;
    virtual Task<std::vector<AuditCheckListTemplateData>> getAuditCheckListTemplates(std::int32_t templateId) = 0;
    /// A new audit of a location built from a template. A non-empty `checkItemCreatedDate`
    /// becomes the date of every check item.
    virtual Task<AuditInfoRootData> getAuditInfo(std::int32_t locationId, std::int32_t templateId,
                                                 std::string checkItemCreatedDate) = 0;
    /// The audit template types offered at a location.
    virtual Task<std::vector<AuditInfoTemplateTypeData>> getAuditInfoTemplates(std::int32_t locationId) = 0;
    /// The full-size bytes of a comment's attachment, named `fileName`.
    virtual Task<Result<AttachmentBodyData>> getCommentAttachmentFullSize(std::int32_t commentId, std::int32_t attachmentId,
                                                                          std::string fileName) = 0;
    /// A 400 by 300 thumbnail of a comment's attachment, named `fileName`.
    virtual Task<Result<AttachmentBodyData>> getCommentAttachmentThumbnail(std::int32_t commentId, std::int32_t attachmentId,
                                                                           std::string fileName) = 0;
    /// The links of a comment's attachments.
    virtual Task<std::vector<AttachmentUrlData>> getCommentAttachments(std::int32_t commentId) = 0;
    virtual Task<AuditInfoRootData> getCompletedAuditById(std::int32_t auditId, bool isSitePlanningStatus) = 0;
    /// The audits completed in the last `daysPeriod` days.
    virtual Task<std::vector<CompletedSiteAuditData>> getCompletedAuditInfo(std::int32_t daysPeriod) = 0;
    /// One page of 50 audits of a status, matching `searchValue` when it is given and not empty.
    virtual Task<std::vector<CompletedSiteAuditData>> getFilteredAudits(std::optional<std::string> searchValue,
                                                                        std::int32_t status, std::int32_t pageIndex) = 0;
    virtual Task<AuditInfoRootData> getOpenAuditById(std::int32_t auditId) = 0;
    /// The earlier results of a check item: its work orders, comments and quantity.
    virtual Task<StatisticItemData> getStatisticItemById(std::int32_t statisticItemId) = 0;
    /// Whether a new audit may be started for a location and template type; absent flags are false.
    virtual Task<CheckAuditInfoData> isAuditCanBeCreated(std::int32_t locationId, std::int32_t templateTypeId) = 0;
    /// Sends a finished audit. A refusal is an answer, not a failure.
    virtual Task<PostAuditData> postAudit(remote::PostAuditParamsRemote params) = 0;
    /// Sends an edited completed audit again; the body's id names it.
    virtual Task<PostAuditData> updateCompletedAudit(remote::PostAuditParamsRemote params) = 0;
    /// Sends an open audit again; the body's id names it.
    virtual Task<PostAuditData> updateOpenAudit(remote::PostAuditParamsRemote params) = 0;
    /// Uploads one file before the comment that will hold it exists. A refused file name or MIME
    /// type fails without sending anything.
    virtual Task<Result<std::vector<CommentAttachmentData>>> uploadAuditAttachment(CommonAttachmentData data) = 0;
};

}  // namespace qorsdk
