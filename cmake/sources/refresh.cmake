# Token renewal: the token-refresh plug-in of the HTTP client, its outcome family and the
# token exchange records.
list(APPEND QORSDK_SOURCES
  src/data/core/remote/feature/AuthRefreshTokenFeature.cpp
  src/data/core/remote/feature/RefreshTokenStatus.cpp
  src/data/core/remote/models/auth/AuthTokenRemote.cpp
  src/data/core/remote/models/auth/RefreshJwtTokenRemoteParams.cpp
)
