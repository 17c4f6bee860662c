# JSON records of the work-order answers: work orders and list pages, attachments, statuses,
# priorities and work activities.
list(APPEND QORSDK_SOURCES
  src/data/core/remote/models/workorder/WorkOrderRemote.cpp
  src/data/core/remote/models/siteaudit/WorkOrderAttachmentRemote.cpp
  src/data/core/remote/models/reference/WorkOrderStatus.cpp
  src/data/core/remote/models/reference/PrioritiesRemote.cpp
  src/data/core/remote/models/reference/WorkOrderActivitiesRemote.cpp
)
