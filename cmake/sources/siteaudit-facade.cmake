# The site-audit facade with the host's file records, the site-audit feature component and the
# site-audit accessors of the root and entry objects.
list(APPEND QORSDK_SOURCES
  src/adapters/siteaudit/AuditAttachmentNsData.cpp
  src/adapters/siteaudit/SiteAuditHostAttachments.cpp
  src/adapters/siteaudit/QorSiteAuditInteractor.cpp
  src/adapters/siteaudit/QorSiteAuditInteractorAudits.cpp
  src/di/components/features/SiteAuditDataModule.cpp
  src/di/components/features/SiteAuditComponent.cpp
  src/sdk/SiteAuditAccessors.cpp
)
