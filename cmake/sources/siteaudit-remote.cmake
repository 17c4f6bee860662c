# Site audit: the remote data source and the mappers of its answers.
list(APPEND QORSDK_SOURCES
  src/data/core/remote/mapper/siteaudit/AuditTreeRemoteMappers.cpp
  src/data/core/remote/mapper/siteaudit/CommentAttachmentRemoteMappers.cpp
  src/data/core/remote/mapper/siteaudit/filteredaudits/AuditListRemoteMappers.cpp
  src/data/core/remote/mapper/siteaudit/templates/AuditTemplateRemoteMappers.cpp
  src/data/core/remote/siteaudit/SiteAuditRemoteDataSourceImpl.cpp
  src/data/core/remote/siteaudit/SiteAuditRemoteAttachments.cpp
  src/data/core/remote/siteaudit/SiteAuditRemotePosting.cpp
)
