// Attachment uploads, comments, work-order templates and e-mail settings of the site-audit
// repository. Operations that upload do so before they change the offline store, so a failed
// or cancelled upload leaves what is stored as it was; a comment file that still fails after
// the retries is stored with its comment, not posted, so that it can be sent later.
#include <algorithm>
#include <utility>

#include "data/repositories/siteaudit/SiteAuditAttachmentUploads.h"
#include "data/repositories/siteaudit/SiteAuditRepositoryImpl.h"
#include "qorsdk/api/exceptions/SiteAuditException.h"

namespace qorsdk {

namespace site_audit_repository_comments {

using CommentUploadOutcome = SiteAuditAttachmentUploads::CommentUploadOutcome;

// Copies only what a caller gets back for a file: names, type, data and the two URLs. The record's
// id, remoteName and isPosted are not carried over, so code that needs them must work from the
// record itself.
AuditAttachment auditAttachmentOf(const CommonAttachmentData& record) {
    AuditAttachment file;
    file.fileName = record.fileName;
    file.filePath = record.filePath;
    file.mimeType = record.mimeType;
    file.fileData = record.fileData;
    file.url = record.url;
    file.urlResized = record.urlResized;
    return file;
}

// Keeps the order of the records, one result for each, so an empty list gives an empty list. The
// records are copied and not consumed, which lets a caller build this answer first and move the
// same records into the store afterwards.
std::vector<AuditAttachment> auditAttachmentsOf(const std::vector<CommonAttachmentData>& records) {
    std::vector<AuditAttachment> files;
    files.reserve(records.size());
    for (const CommonAttachmentData& record : records) files.push_back(auditAttachmentOf(record));
    return files;
}

// What a comment keeps of its upload outcomes: a row per file in the order of the outcomes
// (posted for a file that arrived, not posted with an empty remote name for one that still
// fails), and the files that arrived, as the caller gets them back.
struct CommentFiles {
    // Goes to the store and has an entry for each outcome, failed ones included.
    std::vector<CommonAttachmentData> rows;
    // Goes back to the caller in UploadCommentInfo and can be shorter than rows, so the two lists
    // must not be matched by index.
    std::vector<AuditAttachment> uploaded;
};

// Splits the outcomes into what is stored and what is reported. With three files of which the
// second fails, rows ends up with three entries and uploaded with two, the first and the third. No
// outcome makes it throw by itself: a failure turns into a row, which is how a comment is saved
// even when none of its files arrived.
CommentFiles commentFilesOf(std::vector<CommentUploadOutcome> outcomes, const AuditAttachmentMapper& mapper) {
    CommentFiles files;
    files.rows.reserve(outcomes.size());
    for (CommentUploadOutcome& outcome : outcomes) {
        if (outcome.second.isSuccess()) {
            // The success check above guards this call, since getOrThrow on a failed outcome would
            // throw and the whole comment would be lost with it. The record is then copied twice,
            // once in each form.
            const CommonAttachmentData& posted = outcome.second.getOrThrow();
            files.uploaded.push_back(auditAttachmentOf(posted));
            files.rows.push_back(posted);
        } else {
            // For a failure the outcome holds no record, so the row is built from the source file
            // kept in the first half of the pair.
            files.rows.push_back(mapper.mapToData(outcome.first));
        }
    }
    return files;
}

// A stored work-order attachment written again under its template.
CommonAttachmentData storedTemplateAttachmentOf(const WorkOrderTemplateData::Attachment& attachment) {
    // Rebuilds the row field by field because the store hands template attachments out in one type
    // and takes them in as another. updateWorkOrderTemplate uses it for kept attachments, whose
    // old rows it is about to delete, so a field left out here would be lost from the stored
    // attachment.
    CommonAttachmentData record;
    record.id = attachment.id;
    // The server id is a number that may be absent, while the row holds text: 57 becomes "57", and
    // a missing id becomes an empty string, so the optional is never read when it has no value.
    record.woAttachmentId = attachment.serverId ? std::to_string(*attachment.serverId) : std::string();
    record.fileName = attachment.fileName;
    record.filePath = attachment.filePath;
    record.description = attachment.description;
    record.remoteName = attachment.remoteName;
    record.mimeType = attachment.mimeType;
    // Set without a condition, whatever the server id says, so a row written again is not taken
    // for a file that still has to be sent.
    record.isPosted = true;
    record.url = attachment.url;
    record.urlResized = attachment.urlResized;
    return record;
}

}  // namespace site_audit_repository_comments

// The upload methods hand uploadTimer_ to the helper they build at the start of each call, so the
// timer has to be set before the call that should use it.
void SiteAuditUploadTimerSeam::set(SiteAuditRepositoryImpl& repository, std::shared_ptr<SiteAuditUploadTimer> timer) {
    repository.uploadTimer_ = std::move(timer);
}

// ---- uploads offered to the domain logic

Task<std::vector<Result<CommentAttachment>>> SiteAuditRepositoryImpl::uploadAttachmentsForComment(
    std::vector<AuditAttachment> attachments, std::int32_t chunkCapacity) {
    // The helper is built anew for each call and borrows the data sources and the mapper by
    // pointer. It lives in the coroutine frame across the co_await, but what it points to belongs
    // to the repository, which must therefore outlive the task.
    const SiteAuditAttachmentUploads uploads(remoteDataSource_.get(), workOrderRemoteDataSource_.get(),
                                             &auditAttachmentMapper_, uploadTimer_);
    std::vector<SiteAuditAttachmentUploads::CommentUploadOutcome> outcomes =
        co_await uploads.uploadAttachmentsWithAutoRepeat(std::move(attachments), chunkCapacity);
    // Each outcome gives one result at the same position, success or failure. For outcomes A ok, B
    // failed, C ok the caller receives three results with the exception of B in the middle, and
    // can tell which file to offer again.
    std::vector<Result<CommentAttachment>> results;
    results.reserve(outcomes.size());
    for (const auto& outcome : outcomes) {
        if (outcome.second.isFailure()) {
            // Passes the exception on as a value and does not throw it, so one failed file does
            // not hide the files that did arrive.
            results.push_back(Result<CommentAttachment>::failure(outcome.second.exceptionOrNull()));
            continue;
        }
        const CommonAttachmentData& record = outcome.second.getOrThrow();
        CommentAttachment attachment;
        attachment.id = record.id;
        // This method is not told which comment the files are for, so the id stays 0. The methods
        // that store such attachments take the comment or its check item as a separate argument.
        attachment.commentId = 0;
        // The record of an uploaded file has a single id, used here both as the attachment's own
        // id and as its server id.
        attachment.serverId = record.id;
        attachment.fileName = record.fileName;
        attachment.filePath = record.filePath;
        attachment.remoteName = record.remoteName;
        attachment.mimeType = record.mimeType;
        attachment.url = record.url;
        attachment.urlResized = record.urlResized;
        results.push_back(Result<CommentAttachment>::success(std::move(attachment)));
    }
    co_return results;
}

// Unlike the comment upload, the result has no place for a per-file failure: the caller gets plain
// attachments. They can be passed on to saveWorkOrderTemplateWithUploadedAttachments or
// updateWorkOrderTemplateWithUploadedAttachments, which do no upload of their own.
Task<std::vector<WorkOrderAttachment>> SiteAuditRepositoryImpl::uploadAttachmentsForWorkOrderTemplate(
    std::vector<AuditAttachment> attachments, std::int32_t chunkCapacity) {
    const SiteAuditAttachmentUploads uploads(remoteDataSource_.get(), workOrderRemoteDataSource_.get(),
                                             &auditAttachmentMapper_, uploadTimer_);
    // All or nothing: a host that stores a shorter list would lose the missing file.
    const std::vector<CommonAttachmentData> records = co_await uploads.uploadAttachmentsBySource(
        AuditAttachmentSource::WORK_ORDER, std::move(attachments), chunkCapacity);
    std::vector<WorkOrderAttachment> uploaded;
    uploaded.reserve(records.size());
    for (const CommonAttachmentData& record : records) {
        WorkOrderAttachment attachment;
        attachment.id = record.id;
        // Left at 0 because the template is not known here; the methods that store the attachments
        // receive it, or create it, on their own.
        attachment.workOrderTemplateId = 0;
        attachment.serverId = record.id;
        attachment.fileName = record.fileName;
        attachment.filePath = record.filePath;
        attachment.remoteName = record.remoteName;
        attachment.mimeType = record.mimeType;
        attachment.description = record.description;
        attachment.url = record.url;
        attachment.urlResized = record.urlResized;
        uploaded.push_back(std::move(attachment));
    }
    co_return uploaded;
}

// ---- comments

Task<UploadCommentInfo> SiteAuditRepositoryImpl::addComment(std::string checkItemId,
                                                            std::optional<std::string> commentText, bool isPersistent,
                                                            std::string currentDate, std::string userName,
                                                            std::vector<AuditAttachment> auditAttachments,
                                                            std::int32_t chunkCapacity) {
    using namespace site_audit_repository_comments;
    // The upload is the first thing awaited. Arguments are taken by value, so the text, date and
    // user name are still valid in the coroutine frame when the upload resumes it.
    const SiteAuditAttachmentUploads uploads(remoteDataSource_.get(), workOrderRemoteDataSource_.get(),
                                             &auditAttachmentMapper_, uploadTimer_);
    std::vector<CommentUploadOutcome> outcomes =
        co_await uploads.uploadAttachmentsWithAutoRepeat(std::move(auditAttachments), chunkCapacity);
    // Must follow the upload, since it turns the outcomes into the rows saveComment needs. A
    // failed file does not stop the comment from being saved; it only leaves a gap between the
    // rows stored and the files reported.
    CommentFiles files = commentFilesOf(std::move(outcomes), auditAttachmentMapper_);
    CheckItemAddCommentLocalParams params = commentParamsMapper_.mapToAddParams(
        std::move(checkItemId), std::move(commentText), isPersistent, std::move(currentDate), std::move(userName));
    UploadCommentInfo info;
    // The store creates the comment and returns its id, the only source for info.commentId. Moving
    // files.rows out leaves files.uploaded intact for the next line.
    info.commentId = co_await localDataSource_->saveComment(std::move(params), std::move(files.rows));
    info.uploadedAttachments = std::move(files.uploaded);
    co_return info;
}

// Stores a comment whose files were sent beforehand, for instance through
// uploadAttachmentsForComment. It builds no upload helper and returns no id, so a caller that
// needs the new comment's id has to use one of the other two add methods.
Task<void> SiteAuditRepositoryImpl::addCommentWithUploadedAttachments(
    std::string checkItemId, std::optional<std::string> commentText, bool isPersistent, std::string currentDate,
    std::string userName, std::vector<CommentAttachment> uploadedAttachments) {
    std::vector<CommentAttachmentData> attachments;
    attachments.reserve(uploadedAttachments.size());
    for (const CommentAttachment& a : uploadedAttachments) attachments.push_back(commentAttachmentMapper_.mapToData(a));
    CheckItemAddCommentLocalParams params = commentParamsMapper_.mapToAddParams(
        std::move(checkItemId), std::move(commentText), isPersistent, std::move(currentDate), std::move(userName));
    co_await localDataSource_->saveCommentWithUploadedAttachments(std::move(params), std::move(attachments));
}

// Saves the comment without touching the network. The files go through the same mapper call that
// addComment uses for failed uploads, so their rows look like those of files still to be sent.
Task<UploadCommentInfo> SiteAuditRepositoryImpl::addCommentWithoutUploadedAttachments(
    std::string checkItemId, std::optional<std::string> commentText, bool isPersistent, std::string currentDate,
    std::string userName, std::vector<AuditAttachment> auditAttachments) {
    std::vector<CommonAttachmentData> rows;
    rows.reserve(auditAttachments.size());
    // Reads the files without moving them, because the same list is returned to the caller below.
    for (const AuditAttachment& file : auditAttachments) rows.push_back(auditAttachmentMapper_.mapToData(file));
    CheckItemAddCommentLocalParams params = commentParamsMapper_.mapToAddParams(
        std::move(checkItemId), std::move(commentText), isPersistent, std::move(currentDate), std::move(userName));
    UploadCommentInfo info;
    info.commentId = co_await localDataSource_->saveComment(std::move(params), std::move(rows));
    // Here uploadedAttachments is simply the list that was passed in; none of these files has been
    // sent by this call, so the field must not be read as proof of an upload.
    info.uploadedAttachments = std::move(auditAttachments);
    co_return info;
}

// The three updates that upload share one order: the new files go up first, while the store is
// untouched; then the attachments they replace are removed and the comment's text, flag and
// new rows are written, one store call right after the other.

Task<UploadCommentInfo> SiteAuditRepositoryImpl::updateComment(std::int32_t commentId,
                                                               std::optional<std::string> commentText,
                                                               bool isPersistent,
                                                               std::vector<AuditAttachment> auditAttachments,
                                                               std::int32_t chunkCapacity) {
    using namespace site_audit_repository_comments;
    const SiteAuditAttachmentUploads uploads(remoteDataSource_.get(), workOrderRemoteDataSource_.get(),
                                             &auditAttachmentMapper_, uploadTimer_);
    std::vector<CommentUploadOutcome> outcomes =
        co_await uploads.uploadAttachmentsWithAutoRepeat(std::move(auditAttachments), chunkCapacity);
    CommentFiles files = commentFilesOf(std::move(outcomes), auditAttachmentMapper_);
    // Called without exceptions, so the new list replaces the old one entirely: a file the caller
    // wants to keep must be among those passed in. It has to run before updateComment, or the rows
    // just written would be removed with the old ones.
    co_await localDataSource_->deleteCommentAttachmentsByCommentId(commentId);
    co_await localDataSource_->updateComment(commentParamsMapper_.mapToUploadUpdateParams(
        commentId, std::move(commentText), isPersistent, std::move(files.rows)));
    UploadCommentInfo info;
    info.commentId = commentId;
    info.uploadedAttachments = std::move(files.uploaded);
    co_return info;
}

// Local ids decide what stays. An entry with a localId other than 0 stands for a stored attachment
// and contributes nothing but that id; an entry with 0 is a new file. Entries with ids 7, 0 and 9
// keep attachments 7 and 9 and upload one file.
Task<UploadCommentInfo> SiteAuditRepositoryImpl::updateCommentWithLocalAttachments(
    std::int32_t commentId, std::optional<std::string> commentText, bool isPersistent,
    std::vector<AuditAttachmentForUpdate> auditAttachments, std::int32_t chunkCapacity) {
    using namespace site_audit_repository_comments;
    std::vector<std::int32_t> keptIds;
    std::vector<AuditAttachment> newFiles;
    for (AuditAttachmentForUpdate& entry : auditAttachments) {
        if (entry.localId != 0)
            keptIds.push_back(entry.localId);
        else
            newFiles.push_back(std::move(entry.auditAttachment));
    }
    const SiteAuditAttachmentUploads uploads(remoteDataSource_.get(), workOrderRemoteDataSource_.get(),
                                             &auditAttachmentMapper_, uploadTimer_);
    std::vector<CommentUploadOutcome> outcomes =
        co_await uploads.uploadAttachmentsWithAutoRepeat(std::move(newFiles), chunkCapacity);
    CommentFiles files = commentFilesOf(std::move(outcomes), auditAttachmentMapper_);
    // Runs with an empty list when no entry has a local id. The kept attachments are not in
    // files.rows, so leaving an id out of this list means its attachment is not written back by
    // the update that follows.
    co_await localDataSource_->deleteAllAttachmentsExceptIds(commentId, std::move(keptIds));
    co_await localDataSource_->updateComment(commentParamsMapper_.mapToUploadUpdateParams(
        commentId, std::move(commentText), isPersistent, std::move(files.rows)));
    UploadCommentInfo info;
    info.commentId = commentId;
    info.uploadedAttachments = std::move(files.uploaded);
    co_return info;
}

// The same steps as updateCommentWithLocalAttachments, but the caller marks each entry with
// isNeedToUpload and kept files are recognised by name, not by id. The fileName of a kept entry
// must therefore equal the stored one exactly, otherwise the attachment is not spared.
Task<UploadCommentInfo> SiteAuditRepositoryImpl::updateCommentWithExceptions(
    std::int32_t commentId, std::optional<std::string> commentText, bool isPersistent,
    std::vector<UpdateAuditAttachment> auditAttachments, std::int32_t chunkCapacity) {
    using namespace site_audit_repository_comments;
    std::vector<std::string> keptNames;
    std::vector<AuditAttachment> newFiles;
    for (UpdateAuditAttachment& entry : auditAttachments) {
        if (entry.isNeedToUpload)
            newFiles.push_back(std::move(entry.auditAttachment));
        else
            keptNames.push_back(entry.auditAttachment.fileName);
    }
    const SiteAuditAttachmentUploads uploads(remoteDataSource_.get(), workOrderRemoteDataSource_.get(),
                                             &auditAttachmentMapper_, uploadTimer_);
    std::vector<CommentUploadOutcome> outcomes =
        co_await uploads.uploadAttachmentsWithAutoRepeat(std::move(newFiles), chunkCapacity);
    CommentFiles files = commentFilesOf(std::move(outcomes), auditAttachmentMapper_);
    // The second argument lists the names to spare, which is the difference from the call in
    // updateComment. Only files that were to be uploaded are written afterwards, so nothing
    // restores a kept file that was removed here.
    co_await localDataSource_->deleteCommentAttachmentsByCommentId(commentId, std::move(keptNames));
    co_await localDataSource_->updateComment(commentParamsMapper_.mapToUploadUpdateParams(
        commentId, std::move(commentText), isPersistent, std::move(files.rows)));
    UploadCommentInfo info;
    info.commentId = commentId;
    info.uploadedAttachments = std::move(files.uploaded);
    co_return info;
}

// Changes the offline store only. All entries are passed on, those to be kept as well as new ones,
// and nothing is deleted from here: sorting out the stored attachments is left to the single store
// call at the end.
Task<void> SiteAuditRepositoryImpl::updateLocalComment(std::int32_t commentId, std::optional<std::string> commentText,
                                                       bool isPersistent,
                                                       std::vector<UpdateAuditAttachment> auditAttachments) {
    // The store matches the files by name; none of them is marked posted here.
    std::vector<CommonAttachmentData> attachments;
    attachments.reserve(auditAttachments.size());
    for (const UpdateAuditAttachment& entry : auditAttachments) {
        CommonAttachmentData record = auditAttachmentMapper_.mapToData(entry.auditAttachment);
        // The flag is the opposite of isNeedToUpload: an entry that still needs its upload is
        // stored as not posted, one that does not is stored as posted. It is set after the mapping
        // so that it overrides whatever the mapper put there.
        record.isPosted = !entry.isNeedToUpload;
        attachments.push_back(std::move(record));
    }
    co_await localDataSource_->updateLocalComment(
        commentParamsMapper_.mapToLocalUpdateParams(commentId, std::move(commentText), isPersistent),
        std::move(attachments));
}

// Touches the attachments of a comment and takes no text or persistence flag. The caller decides
// through isPosted how the update is marked, as nothing is uploaded here that could tell.
Task<void> SiteAuditRepositoryImpl::updateLocalCommentAttachments(std::int32_t commentId,
                                                                  std::vector<CommentAttachment> uploadedAttachments,
                                                                  bool isReplaceAllAttachments, bool isPosted) {
    std::vector<CommentAttachmentData> attachments;
    attachments.reserve(uploadedAttachments.size());
    for (const CommentAttachment& a : uploadedAttachments) attachments.push_back(commentAttachmentMapper_.mapToData(a));
    // The removal comes before the write so that the new rows are not swept away with the old. The
    // flag is also part of the parameters below, so the store call knows which of the two cases it
    // is in.
    if (isReplaceAllAttachments) co_await localDataSource_->deleteCommentAttachmentsByCommentId(commentId);
    co_await localDataSource_->updateLocalCommentAttachments(
        commentParamsMapper_.mapToAttachmentsUpdateParams(commentId, isReplaceAllAttachments, isPosted),
        std::move(attachments));
}

// Counterpart of updateComment for files that were sent earlier. With isReplaceAllAttachments the
// stored attachments are removed first; without it this method deletes nothing and hands the given
// attachments to the store as they are.
Task<void> SiteAuditRepositoryImpl::updateCommentWithUploadedAttachments(
    std::int32_t commentId, std::optional<std::string> commentText, bool isPersistent, std::string /*currentDate*/,
    std::vector<CommentAttachment> uploadedAttachments, bool isReplaceAllAttachments) {
    std::vector<CommentAttachmentData> attachments;
    attachments.reserve(uploadedAttachments.size());
    for (const CommentAttachment& a : uploadedAttachments) attachments.push_back(commentAttachmentMapper_.mapToData(a));
    if (isReplaceAllAttachments) co_await localDataSource_->deleteCommentAttachmentsByCommentId(commentId);
    co_await localDataSource_->updateCommentWithUploadedAttachments(
        commentParamsMapper_.mapToUploadedAttachmentsUpdateParams(commentId, std::move(commentText), isPersistent,
                                                                  isReplaceAllAttachments),
        std::move(attachments));
}

// Not a coroutine: it returns the store's own task, so its outcome and any exception reach the
// caller directly, with no step added here. The other one-line methods work the same way.
Task<void> SiteAuditRepositoryImpl::deleteComment(std::int32_t commentId) {
    return localDataSource_->deleteComment(commentId);
}

// Only the file name is passed, with no comment id, so a caller cannot limit the deletion to one
// comment through this method.
Task<void> SiteAuditRepositoryImpl::deleteAttachmentForCommentByFileName(std::string fileName) {
    return localDataSource_->deleteAttachmentForCommentByFileName(std::move(fileName));
}

Task<void> SiteAuditRepositoryImpl::deleteAttachment(std::int32_t attachmentId) {
    return localDataSource_->deleteAttachment(attachmentId);
}

// ---- work-order templates

Task<UploadWorkOrderTemplateInfo> SiteAuditRepositoryImpl::saveWorkOrderTemplate(std::string checkItemId,
                                                                                 WorkOrderTemplate params,
                                                                                 std::int32_t chunkCapacity) {
    const SiteAuditAttachmentUploads uploads(remoteDataSource_.get(), workOrderRemoteDataSource_.get(),
                                             &auditAttachmentMapper_, uploadTimer_);
    // A copy, because params is needed whole by the mapper after the upload; moving the list out
    // would hand the mapper a template with its files missing.
    std::vector<AuditAttachment> files = params.attachmentsForUpload;
    std::vector<CommonAttachmentData> uploaded =
        co_await uploads.uploadAttachmentsBySource(AuditAttachmentSource::WORK_ORDER, std::move(files), chunkCapacity);
    WorkOrderTemplateData data = workOrderTemplateMapper_.mapToData(params);
    UploadWorkOrderTemplateInfo info;
    // Has to come before the save, which moves the uploaded records into the store call and leaves
    // nothing to build the answer from.
    info.uploadedAttachments = site_audit_repository_comments::auditAttachmentsOf(uploaded);
    info.workOrderTemplateInfo =
        co_await localDataSource_->saveWorkOrderTemplate(std::move(checkItemId), std::move(data), std::move(uploaded));
    co_return info;
}

// For files already sent. It ends in the same store call as saveWorkOrderTemplate but drops the
// value that call returns, so the caller does not learn the new template's id from it.
Task<void> SiteAuditRepositoryImpl::saveWorkOrderTemplateWithUploadedAttachments(
    std::string checkItemId, WorkOrderTemplate params, std::vector<WorkOrderAttachment> uploadedAttachments) {
    std::vector<CommonAttachmentData> attachments;
    attachments.reserve(uploadedAttachments.size());
    for (const WorkOrderAttachment& a : uploadedAttachments)
        attachments.push_back(auditAttachmentMapper_.mapToCommonAttachmentData(a));
    WorkOrderTemplateData data = workOrderTemplateMapper_.mapToData(params);
    co_await localDataSource_->saveWorkOrderTemplate(std::move(checkItemId), std::move(data), std::move(attachments));
}

Task<void> SiteAuditRepositoryImpl::deleteWorkOrderTemplate(std::string checkItemId, std::int32_t workOrderTemplateId,
                                                            std::string currentDate) {
    return localDataSource_->deleteWorkOrderTemplate(std::move(checkItemId), workOrderTemplateId,
                                                     std::move(currentDate));
}

// Works out the change by comparing two lists: params.attachments names the stored attachments to
// keep, and params.attachmentsForUpload holds the new files. An attachment missing from the first
// list counts as removed, so a caller must list all those it wants to keep, even when only the
// template's text changes.
Task<UploadWorkOrderTemplateInfo> SiteAuditRepositoryImpl::updateWorkOrderTemplate(std::int32_t workOrderTemplateId,
                                                                                   std::string checkItemId,
                                                                                   WorkOrderTemplate params,
                                                                                   std::int32_t chunkCapacity) {
    // Upload first: when a file does not arrive the stored template, its attachments included,
    // stays as it was.
    const SiteAuditAttachmentUploads uploads(remoteDataSource_.get(), workOrderRemoteDataSource_.get(),
                                             &auditAttachmentMapper_, uploadTimer_);
    std::vector<AuditAttachment> files = params.attachmentsForUpload;
    std::vector<CommonAttachmentData> uploaded =
        co_await uploads.uploadAttachmentsBySource(AuditAttachmentSource::WORK_ORDER, std::move(files), chunkCapacity);

    // The stored attachments that the edited template still lists (by local id) stay; the
    // others go. The store can only remove all of a template's attachments, so when any must
    // go the kept ones are written again, before the new files.
    std::vector<std::int32_t> listedIds;
    listedIds.reserve(params.attachments.size());
    for (const WorkOrderAttachment& a : params.attachments) listedIds.push_back(a.id);
    const auto isListed = [&listedIds](std::int32_t id) {
        return std::find(listedIds.begin(), listedIds.end(), id) != listedIds.end();
    };
    // Templates are read by check item, so the one being edited is picked out by id below.
    // checkItemId is passed without a move because the final update needs it again.
    std::vector<WorkOrderTemplateData> templates =
        co_await localDataSource_->getWorkOrdersTemplatesByCheckItemId(checkItemId);
    // Stays empty when the check item has no template with this id. any_of over an empty list is
    // false, so in that case nothing is deleted.
    std::vector<WorkOrderTemplateData::Attachment> stored;
    for (WorkOrderTemplateData& t : templates)
        if (t.id == workOrderTemplateId) stored = std::move(t.attachments);
    const bool anyToRemove =
        std::any_of(stored.begin(), stored.end(), [&isListed](const auto& a) { return !isListed(a.id); });
    // Say attachments 4, 5 and 6 are stored. If the template lists 4 and 6, all three are deleted
    // and the rows become 4, 6 and then the new files. If it lists all three, nothing is deleted
    // and the rows hold the new files alone; adding the kept ones in that case too would write
    // them a second time.
    std::vector<CommonAttachmentData> rows;
    if (anyToRemove) {
        for (const WorkOrderTemplateData::Attachment& a : stored)
            if (isListed(a.id)) rows.push_back(site_audit_repository_comments::storedTemplateAttachmentOf(a));
        // The kept rows are collected before this call, and they come from the copy read earlier,
        // so the deletion cannot take them away.
        co_await localDataSource_->deleteWoTemplateAttachmentsByWorkOrderTemplateId(workOrderTemplateId);
    }
    UploadWorkOrderTemplateInfo info;
    info.workOrderTemplateInfo = workOrderTemplateId;
    // Reports only the files sent by this call, not the kept ones that may also be in rows. It
    // must run before the loop below moves the records out.
    info.uploadedAttachments = site_audit_repository_comments::auditAttachmentsOf(uploaded);
    for (CommonAttachmentData& record : uploaded) rows.push_back(std::move(record));
    WorkOrderTemplateData data = workOrderTemplateMapper_.mapToData(params);
    co_await localDataSource_->updateWorkOrderTemplate(workOrderTemplateId, std::move(checkItemId), std::move(data),
                                                       std::move(rows), true, true);
    co_return info;
}

// Takes files that were sent earlier and does not compare them with what is stored. The choice is
// all or none: with isReplaceAllAttachments the template's attachments are removed before the new
// rows are written, otherwise nothing is deleted here.
Task<void> SiteAuditRepositoryImpl::updateWorkOrderTemplateWithUploadedAttachments(
    std::int32_t workOrderTemplateId, std::string checkItemId, WorkOrderTemplate params, std::string /*currentDate*/,
    std::vector<WorkOrderAttachment> uploadedAttachments, bool isReplaceAllAttachments) {
    std::vector<CommonAttachmentData> attachments;
    attachments.reserve(uploadedAttachments.size());
    for (const WorkOrderAttachment& a : uploadedAttachments)
        attachments.push_back(auditAttachmentMapper_.mapToCommonAttachmentData(a));
    if (isReplaceAllAttachments)
        co_await localDataSource_->deleteWoTemplateAttachmentsByWorkOrderTemplateId(workOrderTemplateId);
    WorkOrderTemplateData data = workOrderTemplateMapper_.mapToData(params);
    co_await localDataSource_->updateWorkOrderTemplate(workOrderTemplateId, std::move(checkItemId), std::move(data),
                                                       std::move(attachments), false, true);
}

Task<void> SiteAuditRepositoryImpl::deleteAttachmentForWorkOrderTemplateByFileName(std::string fileName) {
    return localDataSource_->deleteAttachmentForWorkOrderTemplateByFileName(std::move(fileName));
}

// ---- e-mail settings

Task<void> SiteAuditRepositoryImpl::updateEmails(std::int64_t auditInfoId, std::string emails) {
    // The addresses travel as one string that is neither split nor checked here, so its format is
    // a matter between the caller and the store.
    return localDataSource_->updateEmails(auditInfoId, std::move(emails));
}

// Carries the flag alone, without the addresses; changing both takes a call to each of these two
// methods.
Task<void> SiteAuditRepositoryImpl::updateSendOnEmailFlag(std::int64_t auditInfoId, bool isSendEmail) {
    return localDataSource_->updateSendOnEmailFlag(auditInfoId, isSendEmail);
}

}  // namespace qorsdk
