# Service providers: the provider details and list records, the providers data source, the
# provider mappers and the repository of the on-device id-to-name map.
list(APPEND QORSDK_SOURCES
  src/data/core/remote/models/providers/ProviderRemote.cpp
  src/data/core/remote/models/providers/ShortProviderListRemote.cpp
  src/data/core/remote/providers/ProviderRemoteMapper.cpp
  src/data/core/remote/providers/ProvidersRemoteDataSourceImpl.cpp
  src/data/mapper/ProviderMapper.cpp
  src/data/repositories/providers/ProvidersRepositoryImpl.cpp
)
