# Site-audit offline store: parameter records, local mappers and the local data source.
list(APPEND QORSDK_SOURCES
  src/data/core/local/siteaudit/SiteAuditLocalParams.cpp
  src/data/core/local/mapper/siteaudit/SiteAuditLocalMappers.cpp
  src/data/core/local/siteaudit/SiteAuditLocalDataSourceImpl.cpp
  src/data/core/local/siteaudit/SiteAuditLocalCheckItems.cpp
  src/data/core/local/siteaudit/SiteAuditLocalComments.cpp
  src/data/core/local/siteaudit/SiteAuditLocalWorkOrders.cpp
  src/data/core/local/siteaudit/SiteAuditLocalStatistics.cpp
  src/data/core/local/siteaudit/SiteAuditLocalStreams.cpp
)
