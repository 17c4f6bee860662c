/*
 * Declares the data source that reads, creates, changes and deletes site audits and moves the
 * files of their comments. A call takes its address from the delegate, goes out through the shared
 * client, and its answer is decoded into a remote model that a mapper turns into the data type
 * returned. Failures pass through the exception mapper; the upload and the two downloads return
 * them in a Result, while the other reads raise them. The tasks use the members after waiting, so
 * the object has to stay alive until they finish.
 */
#pragma once
#include <memory>

#include "data/core/providers/SiteAuditProviderDelegate.h"
#include "data/core/remote/errors/HttpExceptionMapper.h"
#include "data/core/remote/mapper/siteaudit/AuditAttachmentRemoteMapper.h"
#include "data/core/remote/mapper/siteaudit/AuditInfoRemoteMapper.h"
#include "data/core/remote/mapper/siteaudit/StatisticItemRemoteMapper.h"
#include "data/core/remote/mapper/siteaudit/filteredaudits/CompletedAuditInfoRemoteMapper.h"
#include "data/core/remote/mapper/siteaudit/filteredaudits/FilteredAuditInfoRemoteMapper.h"
#include "data/core/remote/mapper/siteaudit/templates/AuditCheckItemTemplatesRemoteMapper.h"
#include "data/core/remote/mapper/siteaudit/templates/AuditInfoTemplatesRemoteMapper.h"
#include "data/datasources/remote/siteaudit/SiteAuditRemoteDataSource.h"
#include "qorsdk/http/HttpClient.h"

namespace qorsdk {

/// The site-audit remote data source over the shared HTTP client. Holds nothing but its
/// collaborators; each call reads the address anew and sends one request, never retried. Only
/// the file upload has a time limit of its own (300000 ms for the whole request).
class SiteAuditRemoteDataSourceImpl final : public SiteAuditRemoteDataSource {
public:
    // Every pointer has to be non-null, since the methods use them without a test. Ownership is
    // shared, so the caller may drop its own pointers afterwards.
    SiteAuditRemoteDataSourceImpl(std::shared_ptr<const SiteAuditProviderDelegate> siteAuditProviderDelegate,
                                  std::shared_ptr<http::HttpClient> client,
                                  std::shared_ptr<const HttpExceptionMapper> httpExceptionMapper,
                                  std::shared_ptr<const AuditInfoRemoteMapper> auditInfoRemoteMapper,
                                  std::shared_ptr<const AuditCheckItemTemplatesRemoteMapper> auditCheckItemTemplatesRemoteMapper,
                                  std::shared_ptr<const AuditInfoTemplatesRemoteMapper> auditInfoTemplatesRemoteMapper,
                                  std::shared_ptr<const CompletedAuditInfoRemoteMapper> completedAuditInfoRemoteMapper,
                                  std::shared_ptr<const FilteredAuditInfoRemoteMapper> filteredAuditInfoRemoteMapper,
                                  std::shared_ptr<const StatisticItemRemoteMapper> statisticItemRemoteMapper,
                                  std::shared_ptr<const AuditAttachmentRemoteMapper> auditAttachmentRemoteMapper);

