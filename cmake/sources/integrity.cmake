# Account integrity: the account generation on every request, the session rules of the
# settings store and the account's tables.
list(APPEND QORSDK_SOURCES
  src/data/core/remote/feature/AccountGenerationFeature.cpp
  src/data/core/settings/SessionSettingsStore.cpp
  src/data/core/local/account/AccountTables.cpp
)
