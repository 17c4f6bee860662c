# Site audit: the JSON records of the audit tree, statistic items and comment attachments.
list(APPEND QORSDK_SOURCES
  src/data/core/remote/models/siteaudit/SiteAuditIssueRemote.cpp
  src/data/core/remote/models/siteaudit/AuditInfoRootRemote.cpp
  src/data/core/remote/models/siteaudit/StatisticItemRemote.cpp
)
# Site audit: the upload body, the posting and check answers, the audit lists and the templates.
list(APPEND QORSDK_SOURCES
  src/data/core/remote/models/siteaudit/PostAuditParamsRemote.cpp
  src/data/core/remote/models/siteaudit/PostAuditRemote.cpp
  src/data/core/remote/models/siteaudit/CompletedAuditRemote.cpp
  src/data/core/remote/models/siteaudit/AuditCheckItemTemplatesRemote.cpp
)
