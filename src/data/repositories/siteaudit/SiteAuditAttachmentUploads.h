#pragma once
// The attachment uploads of the site-audit repository. Comment files go to the site-audit
// upload, with automatic retries after a lost connection or a time-out; work-order-template
// files go to the work-order upload, all or nothing. Files go in windows of `chunkCapacity`:
// the files of a window at the same time, the windows one after another, and a capacity of 1
// one file after the other. Nothing here writes to the offline store: the callers store what
// comes back.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "data/datasources/remote/siteaudit/SiteAuditRemoteDataSource.h"
#include "data/datasources/remote/workorder/WorkOrderRemoteDataSource.h"
#include "data/mapper/siteaudit/SiteAuditModelMappers.h"
#include "data/repositories/siteaudit/AuditAttachmentSource.h"
#include "data/repositories/siteaudit/SiteAuditUploadTimer.h"
#include "qorsdk/api/siteaudit/AuditAttachment.h"
#include "qorsdk/core/Result.h"
#include "qorsdk/core/Task.h"

namespace qorsdk {

class SiteAuditAttachmentUploads {
public:
    /// One file and the outcome of its upload to the comment attachments: on success the
    /// posted record (the file's upload record with the server's name and addresses).
    using CommentUploadOutcome = std::pair<AuditAttachment, Result<CommonAttachmentData>>;
    /// One file and the answer of the work-order attachment upload.
    using WorkOrderUploadOutcome = std::pair<AuditAttachment, Result<std::vector<WorkOrderAttachmentData>>>;

    /// The seconds without a successful retried upload after which the retries stop.
    static constexpr int kRetryIdleTickLimit = 60;
    static constexpr std::int64_t kRetryTickMs = 1000;
    static constexpr std::int64_t kRetryPauseMs = 2000;
    /// The pause after each file sent one by one to the work-order upload.
    static constexpr std::int64_t kWorkOrderFilePauseMs = 500;

    /// The data sources and the mapper are not owned: they must outlive every operation. A
    /// null timer waits with `delay` on the main loop.
    SiteAuditAttachmentUploads(SiteAuditRemoteDataSource* remoteDataSource,
                               WorkOrderRemoteDataSource* workOrderRemoteDataSource,
                               const AuditAttachmentMapper* auditAttachmentMapper,
                               std::shared_ptr<SiteAuditUploadTimer> timer);

    /// One outcome per file, in input order. A failed upload is that file's failed result;
    /// an upload answered without any file is too. A capacity below 1 fails with
    /// IllegalArgumentException before anything is sent. With logging on, each upload writes
    /// verbose lines tagged "UploadAttachmentsTag".
    Task<std::vector<CommentUploadOutcome>> parallelUploadAttachmentsForComment(
        std::int32_t chunkCapacity, std::vector<AuditAttachment> attachments) const;

    /// One outcome per file. When the first pass meets a lost connection or a time-out, every
    /// failed file (whatever its failure) is sent again, 2000 ms after the previous cycle
    /// ended, until all have arrived or 60 seconds pass without a successful retry. The
    /// outcomes then come as the first pass's successes, each cycle's successes, and last the
    /// files that still fail, each with the failure of its last try. Otherwise in input order.
    Task<std::vector<CommentUploadOutcome>> uploadAttachmentsWithAutoRepeat(std::vector<AuditAttachment> attachments,
                                                                            std::int32_t chunkCapacity) const;

    /// The posted records of the files that arrived, in input order; no retries. One by one,
    /// each file is followed by a 500 ms pause, the last one included.
    Task<std::vector<CommonAttachmentData>> parallelUploadWoAttachmentsToApi(std::vector<AuditAttachment> attachments,
                                                                             std::int32_t chunkCapacity) const;

    /// The posted record of each outcome whose upload succeeded with at least one file, from
    /// the first file of the answer; the others are left out.
    std::vector<CommonAttachmentData> mapWorkOrderUploadedAttachments(
        const std::vector<Result<WorkOrderUploadOutcome>>& outcomes) const;

    /// One posted record per file, in input order, or
    /// SiteAuditException::SiteAuditNotAllAttachmentsUploaded when any file did not arrive
    /// (the others are on the server by then).
    Task<std::vector<CommonAttachmentData>> uploadAttachmentsBySource(AuditAttachmentSource source,
                                                                      std::vector<AuditAttachment> attachments,
                                                                      std::int32_t chunkCapacity) const;

    /// The state of one retry phase; see uploadAttachmentsWithAutoRepeat.
    struct RetryPhase;
    /// Sends one comment file; with `logFinishAfterFailure` the finish line follows a failed
    /// upload too.
    Task<CommentUploadOutcome> uploadCommentFile(AuditAttachment file, bool logFinishAfterFailure) const;
    Task<WorkOrderUploadOutcome> uploadWorkOrderFile(AuditAttachment file) const;

private:
    Task<void> tickRetryPhase(RetryPhase* phase) const;
    Task<void> retryFailedUploads(RetryPhase* phase, std::int32_t chunkCapacity) const;

    SiteAuditRemoteDataSource* remoteDataSource_;
    WorkOrderRemoteDataSource* workOrderRemoteDataSource_;
    const AuditAttachmentMapper* auditAttachmentMapper_;
    std::shared_ptr<SiteAuditUploadTimer> timer_;
};

}  // namespace qorsdk
