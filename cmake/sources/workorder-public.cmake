# Public work-order, note and location models, and the case-insensitive text equality that
# their lookups share.
list(APPEND QORSDK_SOURCES
  src/tools/TextCase.cpp
  src/api/workorder/WorkOrderModels.cpp
  src/api/workorder/WorkOrderDetailModels.cpp
  src/api/workorder/WorkOrderReferenceModels.cpp
  src/api/workorder/NoteModels.cpp
  src/api/locations/LocationModels.cpp
)
