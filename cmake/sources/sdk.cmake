# The root object, the entry object and the default settings store beside the database file.
list(APPEND QORSDK_SOURCES
  src/platform/DefaultSettingsStore.cpp
  src/sdk/QorSdk.cpp
  src/sdk/IosQorSdk.cpp
)
