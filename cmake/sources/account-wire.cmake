# Account JSON records: token, SSO, profile, permission, feature and subsidiary bodies, the
# dashboard and application settings bodies, the public permission and feature names and the
# mappers of the feature keys and feedback settings.
list(APPEND QORSDK_SOURCES
  src/data/core/remote/models/auth/RetrieveJwtAccessTokenRemoteParams.cpp
  src/data/core/remote/models/auth/JwtTokenRemoteParams.cpp
  src/data/core/remote/models/auth/RetrieveChildSubscriberJwtTokenRemoteParams.cpp
  src/data/core/remote/models/auth/SsoRemote.cpp
  src/data/core/remote/models/auth/SsoClientRegisterRemoteParams.cpp
  src/data/core/remote/models/user/UserProfileMainRemote.cpp
  src/data/core/remote/models/user/UserPermissionsRemote.cpp
  src/data/core/remote/models/user/FeaturesRemote.cpp
  src/data/core/remote/models/user/SubscriberRemote.cpp
  src/data/core/remote/models/user/SamlLogoutRemote.cpp
  src/data/core/remote/models/dashboards/DashboardRemote.cpp
  src/data/core/remote/models/dashboards/DashboardUserSettingsRemote.cpp
  src/data/core/remote/models/dashboards/FeedbackDashboardSettingsRemote.cpp
  src/data/core/remote/models/dashboards/InvoicesCommonDataRemote.cpp
  src/data/core/remote/models/dashboards/AppSettingsRemote.cpp
  src/data/core/remote/models/dashboards/AppConfirmSettingsRemote.cpp
  src/data/core/remote/models/dashboards/NoteSettingsRemote.cpp
  src/data/mapper/account/FeaturesRemoteMapper.cpp
  src/data/mapper/account/FeedbackDashboardSettingsRemoteMapper.cpp
  src/data/mapper/account/SubscriberRemoteMapper.cpp
  src/api/account/FeatureParams.cpp
  src/api/account/UserPermissionParams.cpp
)
