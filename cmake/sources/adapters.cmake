# The host's callback-style facades, one per feature interface.
list(APPEND QORSDK_SOURCES
  src/adapters/QorToolsInteractor.cpp
  src/adapters/QorTokenInteractor.cpp
  src/adapters/QorAuthInteractor.cpp
  src/adapters/QorMigrationInteractor.cpp
  src/adapters/QorUnauthorizedUserInteractor.cpp
  src/adapters/QorAuthorizedUserInteractor.cpp
  src/adapters/QorUserAccessInteractor.cpp
)