    Task<PostNewAuditData> createOpenAudit(remote::PostAuditParamsRemote params) override;
    Task<void> deleteOpenAudit(std::int32_t auditId) override;
    // An absent `checkListTemplateId` asks for the items of the template without naming a check
    // list.
    Task<std::vector<AuditCheckItemTemplateData>> getAuditCheckItemTemplates(
        std::int32_t templateId, std::optional<std::int32_t> checkListTemplateId) override;
    // The templates come in the order of the answer, not sorted by their `sortOrder`.
    Task<std::vector<AuditCheckListTemplateData>> getAuditCheckListTemplates(std::int32_t templateId) override;
    // `checkItemCreatedDate` does not reach the service; it is only given to the mapper that
    // builds the tree.
    Task<AuditInfoRootData> getAuditInfo(std::int32_t locationId, std::int32_t templateId,
                                         std::string checkItemCreatedDate) override;
    Task<std::vector<AuditInfoTemplateTypeData>> getAuditInfoTemplates(std::int32_t locationId) override;
    // The result carries `attachmentId` and `fileName` exactly as passed in; only the bytes come
    // from the service. A caller has to check the Result and still be ready for a raised
    // cancellation.
    Task<Result<AttachmentBodyData>> getCommentAttachmentFullSize(std::int32_t commentId, std::int32_t attachmentId,
                                                                  std::string fileName) override;
    // Same contract as getCommentAttachmentFullSize, with the smaller image's address.
    Task<Result<AttachmentBodyData>> getCommentAttachmentThumbnail(std::int32_t commentId, std::int32_t attachmentId,
                                                                   std::string fileName) override;
    // Gives links, not bytes, and raises its failure instead of returning it.
    Task<std::vector<AttachmentUrlData>> getCommentAttachments(std::int32_t commentId) override;
    // `isSitePlanningStatus` is not sent; it only steers the mapping of the tree.
    Task<AuditInfoRootData> getCompletedAuditById(std::int32_t auditId, bool isSitePlanningStatus) override;
    // Takes no page index, unlike getFilteredAudits, though both return the same type.
    Task<std::vector<CompletedSiteAuditData>> getCompletedAuditInfo(std::int32_t daysPeriod) override;
    // An absent and an empty `searchValue` mean the same. The page size is fixed at 50, so
    // `pageIndex` is the only way to reach further audits.
    Task<std::vector<CompletedSiteAuditData>> getFilteredAudits(std::optional<std::string> searchValue, std::int32_t status,
                                                                std::int32_t pageIndex) override;
    // Has no planning parameter because an open audit is mapped with that flag set to true.
    Task<AuditInfoRootData> getOpenAuditById(std::int32_t auditId) override;
    Task<StatisticItemData> getStatisticItemById(std::int32_t statisticItemId) override;
    Task<CheckAuditInfoData> isAuditCanBeCreated(std::int32_t locationId, std::int32_t templateTypeId) override;
    Task<PostAuditData> postAudit(remote::PostAuditParamsRemote params) override;
    Task<PostAuditData> updateCompletedAudit(remote::PostAuditParamsRemote params) override;
    Task<PostAuditData> updateOpenAudit(remote::PostAuditParamsRemote params) override;
    // The file is sent under the comment id -1, since its comment does not exist yet; the returned
    // entries describe the stored files.
    Task<Result<std::vector<CommentAttachmentData>>> uploadAuditAttachment(CommonAttachmentData data) override;

private:
    /// An audit tree from `url`, mapped under `serverId`.
    Task<AuditInfoRootData> auditTree(std::string url, std::int32_t serverId, std::optional<std::string> date,
                                      bool isSitePlanningStatus);
    /// The bytes at `url` as the attachment `attachmentId` named `fileName`; raises the mapped
    /// failure.
    Task<AttachmentBodyData> performAttachmentBodyRequest(std::string url, std::int32_t attachmentId, std::string fileName);
    /// performAttachmentBodyRequest with its failure returned; cancellation is raised.
    Task<Result<AttachmentBodyData>> attachmentBody(std::string url, std::int32_t attachmentId, std::string fileName);
    /// Sends `params` as JSON with `method` to `url` and reads the answer as `Answer`.
    template <class Answer>
    Task<Answer> sendAudit(http::HttpMethod method, std::string url, remote::PostAuditParamsRemote params);
    /// "<comments>/<comment id>/attachments".
    std::string commentAttachmentsUrl(std::int32_t commentId) const;

    std::shared_ptr<const SiteAuditProviderDelegate> siteAuditProviderDelegate_;
    // Also the source of the default time limits, which the upload copies and then changes for its
    // own request.
    std::shared_ptr<http::HttpClient> client_;
    // The reads hand it to receiveMapped. The upload and the downloads call it themselves, because
    // they use sendRemote.
    std::shared_ptr<const HttpExceptionMapper> httpExceptionMapper_;
    // Serves all three tree reads, which tell it apart what they know: the id or 0, a date or
    // none, and the planning flag.
    std::shared_ptr<const AuditInfoRemoteMapper> auditInfoRemoteMapper_;
    // Needs the check list filter as well as the answer.
    std::shared_ptr<const AuditCheckItemTemplatesRemoteMapper> auditCheckItemTemplatesRemoteMapper_;
    std::shared_ptr<const AuditInfoTemplatesRemoteMapper> auditInfoTemplatesRemoteMapper_;
    // This mapper and the filtered one below produce the same list type from two different answer
    // models, so a change to CompletedSiteAuditData concerns both.
    std::shared_ptr<const CompletedAuditInfoRemoteMapper> completedAuditInfoRemoteMapper_;
    std::shared_ptr<const FilteredAuditInfoRemoteMapper> filteredAuditInfoRemoteMapper_;
    std::shared_ptr<const StatisticItemRemoteMapper> statisticItemRemoteMapper_;
    // Has two jobs: the files returned by an upload, together with their MIME type, and the links
    // of a comment's files.
    std::shared_ptr<const AuditAttachmentRemoteMapper> auditAttachmentRemoteMapper_;
};

}  // namespace qorsdk
