# Site-audit data records, public site-audit models and the host's lookups of their enumerations.
list(APPEND QORSDK_SOURCES
  src/data/model/siteaudit/SiteAuditOfflineRecords.cpp
  src/data/model/siteaudit/SiteAuditServerRecords.cpp
  src/data/model/siteaudit/workorder/WorkOrderTemplateRecords.cpp
  src/api/siteaudit/SiteAuditModels.cpp
  src/api/siteaudit/SiteAuditAttachments.cpp
  src/api/siteaudit/SiteAuditTemplateModels.cpp
  src/api/siteaudit/SiteAuditEnumLookups.cpp
)
