# HTTP values, the libcurl engine, the client, its plug-ins and the client builders.
list(APPEND QORSDK_SOURCES
  src/http/HttpTypes.cpp
  src/http/Address.cpp
  src/http/Attributes.cpp
  src/http/HttpRequest.cpp
  src/http/HttpClient.cpp
  src/http/TrafficLog.cpp
  src/http/RandomUuid.cpp
  src/platform/curl/CurlEngine.cpp
  src/platform/curl/CurlDriver.cpp
  src/platform/curl/HandlePool.cpp
  src/platform/curl/AnswerReader.cpp
  src/data/core/remote/feature/AuthorizationHeaderFeature.cpp
  src/data/core/remote/feature/UpdateApplicationFeature.cpp
  src/di/CommonHttpClient.cpp
)
