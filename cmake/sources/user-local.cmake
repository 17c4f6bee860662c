# The signed-in user's tables (profile, account, feature switches, permissions, settings of
# the dashboard setups), their mappers and the user local data source.
list(APPEND QORSDK_SOURCES
  src/db/RowRecord.cpp
  src/db/user/UserRowRecords.cpp
  src/db/user/UserTableQueries.cpp
  src/db/user/SettingsTableQueries.cpp
  src/data/core/local/mapper/LocalUserMappers.cpp
)
list(APPEND QORSDK_SOURCES
  src/data/core/local/user/UserLocalDataSourceImpl.cpp
  src/data/core/local/user/UserLocalDataSourceChild.cpp
)
