# Site-audit repository: raising work orders, the upload body, posting and open audits.
list(APPEND QORSDK_SOURCES
  src/data/repositories/siteaudit/AuditUploadMappers.cpp
  src/data/repositories/siteaudit/AuditUploadBody.cpp
  src/data/repositories/siteaudit/OpenAuditParams.cpp
  src/data/repositories/siteaudit/SiteAuditRepositoryPosting.cpp
)
