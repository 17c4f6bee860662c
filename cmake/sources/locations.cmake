# Locations: the JSON records of locations, location pages, the store lookup, district pages
# and location notes.
list(APPEND QORSDK_SOURCES
  src/data/core/remote/models/locations/NoteRemote.cpp
  src/data/core/remote/models/locations/NoteParamsRemote.cpp
  src/data/core/remote/models/locations/LocationRemote.cpp
  src/data/core/remote/models/locations/LocationMainRemote.cpp
  src/data/core/remote/models/locations/StoreMainRemote.cpp
  src/data/core/remote/models/locations/DistrictsPageRemote.cpp
)
# Locations: the remote data source and its mappers.
list(APPEND QORSDK_SOURCES
  src/tools/TextBlank.cpp
  src/data/mapper/locations/NotesRemoteMapper.cpp
  src/data/mapper/locations/DistrictsRemoteMapper.cpp
  src/data/mapper/locations/LocationsRemoteMapper.cpp
  src/data/core/remote/locations/LocationsRemoteDataSourceImpl.cpp
)
# Locations: the repository over the service and the store-location table, and its mappers.
list(APPEND QORSDK_SOURCES
  src/data/mapper/locations/LocationsMapper.cpp
  src/data/mapper/locations/NotesMapper.cpp
  src/data/repositories/locations/LocationsRepositoryImpl.cpp
)
# Locations: the interactor.
list(APPEND QORSDK_SOURCES
  src/domain/interactor/LocationsInteractor.cpp
)
# Locations: the host's facade and the feature component.
list(APPEND QORSDK_SOURCES
  src/adapters/QorLocationsInteractor.cpp
  src/di/components/features/LocationsComponent.cpp
)
