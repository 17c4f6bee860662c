# JSON records of raising a service request: the service-request information answer with its
# blocks, the offered providers, and the create-work-order body and answer.
list(APPEND QORSDK_SOURCES
  src/data/core/remote/models/servicerequestinfo/QoriProviderRemote.cpp
  src/data/core/remote/models/servicerequestinfo/QoriProvidersRemote.cpp
  src/data/core/remote/models/servicerequestinfo/ServiceRequestInfoRemote.cpp
  src/data/core/remote/models/createworkorder/CreateWorkOrderParamsRemote.cpp
  src/data/core/remote/models/createworkorder/CreateWorkOrderRemote.cpp
)
