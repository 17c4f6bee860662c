# JSON reader, writer and record field tables, and the records and adapters built on them.
list(APPEND QORSDK_SOURCES
  src/json/Tree.cpp
  src/json/Writer.cpp
  src/json/Record.cpp
)
