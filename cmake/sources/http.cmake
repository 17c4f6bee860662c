# HTTP values and the libcurl engine.
list(APPEND QORSDK_SOURCES
  src/http/HttpTypes.cpp
  src/platform/CurlEngine.cpp
)
list(APPEND QORSDK_SOURCES
  src/http/Attributes.cpp
  src/http/HttpRequest.cpp
  src/http/HttpClient.cpp
  src/http/TrafficLog.cpp
  src/http/RandomUuid.cpp
)
