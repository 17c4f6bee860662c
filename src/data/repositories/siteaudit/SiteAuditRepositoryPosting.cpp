// Posting, completing and open audits of the site-audit repository.
#include "data/repositories/siteaudit/SiteAuditPendingOperation.h"
#include "data/repositories/siteaudit/SiteAuditRepositoryImpl.h"

// Until the operations below are built they fail at once; their parameters are unused.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace qorsdk {

Task<PostAuditInfo> SiteAuditRepositoryImpl::postAudit(std::int64_t auditId, std::string finishDate,
                                                       std::string language) {
    throw pendingOperation("postAudit");
}

Task<PostAuditInfo> SiteAuditRepositoryImpl::updateCompletedAudit(std::int64_t auditId, std::string finishDate,
                                                                  std::string language, bool isSitePlanningStatus) {
    throw pendingOperation("updateCompletedAudit");
}

Task<PostCreatedAuditInfo> SiteAuditRepositoryImpl::createOpenAudit(std::int64_t auditInfoId, std::string language) {
    throw pendingOperation("createOpenAudit");
}

Task<PostAuditInfo> SiteAuditRepositoryImpl::updateOpenAudit(std::int64_t auditInfoId, std::string language) {
    throw pendingOperation("updateOpenAudit");
}

Task<PostAuditInfo> SiteAuditRepositoryImpl::completeOpenAudit(std::int64_t auditInfoId, std::string finishDate,
                                                               std::string language) {
    throw pendingOperation("completeOpenAudit");
}

Task<CheckAuditInfo> SiteAuditRepositoryImpl::isAuditCanBeCreated(std::int32_t locationId,
                                                                  std::int32_t templateTypeId) {
    throw pendingOperation("isAuditCanBeCreated");
}

Task<bool> SiteAuditRepositoryImpl::isAllCheckItemsCompleted(std::int64_t auditInfoId) {
    throw pendingOperation("isAllCheckItemsCompleted");
}

}  // namespace qorsdk

#pragma GCC diagnostic pop
