/*
 * Two singleton failures share one base, so a host can catch either by its own class or both as
 * SiteAuditException.
 */
#pragma once
// Failures of posting site audits.
#include "qorsdk/api/exceptions/FeatureException.h"

namespace qorsdk {

class SiteAuditException : public FeatureException {
public:
    // Only declared here, because deriving from the enclosing class needs it complete.
    class SiteAuditNotAllAttachmentsUploaded;
    class SiteAuditNotFilledAudit;

protected:
    SiteAuditException();
};

class SiteAuditException::SiteAuditNotAllAttachmentsUploaded final : public SiteAuditException {
    QORSDK_FAILURE_SINGLETON(SiteAuditNotAllAttachmentsUploaded)
};

class SiteAuditException::SiteAuditNotFilledAudit final : public SiteAuditException {
    QORSDK_FAILURE_SINGLETON(SiteAuditNotFilledAudit)
};

}  // namespace qorsdk
