# The work-order list filters: the host's selectors and the JSON search body with its criteria.
list(APPEND QORSDK_SOURCES
  src/api/workorder/WorkOrderFilterSelectors.cpp
  src/api/workorder/WorkOrdersFilters.cpp
  src/data/core/remote/models/workorder/params/WorkOrdersRemoteParams.cpp
)
