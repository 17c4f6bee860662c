# Signing in and keeping the session: the sign-in, token, migration and tools interactors, the
# sign-in failure mappers, the session, SSO, device, token and tools repositories, the
# authentication and token-renewal exchanges and the device-id use case.
list(APPEND QORSDK_SOURCES
  src/domain/validator/SsoIdValidator.cpp
  src/domain/usecase/auth/GetDeviceIdUseCase.cpp
  src/domain/interactor/AuthInteractor.cpp
  src/domain/interactor/TokenInteractor.cpp
  src/domain/interactor/MigrationInteractor.cpp
  src/domain/interactor/ToolsInteractor.cpp
  src/exceptions/auth/SignInFailureMappers.cpp
  src/data/core/remote/auth/AuthRemoteDataSourceImpl.cpp
  src/data/core/remote/auth/RefreshTokenRemoteDataSourceImpl.cpp
  src/data/repositories/AuthRepositoryImpl.cpp
  src/data/repositories/SessionForwardingRepositories.cpp
  src/data/repositories/TokenRepositoryImpl.cpp
  src/data/repositories/ToolsRepositoryImpl.cpp
)
