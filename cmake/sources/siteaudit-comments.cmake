# Site-audit repository: attachment uploads, comments, work-order templates, e-mail settings.
list(APPEND QORSDK_SOURCES
  src/data/repositories/siteaudit/SiteAuditAttachmentUploads.cpp
  src/data/repositories/siteaudit/SiteAuditRepositoryComments.cpp
)
