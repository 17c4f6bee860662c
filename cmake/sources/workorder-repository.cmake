# The work-order repository: reference lists with their local cache, notes, statuses, assets,
# activities, the details assembly and the filtered list, with the mappers it uses.
list(APPEND QORSDK_SOURCES
  src/data/mapper/workorder/WorkOrderRecordMappers.cpp
  src/data/mapper/workorder/WorkOrdersParamsMapper.cpp
  src/data/repositories/workorder/WorkOrderRepositoryImpl.cpp
  src/data/repositories/workorder/WorkOrderRepositoryDetails.cpp
  src/data/repositories/workorder/WorkOrderRepositoryList.cpp
)
