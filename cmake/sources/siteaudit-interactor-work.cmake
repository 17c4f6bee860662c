# Site-audit interactor: comments, attachments, work-order templates, lookups and posting.
list(APPEND QORSDK_SOURCES
  src/domain/interactor/SiteAuditInteractorComments.cpp
  src/domain/interactor/SiteAuditInteractorPosting.cpp
)
