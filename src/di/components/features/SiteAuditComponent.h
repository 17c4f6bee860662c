#pragma once
// Hands out the site-audit feature. The root component makes the component once; each call of
// provideSiteAudit builds a new SiteAuditInteractor over three new repositories with their own
// data sources and mappers ("siteAuditDataModule", see SiteAuditDataModule.h). What every
// feature object of one root object shares lives outside those objects: the offline audits in
// the database, the root container's user repository, failure mapper, HTTP client and URL
// provider, and the per-audit send locks that this component holds for its root.
#include <memory>

namespace qorsdk {

class QorSdkDatabase;
class QorSiteAudit;
class RootContainer;
class SiteAuditSendLocks;

class SiteAuditComponent {
public:
    SiteAuditComponent(std::shared_ptr<RootContainer> root, std::shared_ptr<QorSdkDatabase> database);
    ~SiteAuditComponent();

    /// A new SiteAuditInteractor over new repositories; builds nothing else that lasts.
    std::shared_ptr<QorSiteAudit> provideSiteAudit();

    const std::shared_ptr<RootContainer>& rootContainer() const noexcept { return root_; }
    const std::shared_ptr<QorSdkDatabase>& database() const noexcept { return database_; }
    /// Serialise the sends of one audit across every feature object of this root.
    const std::shared_ptr<SiteAuditSendLocks>& sendLocks() const noexcept { return sendLocks_; }

private:
    std::shared_ptr<RootContainer> root_;
    std::shared_ptr<QorSdkDatabase> database_;
    std::shared_ptr<SiteAuditSendLocks> sendLocks_;
};

}  // namespace qorsdk
