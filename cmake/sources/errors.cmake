# Public and internal failure trees, failure mappings, HTTP failure types, the request frame of
# the remote data sources and the host providers.
list(APPEND QORSDK_SOURCES
  src/exceptions/SdkException.cpp
  src/exceptions/AuthException.cpp
  src/exceptions/FeatureExceptions.cpp
  src/exceptions/TimeoutCause.cpp
  src/exceptions/FailureMapperImpl.cpp
  src/domain/exceptions/CoreException.cpp
  src/data/core/remote/errors/HttpFailures.cpp
  src/data/core/remote/errors/ErrorBodyDecoder.cpp
  src/data/core/remote/errors/ErrorCodeMapper.cpp
  src/data/core/remote/errors/HttpExceptionMapper.cpp
  src/data/core/remote/RemoteCall.cpp
  src/providers/ExceptionsProviderImpl.cpp
  src/providers/DeviceProviderImpl.cpp
  src/platform/Locale.cpp
)
