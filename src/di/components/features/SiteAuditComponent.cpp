/*
 * Keeps one set of send locks and lends it, with the database, to a short-lived module that builds
 * the feature.
 */
#include "di/components/features/SiteAuditComponent.h"

#include "data/repositories/siteaudit/SiteAuditSendLocks.h"
#include "db/QorSdkDatabase.h"
#include "di/components/features/SiteAuditDataModule.h"
#include "di/components/root/RootContainer.h"
#include "qorsdk/api/QorSiteAudit.h"

namespace qorsdk {

// The locks are made here and not in provideSiteAudit: with a set per call, two feature objects
// could send the same audit at once.
SiteAuditComponent::SiteAuditComponent(std::shared_ptr<RootContainer> root, std::shared_ptr<QorSdkDatabase> database)
    : root_(std::move(root)), database_(std::move(database)), sendLocks_(std::make_shared<SiteAuditSendLocks>()) {}

SiteAuditComponent::~SiteAuditComponent() = default;

std::shared_ptr<QorSiteAudit> SiteAuditComponent::provideSiteAudit() {
    SiteAuditDataModule module(*root_, database_, sendLocks_);
    return module.siteAudit();
}

}  // namespace qorsdk
