# Site-audit offline store: parameter records, local mappers, the local data source and the
# signed-in user's view of it.
list(APPEND QORSDK_SOURCES
  src/data/core/local/siteaudit/SiteAuditLocalParams.cpp
  src/data/core/local/mapper/siteaudit/SiteAuditLocalMappers.cpp
  src/data/core/local/siteaudit/SiteAuditLocalDataSourceImpl.cpp
  src/data/core/local/siteaudit/SiteAuditLocalCheckItems.cpp
  src/data/core/local/siteaudit/SiteAuditLocalComments.cpp
  src/data/core/local/siteaudit/SiteAuditLocalWorkOrders.cpp
  src/data/core/local/siteaudit/SiteAuditLocalStatistics.cpp
  src/data/core/local/siteaudit/SiteAuditLocalStreams.cpp
  src/data/core/local/siteaudit/SignedInSiteAuditLocalDataSource.cpp
)
