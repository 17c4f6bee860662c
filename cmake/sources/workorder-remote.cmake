# Work-order remote data source: the work-order remote mappers, the attachment upload form and
# the site-audit records the data source reads and writes.
list(APPEND QORSDK_SOURCES
  src/data/core/remote/mapper/workorder/ReferenceRemoteMappers.cpp
  src/data/core/remote/mapper/workorder/WorkOrderRemoteMappers.cpp
  src/data/core/remote/mapper/notes/WorkOrderNotesRemoteMapper.cpp
  src/data/core/remote/mapper/siteaudit/WorkOrderAttachmentRemoteMapper.cpp
  src/data/core/remote/workorder/AttachmentUploadForm.cpp
  src/data/core/remote/workorder/WorkOrderRemoteDataSourceImpl.cpp
  src/data/core/remote/workorder/WorkOrderRemoteDataSourceNotes.cpp
  src/data/core/remote/workorder/WorkOrderRemoteDataSourceCreation.cpp
  src/data/model/siteaudit/CommonAttachmentData.cpp
  src/data/model/siteaudit/workorder/WorkOrderAttachmentRecords.cpp
)
