# Site-audit repository: check lists, check items and ratings; server lookups; the template and
# completed-audit repositories.
list(APPEND QORSDK_SOURCES
  src/data/repositories/siteaudit/SiteAuditRepositoryCheckItems.cpp
  src/data/repositories/siteaudit/SiteAuditTemplatesRepositoryImpl.cpp
  src/data/repositories/siteaudit/SiteAuditCompletedAuditsRepositoryImpl.cpp
  src/data/mapper/siteaudit/ServiceRequestInfoMapper.cpp
  src/data/mapper/siteaudit/IssueFieldMapper.cpp
  src/data/mapper/siteaudit/AssetMapper.cpp
  src/data/mapper/siteaudit/SiteAuditTemplateMappers.cpp
)
