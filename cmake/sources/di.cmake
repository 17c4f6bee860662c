# The composition root: the root container with one file per module, the root component and
# the feature components. A feature adds its module file and its component here.
list(APPEND QORSDK_SOURCES
  src/di/components/root/RootContainer.cpp
  src/di/components/root/RootCommonModule.cpp
  src/di/components/root/RootInvoicesCacheModule.cpp
  src/di/components/root/RootCacheModule.cpp
  src/di/components/root/RootRemoteModule.cpp
  src/di/components/root/RootSubscribersRemoteModule.cpp
  src/di/components/root/RootGlCodeRemoteModule.cpp
  src/di/components/root/RootCategoriesRemoteModule.cpp
  src/di/components/root/RootProvidersModule.cpp
  src/di/components/root/RootLocationsModule.cpp
  src/di/components/root/RootDataModule.cpp
  src/di/components/root/RootLogicModule.cpp
  src/di/components/root/RootComponent.cpp
  src/di/components/root/ToolsComponent.cpp
  src/di/components/root/MigrationComponent.cpp
  src/di/components/features/AuthComponent.cpp
  src/di/components/features/UserComponent.cpp
)
