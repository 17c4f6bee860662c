# Site-audit repository: check lists, check items and ratings; server lookups.
list(APPEND QORSDK_SOURCES
  src/data/repositories/siteaudit/SiteAuditRepositoryCheckItems.cpp
)
