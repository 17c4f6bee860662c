# Site-audit repository: rating tools and the local parameter mappers.
list(APPEND QORSDK_SOURCES
  src/data/repositories/siteaudit/SiteAuditToolsProviderImpl.cpp
  src/data/repositories/siteaudit/SiteAuditParamsMappers.cpp
)
