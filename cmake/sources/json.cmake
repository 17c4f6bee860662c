# JSON reader, writer and record field tables, and the records and adapters built on them.
list(APPEND QORSDK_SOURCES
  src/json/Tree.cpp
  src/json/Writer.cpp
  src/json/Record.cpp
)

# Records and column adapters stored or read as JSON.
list(APPEND QORSDK_SOURCES
  src/data/core/remote/models/ErrorCodeRemote.cpp
  src/data/core/local/models/LocalJsonRecords.cpp
  src/data/core/local/adapters/ColumnAdapters.cpp
)
