# Public and internal failure trees and the general failure mapping.
list(APPEND QORSDK_SOURCES
  src/exceptions/SdkException.cpp
  src/exceptions/AuthException.cpp
  src/exceptions/FeatureExceptions.cpp
  src/exceptions/TimeoutCause.cpp
  src/exceptions/FailureMapperImpl.cpp
  src/domain/exceptions/CoreException.cpp
)
