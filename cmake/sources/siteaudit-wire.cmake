# Site audit: the JSON records of the audit tree, statistic items and comment attachments.
list(APPEND QORSDK_SOURCES
  src/data/core/remote/models/siteaudit/SiteAuditIssueRemote.cpp
  src/data/core/remote/models/siteaudit/AuditInfoRootRemote.cpp
  src/data/core/remote/models/siteaudit/StatisticItemRemote.cpp
)
