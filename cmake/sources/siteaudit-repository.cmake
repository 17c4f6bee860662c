# Site-audit repository: rating tools and the local parameter mappers.
list(APPEND QORSDK_SOURCES
  src/data/repositories/siteaudit/SiteAuditToolsProviderImpl.cpp
  src/data/repositories/siteaudit/SiteAuditParamsMappers.cpp
)
# Site-audit public model mappers.
list(APPEND QORSDK_SOURCES
  src/domain/siteaudit/SiteAuditMimeType.cpp
  src/data/mapper/siteaudit/SiteAuditModelMappers.cpp
  src/data/repositories/siteaudit/SiteAuditOfflineOperations.cpp
)
# Site-audit repository: its collaborators, audit downloads and store-only operations.
list(APPEND QORSDK_SOURCES
  src/data/repositories/siteaudit/SiteAuditRepositoryImpl.cpp
)
