// The site-audit accessors of the root object and of the entry object: each call builds a new
// feature object through the root component's site-audit component, and the entry object wraps
// it in a new facade with two new attachment mappers.
#include "di/components/features/SiteAuditComponent.h"
#include "di/components/root/RootComponent.h"
#include "qorsdk/adapters/QorSiteAuditInteractor.h"
#include "qorsdk/sdk/IosQorSdk.h"
#include "qorsdk/sdk/QorSdk.h"

namespace qorsdk {

std::shared_ptr<QorSiteAudit> QorSdk::provideSiteAudit() {
    return rootComponent()->siteAuditProvider()->provideSiteAudit();
}

std::shared_ptr<QorSiteAuditInteractor> IosQorSdk::provideQorSiteAuditInteractor() {
    auto auditAttachmentNsDataMapper = std::make_shared<const AuditAttachmentNsDataMapper>();
    auto updateAuditAttachmentNsDataMapper =
        std::make_shared<const UpdateAuditAttachmentNsDataMapper>(auditAttachmentNsDataMapper);
    return std::make_shared<QorSiteAuditInteractor>(sdk_->provideSiteAudit(), std::move(auditAttachmentNsDataMapper),
                                                    std::move(updateAuditAttachmentNsDataMapper));
}

}  // namespace qorsdk
