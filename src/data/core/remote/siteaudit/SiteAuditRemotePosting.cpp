// The writing calls of the site-audit remote data source: audits posted, completed audits and
// open audits sent again, open audits created and deleted, and the check before a new audit.
#include "data/core/remote/RemoteCall.h"
#include "data/core/remote/models/siteaudit/PostAuditRemote.h"
#include "data/core/remote/siteaudit/SiteAuditRemoteDataSourceImpl.h"
#include "qorsdk/api/siteaudit/CheckAuditInfoRemote.h"
#include "qorsdk/api/siteaudit/UpdateCompletedAuditRemote.h"

namespace qorsdk {

using http::HttpMethod;

namespace {

// This overload and the next are chosen by the type of the decoded answer, so a caller passes
// whatever it received and gets the same PostAuditData. A missing message becomes an empty text,
// so {isSaved = false, no message} gives {false, ""}.
PostAuditData postAuditData(const remote::PostAuditRemote& answer) {
    return {.isSaved = answer.isSaved, .message = answer.message.value_or("")};
}

// The update answers carry no message.
PostAuditData postAuditData(const remote::UpdateCompletedAuditRemote& answer) {
    // The flag is called isSuccess in this answer and is carried over as isSaved.
    return {.isSaved = answer.isSuccess, .message = ""};
}

}  // namespace

// The common path of the four sending operations below, which differ in method, address and answer
// type. The template is defined in this source file, so a call from another one would have no
// definition to instantiate.
template <class Answer>
Task<Answer> SiteAuditRemoteDataSourceImpl::sendAudit(HttpMethod method, std::string url, remote::PostAuditParamsRemote params) {
    // `params` is a by-value coroutine parameter and so lives in the coroutine's own frame; the
    // caller's object need not outlast the call.
    RemoteRequest request{.method = method, .url = std::move(url), .json = true, .body = http::jsonBody(params)};
    co_return co_await receiveMapped<Answer>(client_, httpExceptionMapper_, std::move(request));
}

// Uses the same answer type as createOpenAudit but drops the answer's auditId; a caller that needs
// the id of the new audit has to go through createOpenAudit.
Task<PostAuditData> SiteAuditRemoteDataSourceImpl::postAudit(remote::PostAuditParamsRemote params) {
    std::string url = siteAuditProviderDelegate_->provideAuditInfo();
    const auto answer = co_await sendAudit<remote::PostAuditRemote>(HttpMethod::Post, std::move(url), std::move(params));
    co_return postAuditData(answer);
}

Task<PostAuditData> SiteAuditRemoteDataSourceImpl::updateCompletedAudit(remote::PostAuditParamsRemote params) {
    // No id goes into the address, so only `params` can tell the service which audit is meant.
    std::string url = siteAuditProviderDelegate_->provideCompletedAuditById();
    const auto answer =
        co_await sendAudit<remote::UpdateCompletedAuditRemote>(HttpMethod::Put, std::move(url), std::move(params));
    co_return postAuditData(answer);
}

Task<PostNewAuditData> SiteAuditRemoteDataSourceImpl::createOpenAudit(remote::PostAuditParamsRemote params) {
    std::string url = siteAuditProviderDelegate_->provideOpenAudit();
    const auto answer = co_await sendAudit<remote::PostAuditRemote>(HttpMethod::Post, std::move(url), std::move(params));
    // A missing auditId becomes 0, so a caller should read 0 as "no id was given" and not as the
    // id of an audit.
    co_return PostNewAuditData{.isSaved = answer.isSaved, .message = answer.message.value_or(""), .auditId = answer.auditId.value_or(0)};
}

// Goes to the same address as createOpenAudit. The method, PUT instead of POST, tells the two
// apart, and the answer is the shorter update answer.
Task<PostAuditData> SiteAuditRemoteDataSourceImpl::updateOpenAudit(remote::PostAuditParamsRemote params) {
    std::string url = siteAuditProviderDelegate_->provideOpenAudit();
    const auto answer =
        co_await sendAudit<remote::UpdateCompletedAuditRemote>(HttpMethod::Put, std::move(url), std::move(params));
    co_return postAuditData(answer);
}

Task<CheckAuditInfoData> SiteAuditRemoteDataSourceImpl::isAuditCanBeCreated(std::int32_t locationId, std::int32_t templateTypeId) {
    // The path is joined without a "/", so the provided address has to end in its own separator,
    // unlike the one in deleteOpenAudit, where the "/" is added here.
    RemoteRequest request{.method = HttpMethod::Get,
                          .url = siteAuditProviderDelegate_->provideAuditInfoCurrentLocations() + "checkAuditInfo",
                          .query = {{"locationId", std::to_string(locationId)},
                                    {"templateTypeId", std::to_string(templateTypeId)}}};
    const auto answer = co_await receiveMapped<remote::CheckAuditInfoRemote>(client_, httpExceptionMapper_, std::move(request));
    // A flag missing from the answer counts as false. An isSuccess of false can therefore also
    // mean that the service did not send it.
    co_return CheckAuditInfoData{.isSuccess = answer.isSuccess.value_or(false),
                                 .isOpenAuditMaxCount = answer.isOpenAuditMaxCount.value_or(false),
                                 .isOpenAuditExists = answer.isOpenAuditExists.value_or(false)};
}

// Nothing of the answer is handed back: finishing without an exception is the sign of success. For
// the id 42 the path ends in "/42".
Task<void> SiteAuditRemoteDataSourceImpl::deleteOpenAudit(std::int32_t auditId) {
    RemoteRequest request{.method = HttpMethod::Delete,
                          .url = siteAuditProviderDelegate_->provideOpenAudit() + "/" + std::to_string(auditId)};
    co_await sendMapped(client_, httpExceptionMapper_, std::move(request));
}

}  // namespace qorsdk
