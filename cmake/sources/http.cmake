# HTTP values and the libcurl engine.
list(APPEND QORSDK_SOURCES
  src/http/HttpTypes.cpp
  src/platform/CurlEngine.cpp
)
