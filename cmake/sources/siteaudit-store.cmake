# Site-audit store: the row records and query classes of the site-audit tables.
list(APPEND QORSDK_SOURCES
  src/db/siteaudit/AuditRowRecords.cpp
  src/db/siteaudit/AuditQueries.cpp
  src/db/siteaudit/TemplateQueries.cpp
  src/db/siteaudit/WorkOrderQueries.cpp
)
