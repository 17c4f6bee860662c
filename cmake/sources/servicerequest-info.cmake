# Service-request information: the data records (information, questions, offered providers,
# assets), the mappers from the answer to them, the public records and the provider mapper.
list(APPEND QORSDK_SOURCES
  src/data/model/servicerequestinfo/ServiceRequestInfoData.cpp
  src/data/model/servicerequestinfo/AssetData.cpp
  src/data/core/remote/mapper/servicerequestinfo/IssueFieldDataMapper.cpp
  src/data/core/remote/mapper/servicerequestinfo/ProviderDataMapper.cpp
  src/data/core/remote/mapper/servicerequestinfo/AssetDataMapper.cpp
  src/data/core/remote/mapper/servicerequestinfo/ServiceRequestInfoDataMapper.cpp
  src/data/mapper/servicerequestinfo/ProviderMapper.cpp
  src/api/workorder/ServiceRequestInfoModels.cpp
)
