list(APPEND QORSDK_SOURCES
  src/data/core/remote/errors/HttpFailures.cpp
  src/data/core/remote/errors/HttpHeaders.cpp
)
