#pragma once
// Where the site-audit repository sends attachment files that must all arrive.

namespace qorsdk {

/// The upload target of `SiteAuditRepositoryImpl::uploadAttachmentsBySource`.
enum class AuditAttachmentSource {
    WORK_ORDER,  // the work-order attachment upload
};

}  // namespace qorsdk
