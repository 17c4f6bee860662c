# Questions about the signed-in user: the feature, permission and role checks, the dashboard
# and application-setting queries, and the signed-in user, signed-out user and user-access
# interactors.
list(APPEND QORSDK_SOURCES
  src/domain/usecase/account/UserRoleUseCase.cpp
  src/domain/usecase/account/UserPermissionsUseCase.cpp
  src/domain/usecase/account/UserFeaturesUseCase.cpp
  src/domain/usecase/account/GetAllDashboardSettingsUseCase.cpp
  src/domain/usecase/account/AppSettingsUseCase.cpp
  src/domain/usecase/account/AppSettingsWithValueUseCase.cpp
  src/domain/interactor/AuthorizedUserInteractor.cpp
  src/domain/interactor/UnauthorizedUserInteractor.cpp
  src/domain/interactor/UserAccessInteractor.cpp
)
