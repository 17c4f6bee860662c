# Settings store, settings views, stored tokens and service addresses.
list(APPEND QORSDK_SOURCES
  src/platform/FileSettingsStore.cpp
)
