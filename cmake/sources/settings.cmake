# Settings store, settings views, stored tokens and service addresses.
list(APPEND QORSDK_SOURCES
  src/platform/FileSettingsStore.cpp
  src/data/core/settings/AuthSettingsImpl.cpp
  src/data/core/settings/ProfileSettingsImpl.cpp
  src/data/core/settings/UrlSettingsImpl.cpp
  src/data/core/local/token/AccessTokenType.cpp
  src/data/core/local/token/AccessTokenLocal.cpp
  src/data/core/local/token/DeviceLocalDataSourceImpl.cpp
)
