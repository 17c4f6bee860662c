// The file transfers of the site-audit remote data source: the upload of a comment file, the
// full-size and thumbnail downloads and the links of a comment's files.
#include "data/core/remote/RemoteCall.h"
#include "data/core/remote/siteaudit/SiteAuditRemoteDataSourceImpl.h"
#include "data/core/remote/workorder/AttachmentUploadForm.h"
#include "qorsdk/api/siteaudit/SiteAuditAttachmentUrlParts.h"

namespace qorsdk {

using http::HttpMethod;

namespace {

// The upload's own limit for the whole request; connecting and socket pauses keep the client's.
constexpr std::chrono::milliseconds kUploadRequestTimeout{300000};
// The comment id of a file uploaded before its comment exists.
constexpr std::int32_t kNoComment = -1;

}  // namespace

// No slash is put between the address and the id, unlike the audit addresses of this class, so the
// delegate's comments address has to end with one itself. The attachment routes all start from
// this text, including the upload, which passes -1 as the id.
std::string SiteAuditRemoteDataSourceImpl::commentAttachmentsUrl(std::int32_t commentId) const {
    return siteAuditProviderDelegate_->provideCheckItemsComments() + std::to_string(commentId) +
           std::string(UPLOAD_ATTACHMENT_URL_PART);
}

// Failures come back inside the Result, except cancellation, which is raised. `data` is held by
// value, so it lives in the coroutine until the answer has arrived.
Task<Result<std::vector<CommentAttachmentData>>> SiteAuditRemoteDataSourceImpl::uploadAuditAttachment(CommonAttachmentData data) {
    using Outcome = Result<std::vector<CommentAttachmentData>>;
    // Set only by the handler below. The success path leaves through co_return, so the code after
    // the try block runs with a failure stored here.
    std::exception_ptr failure;
    try {
        // A copy of the client's limits with only the whole-request limit replaced by 300000 ms,
        // which is 5 minutes; other requests on the same client keep theirs.
        http::Timeouts limits = client_->config().timeouts;
        limits.request = kUploadRequestTimeout;
        RemoteRequest request{.method = HttpMethod::Post,
                              .url = commentAttachmentsUrl(kNoComment),
                              .body = attachmentUploadForm(data),
                              .timeouts = limits};
        const http::HttpResponse answer = co_await sendRemote(client_, std::move(request));
        // Decoding and mapping stay inside the try block, so an answer that cannot be read also
        // ends as a failed Result and not as an exception.
        const auto files = http::bodyAs<std::vector<remote::CommentAttachmentRemote>>(answer);
        // The MIME type comes from the uploaded data, not from the answer, and the one value is
        // passed for the whole list. This is why `data` is not moved into the form above.
        co_return Outcome::success(auditAttachmentRemoteMapper_->map(files, data.mimeType));
    } catch (...) {
        failure = std::current_exception();
    }
    // Tested before the mapping, so that a cancelled upload stops the caller with the original
    // exception and is not reported as a failed one.
    if (isCancellation(failure)) std::rethrow_exception(failure);
    co_return Outcome::failure(httpExceptionMapper_->map(failure));
}

// Uses sendRemote and not receiveMapped because the body is kept as raw bytes and not decoded; the
// failure mapping is therefore done here by hand.
Task<AttachmentBodyData> SiteAuditRemoteDataSourceImpl::performAttachmentBodyRequest(std::string url, std::int32_t attachmentId,
                                                                                     std::string fileName) {
    std::exception_ptr failure;
    try {
        RemoteRequest request{.method = HttpMethod::Get, .url = std::move(url)};
        const http::HttpResponse answer = co_await sendRemote(client_, std::move(request));
        // The string serves only as a byte container. The copy runs over its whole length, so zero
        // bytes inside a file survive, and a signed char of -1 becomes 255.
        const std::string& bytes = answer.bodyText();
        co_return AttachmentBodyData{.attachmentServerId = attachmentId,
                                     .fileName = std::move(fileName),
                                     .fileData = std::vector<std::uint8_t>(bytes.begin(), bytes.end())};
    } catch (...) {
        failure = std::current_exception();
    }
    // Cancellation passes through the mapper here as well. attachmentBody looks for it afterwards,
    // so the mapper has to keep a cancellation recognisable as one.
    std::rethrow_exception(httpExceptionMapper_->map(failure));
}

// Common end of both downloads: it turns the raised failure into a Result, so that the two public
// methods differ only in the address they build.
Task<Result<AttachmentBodyData>> SiteAuditRemoteDataSourceImpl::attachmentBody(std::string url, std::int32_t attachmentId,
                                                                               std::string fileName) {
    std::exception_ptr failure;
    try {
        co_return Result<AttachmentBodyData>::success(
            co_await performAttachmentBodyRequest(std::move(url), attachmentId, std::move(fileName)));
    } catch (...) {
        failure = std::current_exception();
    }
    // Already mapped by performAttachmentBodyRequest.
    if (isCancellation(failure)) std::rethrow_exception(failure);
    // Passed on as it is; calling the mapper here would map the same failure twice.
    co_return Result<AttachmentBodyData>::failure(failure);
}

Task<Result<AttachmentBodyData>> SiteAuditRemoteDataSourceImpl::getCommentAttachmentThumbnail(std::int32_t commentId,
                                                                                              std::int32_t attachmentId,
                                                                                              std::string fileName) {
    // For comment 12 and attachment 34 this is the attachments address of comment 12, then "/34",
    // then the thumbnail part. The file name is not sent; it only labels the result.
    std::string url = commentAttachmentsUrl(commentId) + "/" + std::to_string(attachmentId) +
                      std::string(ATTACHMENT_THUMBNAIL_URL_PART);
    co_return co_await attachmentBody(std::move(url), attachmentId, std::move(fileName));
}

Task<Result<AttachmentBodyData>> SiteAuditRemoteDataSourceImpl::getCommentAttachmentFullSize(std::int32_t commentId,
                                                                                             std::int32_t attachmentId,
                                                                                             std::string fileName) {
    // The same address as the thumbnail's without the last part, so the two have to change
    // together.
    std::string url = commentAttachmentsUrl(commentId) + "/" + std::to_string(attachmentId);
    co_return co_await attachmentBody(std::move(url), attachmentId, std::move(fileName));
}

// Fetches only the links, not the files. Unlike the two downloads it returns no Result, so a
// failure reaches the caller as an exception.
Task<std::vector<AttachmentUrlData>> SiteAuditRemoteDataSourceImpl::getCommentAttachments(std::int32_t commentId) {
    RemoteRequest request{.method = HttpMethod::Get, .url = commentAttachmentsUrl(commentId)};
    const auto answer =
        co_await receiveMapped<std::vector<remote::AttachmentUrlRemote>>(client_, httpExceptionMapper_, std::move(request));
    co_return auditAttachmentRemoteMapper_->map(answer);
}

}  // namespace qorsdk
