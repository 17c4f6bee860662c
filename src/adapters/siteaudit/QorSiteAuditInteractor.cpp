// The site-audit facade: construction, comments and their files, and the work orders prepared
// on check items. Every file record is converted inside the operation's task, in the body the
// wrapper runs, so a record that cannot be converted fails that one call through its callback.
#include "qorsdk/adapters/QorSiteAuditInteractor.h"

#include "adapters/siteaudit/SiteAuditHostAttachments.h"
#include "qorsdk/core/Throwable.h"
#include "qorsdk/core/Wrappers.h"

namespace qorsdk {

using site_audit_facade::hostAttachments;
using site_audit_facade::hostAttachmentsForUpdate;
using site_audit_facade::hostUpdateAttachments;
using site_audit_facade::uploadEachForComment;
using site_audit_facade::withAttachmentsForUpload;

// Hands the feature to the QorFacade base and keeps the two mappers as members. The operations
// below copy these pointers into their task bodies and never capture this, so a body does not
// reach back into the facade object while it runs. A new operation should follow the same pattern.
QorSiteAuditInteractor::QorSiteAuditInteractor(
    std::shared_ptr<QorSiteAudit> siteAuditInteractor,
    std::shared_ptr<const AuditAttachmentNsDataMapper> auditAttachmentNsDataMapper,
    std::shared_ptr<const UpdateAuditAttachmentNsDataMapper> updateAuditAttachmentNsDataMapper)
    : QorFacade(std::move(siteAuditInteractor)),
      auditAttachmentNsDataMapper_(std::move(auditAttachmentNsDataMapper)),
      updateAuditAttachmentNsDataMapper_(std::move(updateAuditAttachmentNsDataMapper)) {
    // The test reads the members because the parameters have already been moved from and are null
    // by now, even for a correct caller. One missing mapper is enough to throw, and that is what
    // lets the bodies below dereference their mapper copy without a check of their own.
    if (!auditAttachmentNsDataMapper_ || !updateAuditAttachmentNsDataMapper_)
        throw IllegalArgumentException(std::string("The site-audit facade needs both attachment mappers"));
}

// ---- Comments and their files

void QorSiteAuditInteractor::addComment(std::string checkItemId, std::optional<std::string> commentText,
                                        bool isPersistent, std::string currentDate,
                                        std::vector<AuditAttachmentNsData> auditAttachments,
                                        std::int32_t chunkCapacity, QoCallback<UploadCommentInfo> callback) {
    // The captures own everything the body needs: the strings and the file list are moved in, the
    // feature and mapper pointers are copied. A capture by reference would dangle, because the
    // parameters end with this call while the body belongs to the task.
    wrapResult(scope_, std::move(callback),
               [feature = feature_, mapper = auditAttachmentNsDataMapper_, checkItemId = std::move(checkItemId),
                commentText = std::move(commentText), isPersistent, currentDate = std::move(currentDate),
                auditAttachments = std::move(auditAttachments), chunkCapacity] {
                   // The conversion is an argument of the feature call, so it finishes before
                   // addComment is entered. With three records of which the second cannot be
                   // converted, the feature is not called at all and no part of the comment is
                   // stored by this operation. An empty list is not a special case: the call still
                   // goes ahead with no files.
                   return feature->addComment(checkItemId, commentText, isPersistent, currentDate,
                                              hostAttachments(*mapper, auditAttachments), chunkCapacity);
               });
}

// Counterpart of addComment for files that are already uploaded. The CommentAttachment records go
// to the feature as they are, so neither a mapper nor a chunk capacity is involved, and the caller
// gets Unit instead of an UploadCommentInfo.
void QorSiteAuditInteractor::addCommentWithUploadedAttachments(std::string checkItemId,
                                                               std::optional<std::string> commentText,
                                                               bool isPersistent, std::string currentDate,
                                                               std::vector<CommentAttachment> uploadedAttachments,
                                                               QoCallback<Unit> callback) {
    wrapResult(scope_, std::move(callback),
               [feature = feature_, checkItemId = std::move(checkItemId), commentText = std::move(commentText),
                isPersistent, currentDate = std::move(currentDate),
                uploadedAttachments = std::move(uploadedAttachments)] {
                   // The lambda is not mutable, so its captures are const here and are passed on
                   // without being moved out. Adding std::move at this point would compile but
                   // would not turn a copy into a move.
                   return feature->addCommentWithUploadedAttachments(checkItemId, commentText, isPersistent,
                                                                     currentDate, uploadedAttachments);
               });
}

// Takes raw file records like addComment and also reports an UploadCommentInfo, but has no chunk
// capacity to pass on. The similar name is easy to confuse with the variant above, which expects
// CommentAttachment records and answers with Unit.
void QorSiteAuditInteractor::addCommentWithoutUploadedAttachments(std::string checkItemId,
                                                                  std::optional<std::string> commentText,
                                                                  bool isPersistent, std::string currentDate,
                                                                  std::vector<AuditAttachmentNsData> auditAttachments,
                                                                  QoCallback<UploadCommentInfo> callback) {
    wrapResult(scope_, std::move(callback),
               [feature = feature_, mapper = auditAttachmentNsDataMapper_, checkItemId = std::move(checkItemId),
                commentText = std::move(commentText), isPersistent, currentDate = std::move(currentDate),
                auditAttachments = std::move(auditAttachments)] {
                   // Conversion still happens first in this variant, so a bad record stops the
                   // operation before the feature sees the comment text or the date.
                   return feature->addCommentWithoutUploadedAttachments(checkItemId, commentText, isPersistent,
                                                                        currentDate,
                                                                        hostAttachments(*mapper, auditAttachments));
               });
}

// Addresses the file by its numeric id alone, with no comment id beside it. Both this id and the
// comment ids are plain 32-bit integers, so passing the wrong kind compiles without a warning.
void QorSiteAuditInteractor::deleteAttachment(std::int32_t attachmentId, QoCallback<Unit> callback) {
    wrapResult(scope_, std::move(callback),
               [feature = feature_, attachmentId] { return feature->deleteAttachment(attachmentId); });
}

// Used when the caller has a file name instead of an attachment id. The name is moved into the
// body and reaches the feature exactly as given; no path or extension handling happens on the way.
void QorSiteAuditInteractor::deleteAttachmentForCommentByFileName(std::string fileName, QoCallback<Unit> callback) {
    wrapResult(scope_, std::move(callback), [feature = feature_, fileName = std::move(fileName)] {
        return feature->deleteAttachmentForCommentByFileName(fileName);
    });
}

// Passes the comment id only. Whatever happens to the files of that comment is decided by the
// feature, since no attachment call is made from here.
void QorSiteAuditInteractor::deleteComment(std::int32_t commentId, QoCallback<Unit> callback) {
    wrapResult(scope_, std::move(callback),
               [feature = feature_, commentId] { return feature->deleteComment(commentId); });
}

void QorSiteAuditInteractor::getCommentAttachmentFullSize(std::int32_t commentId, std::int32_t attachmentId,
                                                          std::string fileName, QoCallback<AttachmentBody> callback) {
    // Goes through wrapKotlinResult, as the thumbnail and single-file upload operations of this
    // section do, while their neighbours use wrapResult. Keep the wrapper when editing the body,
    // because the choice belongs to the feature method being called.
    wrapKotlinResult(scope_, std::move(callback),
                     [feature = feature_, commentId, attachmentId, fileName = std::move(fileName)] {
                         return feature->getCommentAttachmentFullSize(commentId, attachmentId, fileName);
                     });
}

// Same arguments, result type and wrapper as the full-size variant, so only the feature method
// tells the two apart. The comment id comes first and the attachment id second; both are 32-bit
// integers, so a swap such as (7, 12) for (12, 7) is not caught by the compiler.
void QorSiteAuditInteractor::getCommentAttachmentThumbnail(std::int32_t commentId, std::int32_t attachmentId,
                                                           std::string fileName, QoCallback<AttachmentBody> callback) {
    wrapKotlinResult(scope_, std::move(callback),
                     [feature = feature_, commentId, attachmentId, fileName = std::move(fileName)] {
                         return feature->getCommentAttachmentThumbnail(commentId, attachmentId, fileName);
                     });
}

// Yields AttachmentUrl records and not file contents; the two getters above deliver an
// AttachmentBody for one file at a time. It also uses wrapResult where they use wrapKotlinResult.
void QorSiteAuditInteractor::getCommentAttachments(std::int32_t commentId,
                                                   QoCallback<std::vector<AttachmentUrl>> callback) {
    wrapResult(scope_, std::move(callback),
               [feature = feature_, commentId] { return feature->getCommentAttachments(commentId); });
}

// Mirrors addComment with a comment id in place of the check item id, and takes no current date. A
// missing commentText stays an empty optional all the way to the feature, so it remains distinct
// from a text that is present but has zero length.
void QorSiteAuditInteractor::updateComment(std::int32_t commentId, std::optional<std::string> commentText,
                                           bool isPersistent, std::vector<AuditAttachmentNsData> auditAttachments,
                                           std::int32_t chunkCapacity, QoCallback<UploadCommentInfo> callback) {
    wrapResult(scope_, std::move(callback),
               [feature = feature_, mapper = auditAttachmentNsDataMapper_, commentId,
                commentText = std::move(commentText), isPersistent, auditAttachments = std::move(auditAttachments),
                chunkCapacity] {
                   // The feature receives the whole converted list in one call. Which files count
                   // as new, kept or dropped is not worked out here.
                   return feature->updateComment(commentId, commentText, isPersistent,
                                                 hostAttachments(*mapper, auditAttachments), chunkCapacity);
               });
}

// The records are of the for-update type, yet the mapper handed over is the ordinary attachment
// mapper. hostAttachmentsForUpdate bridges the two, so the other mapper held by this class must
// not be substituted here.
void QorSiteAuditInteractor::updateCommentWithLocalAttachments(
    std::int32_t commentId, std::optional<std::string> commentText, bool isPersistent,
    std::vector<AuditAttachmentNsDataForUpdate> auditAttachments, std::int32_t chunkCapacity,
    QoCallback<UploadCommentInfo> callback) {
    wrapResult(scope_, std::move(callback),
               [feature = feature_, mapper = auditAttachmentNsDataMapper_, commentId,
                commentText = std::move(commentText), isPersistent, auditAttachments = std::move(auditAttachments),
                chunkCapacity] {
                   return feature->updateCommentWithLocalAttachments(
                       commentId, commentText, isPersistent, hostAttachmentsForUpdate(*mapper, auditAttachments),
                       chunkCapacity);
               });
}

// Adds one flag to what the matching add operation takes: isReplaceAllAttachments travels
// unchanged to the feature, which alone acts on it. There are two booleans in this signature,
// isPersistent before the date and isReplaceAllAttachments after the list, and exchanging them
// would compile.
void QorSiteAuditInteractor::updateCommentWithUploadedAttachments(std::int32_t commentId,
                                                                  std::optional<std::string> commentText,
                                                                  bool isPersistent, std::string currentDate,
                                                                  std::vector<CommentAttachment> uploadedAttachments,
                                                                  bool isReplaceAllAttachments,
                                                                  QoCallback<Unit> callback) {
    wrapResult(scope_, std::move(callback),
               [feature = feature_, commentId, commentText = std::move(commentText), isPersistent,
                currentDate = std::move(currentDate), uploadedAttachments = std::move(uploadedAttachments),
                isReplaceAllAttachments] {
                   return feature->updateCommentWithUploadedAttachments(commentId, commentText, isPersistent,
                                                                        currentDate, uploadedAttachments,
                                                                        isReplaceAllAttachments);
               });
}

// This is the one operation in these files that uses the update mapper, paired with
// UpdateAuditAttachmentNsData records and hostUpdateAttachments. No chunk capacity is taken and
// the caller gets Unit, so no upload information comes back from it.
void QorSiteAuditInteractor::updateLocalComment(std::int32_t commentId, std::optional<std::string> commentText,
                                                bool isPersistent,
                                                std::vector<UpdateAuditAttachmentNsData> auditAttachments,
                                                QoCallback<Unit> callback) {
    wrapResult(scope_, std::move(callback),
               [feature = feature_, mapper = updateAuditAttachmentNsDataMapper_, commentId,
                commentText = std::move(commentText), isPersistent, auditAttachments = std::move(auditAttachments)] {
                   // As with the other conversions, the list is complete before the feature is
                   // entered; one record that fails leaves the local comment untouched by this
                   // call.
                   return feature->updateLocalComment(commentId, commentText, isPersistent,
                                                      hostUpdateAttachments(*mapper, auditAttachments));
               });
}

// Takes a single record, so it calls map on the mapper directly and skips the list helper. The
// result is the CommentAttachment for that one file, tied to the comment whose id is given.
void QorSiteAuditInteractor::uploadAndUpdateAttachmentForComment(std::int32_t commentId,
                                                                 AuditAttachmentNsData attachment,
                                                                 QoCallback<CommentAttachment> callback) {
    wrapKotlinResult(scope_, std::move(callback),
                     [feature = feature_, mapper = auditAttachmentNsDataMapper_, commentId,
                      attachment = std::move(attachment)] {
                         return feature->uploadAndUpdateAttachmentForComment(commentId, mapper->map(attachment));
                     });
}

// Same as the operation above but without a comment id. The CommentAttachment it returns has the
// type that addCommentWithUploadedAttachments and updateCommentWithUploadedAttachments accept,
// which makes uploading first and attaching afterwards possible.
void QorSiteAuditInteractor::uploadAttachmentForComment(AuditAttachmentNsData attachment,
                                                        QoCallback<CommentAttachment> callback) {
    wrapKotlinResult(scope_, std::move(callback),
                     [feature = feature_, mapper = auditAttachmentNsDataMapper_, attachment = std::move(attachment)] {
                         return feature->uploadAttachmentForComment(mapper->map(attachment));
                     });
}

// Delivers one QoResult for a file instead of a single verdict for the batch, so a caller must
// look inside the list: the operation can succeed while entries in it carry failures.
void QorSiteAuditInteractor::uploadAttachmentsForComment(
    std::vector<AuditAttachmentNsData> attachments, std::int32_t chunkCapacity,
    QoCallback<std::vector<QoResult<CommentAttachment>>> callback) {
    wrapResult(scope_, std::move(callback),
               [feature = feature_, mapper = auditAttachmentNsDataMapper_, attachments = std::move(attachments),
                chunkCapacity] {
                   // Two stages with different failure rules. The conversion covers the whole list
                   // first, so if the second of three records cannot be converted, nothing is
                   // uploaded and the whole call fails. Only after that does uploadEachForComment
                   // run, and from there outcomes are reported file by file.
                   return uploadEachForComment(feature, hostAttachments(*mapper, attachments), chunkCapacity);
               });
}

// ---- Work orders prepared on check items, their files, service requests, statistic items

void QorSiteAuditInteractor::deleteAttachmentForWorkOrderTemplateByFileName(std::string fileName,
                                                                            QoCallback<Unit> callback) {
    // Work order files have their own delete-by-name operation. The comment variant has the same
    // signature, so calling the wrong one of the two is not something the compiler can point out.
    wrapResult(scope_, std::move(callback), [feature = feature_, fileName = std::move(fileName)] {
        return feature->deleteAttachmentForWorkOrderTemplateByFileName(fileName);
    });
}

// Needs the check item id as well as the template id, and a date supplied by the caller. This
// layer does not read a clock, so the date the feature works with is the one passed in.
void QorSiteAuditInteractor::deleteWorkOrderTemplate(std::string checkItemId, std::int32_t workOrderTemplateId,
                                                     std::string currentDate, QoCallback<Unit> callback) {
    wrapResult(scope_, std::move(callback),
               [feature = feature_, checkItemId = std::move(checkItemId), workOrderTemplateId,
                currentDate = std::move(currentDate)] {
                   return feature->deleteWorkOrderTemplate(checkItemId, workOrderTemplateId, currentDate);
               });
}

void QorSiteAuditInteractor::getServiceRequestInfo(std::int32_t storeId, std::string areaName, std::string problemType,
                                                   std::string assetType, std::string problemCode,
                                                   std::string callDate, std::optional<std::int32_t> dashboardId,
                                                   QoCallback<servicerequestinfo::ServiceRequestInfo> callback) {
    // Five strings follow the store id in a row: area, problem type, asset type, problem code and
    // call date. The compiler cannot catch two of them being exchanged, so keep the order
    // identical in the signature and in the feature call. An absent dashboardId is forwarded as an
    // empty optional, not as zero.
    wrapResult(scope_, std::move(callback),
               [feature = feature_, storeId, areaName = std::move(areaName), problemType = std::move(problemType),
                assetType = std::move(assetType), problemCode = std::move(problemCode),
                callDate = std::move(callDate), dashboardId] {
                   return feature->getServiceRequestInfo(storeId, areaName, problemType, assetType, problemCode,
                                                         callDate, dashboardId);
               });
}

// Extends the lookup above with a trade and an optional asset id, placed ahead of the store id.
// The remaining arguments keep their order. An asset id of 0 is a present value here and is not
// the same as leaving it out.
void QorSiteAuditInteractor::getServiceRequestInfoByTrade(
    std::string trade, std::optional<std::int32_t> assetId, std::int32_t storeId, std::string areaName,
    std::string problemType, std::string assetType, std::string problemCode, std::string callDate,
    std::optional<std::int32_t> dashboardId, QoCallback<servicerequestinfo::ServiceRequestInfo> callback) {
    wrapResult(scope_, std::move(callback),
               [feature = feature_, trade = std::move(trade), assetId, storeId, areaName = std::move(areaName),
                problemType = std::move(problemType), assetType = std::move(assetType),
                problemCode = std::move(problemCode), callDate = std::move(callDate), dashboardId] {
                   // Both optionals are handed over untouched, so the feature can tell four cases
                   // apart: asset and dashboard given, only one of them given, or neither.
                   return feature->getServiceRequestInfoByTrade(trade, assetId, storeId, areaName, problemType,
                                                                assetType, problemCode, callDate, dashboardId);
               });
}

// The statistic item id is numeric while the check item id is a string, as it is throughout this
// facade, so these two cannot be swapped by accident.
void QorSiteAuditInteractor::getStatisticItemDataById(std::int32_t statisticItemId, std::string checkItemId,
                                                      QoCallback<StatisticItemComponents> callback) {
    wrapResult(scope_, std::move(callback),
               [feature = feature_, statisticItemId, checkItemId = std::move(checkItemId)] {
                   return feature->getStatisticItemDataById(statisticItemId, checkItemId);
               });
}

// Works on a work order id, not on the id of a template prepared on a check item. Both are 32-bit
// integers, so the difference lives only in the parameter name. The answer is a list of
// information records, not file contents.
void QorSiteAuditInteractor::getWorkOrderAttachmentsInfo(std::int32_t workOrderId,
                                                         QoCallback<std::vector<WorkOrderAttachmentInfo>> callback) {
    wrapResult(scope_, std::move(callback),
               [feature = feature_, workOrderId] { return feature->getWorkOrderAttachmentsInfo(workOrderId); });
}

// Reports a WorkOrderTemplateExistence value and not a bare bool, so the callback has to read the
// answer from that object. A successful call therefore does not by itself mean that a template was
// found.
void QorSiteAuditInteractor::isWorkOrderTemplateExistsByProblemType(std::string checkItemId, std::string problemType,
                                                                    QoCallback<WorkOrderTemplateExistence> callback) {
    wrapResult(scope_, std::move(callback),
               [feature = feature_, checkItemId = std::move(checkItemId), problemType = std::move(problemType)] {
                   return feature->isWorkOrderTemplateExistsByProblemType(checkItemId, problemType);
               });
}

void QorSiteAuditInteractor::saveWorkOrderTemplate(std::string checkItemId, WorkOrderTemplate params,
                                                   std::vector<AuditAttachmentNsData> attachmentsForUpload,
                                                   std::string currentDate, std::int32_t chunkCapacity,
                                                   QoCallback<UploadWorkOrderTemplateInfo> callback) {
    // The template and the files to upload arrive separately and are joined only inside the body,
    // since the files still have to be converted from caller records.
    wrapResult(scope_, std::move(callback),
               [feature = feature_, mapper = auditAttachmentNsDataMapper_, checkItemId = std::move(checkItemId),
                params = std::move(params), attachmentsForUpload = std::move(attachmentsForUpload),
                currentDate = std::move(currentDate), chunkCapacity] {
                   // Evaluated from the inside out: the records are converted, the converted list
                   // is combined with the template, and the combined value is what the feature
                   // saves. The captured params is const, so the combination comes back as a
                   // result and the capture itself is not changed.
                   return feature->saveWorkOrderTemplate(
                       checkItemId, withAttachmentsForUpload(params, hostAttachments(*mapper, attachmentsForUpload)),
                       currentDate, chunkCapacity);
               });
}

// For files uploaded beforehand. The template goes to the feature as the caller built it, without
// withAttachmentsForUpload, and the WorkOrderAttachment list travels as an argument of its own.
void QorSiteAuditInteractor::saveWorkOrderTemplateWithUploadedAttachments(
    std::string checkItemId, WorkOrderTemplate params, std::string currentDate,
    std::vector<WorkOrderAttachment> uploadedAttachments, QoCallback<Unit> callback) {
    wrapResult(scope_, std::move(callback),
               [feature = feature_, checkItemId = std::move(checkItemId), params = std::move(params),
                currentDate = std::move(currentDate), uploadedAttachments = std::move(uploadedAttachments)] {
                   return feature->saveWorkOrderTemplateWithUploadedAttachments(checkItemId, params, currentDate,
                                                                                uploadedAttachments);
               });
}

// Same conversion and joining as in saveWorkOrderTemplate, with the numeric template id in front
// to select the record. Note that the id precedes the check item id here, while
// deleteWorkOrderTemplate takes them the other way round.
void QorSiteAuditInteractor::updateWorkOrderTemplate(std::int32_t workOrderTemplateId, std::string checkItemId,
                                                     WorkOrderTemplate params,
                                                     std::vector<AuditAttachmentNsData> attachmentsForUpload,
                                                     std::string currentDate, std::int32_t chunkCapacity,
                                                     QoCallback<UploadWorkOrderTemplateInfo> callback) {
    wrapResult(scope_, std::move(callback),
               [feature = feature_, mapper = auditAttachmentNsDataMapper_, workOrderTemplateId,
                checkItemId = std::move(checkItemId), params = std::move(params),
                attachmentsForUpload = std::move(attachmentsForUpload), currentDate = std::move(currentDate),
                chunkCapacity] {
                   // A failed conversion leaves the stored template as it was, because the update
                   // call is entered only once its complete argument has been built.
                   return feature->updateWorkOrderTemplate(
                       workOrderTemplateId, checkItemId,
                       withAttachmentsForUpload(params, hostAttachments(*mapper, attachmentsForUpload)), currentDate,
                       chunkCapacity);
               });
}

// Combines the update by template id with the already uploaded files. isReplaceAllAttachments is
// only forwarded, so passing an empty list with the flag set is not intercepted here and reaches
// the feature as given.
void QorSiteAuditInteractor::updateWorkOrderTemplateWithUploadedAttachments(
    std::int32_t workOrderTemplateId, std::string checkItemId, WorkOrderTemplate params, std::string currentDate,
    std::vector<WorkOrderAttachment> uploadedAttachments, bool isReplaceAllAttachments, QoCallback<Unit> callback) {
    wrapResult(scope_, std::move(callback),
               [feature = feature_, workOrderTemplateId, checkItemId = std::move(checkItemId),
                params = std::move(params), currentDate = std::move(currentDate),
                uploadedAttachments = std::move(uploadedAttachments), isReplaceAllAttachments] {
                   return feature->updateWorkOrderTemplateWithUploadedAttachments(
                       workOrderTemplateId, checkItemId, params, currentDate, uploadedAttachments,
                       isReplaceAllAttachments);
               });
}

// Maps one record directly, like the comment uploads, but answers with a WorkOrderAttachment and
// goes through wrapResult. That result type is the one the two operations with uploaded
// attachments above accept.
void QorSiteAuditInteractor::uploadAttachmentForWorkOrderTemplate(AuditAttachmentNsData attachment,
                                                                  QoCallback<WorkOrderAttachment> callback) {
    wrapResult(scope_, std::move(callback),
               [feature = feature_, mapper = auditAttachmentNsDataMapper_, attachment = std::move(attachment)] {
                   return feature->uploadAttachmentForWorkOrderTemplate(mapper->map(attachment));
               });
}

// The feature method called below is spelled uploadAttachmentsForWorkOrderTemplate, so a search
// for one name does not find the other. In contrast to uploadAttachmentsForComment, the callback
// receives a plain list without a result for each file, so outcomes cannot be told apart file by
// file.
void QorSiteAuditInteractor::uploadAttachmentsForForWorkOrderTemplate(
    std::vector<AuditAttachmentNsData> attachments, std::int32_t chunkCapacity,
    QoCallback<std::vector<WorkOrderAttachment>> callback) {
    wrapResult(scope_, std::move(callback),
               [feature = feature_, mapper = auditAttachmentNsDataMapper_, attachments = std::move(attachments),
                chunkCapacity] {
                   // The batch goes to the feature in a single call after the conversion, together
                   // with the chunk capacity. No loop over the files runs in this class.
                   return feature->uploadAttachmentsForWorkOrderTemplate(hostAttachments(*mapper, attachments),
                                                                         chunkCapacity);
               });
}

}  // namespace qorsdk
