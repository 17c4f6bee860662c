# Account data records, domain records, default use cases and public account models.
list(APPEND QORSDK_SOURCES
  src/data/model/account/UserData.cpp
  src/data/model/account/FeaturesData.cpp
  src/data/model/account/AppSettingsData.cpp
  src/data/model/account/FeedbackDashboardSettingsData.cpp
  src/data/mapper/account/UserSettingsMapper.cpp
  src/data/mapper/account/UserTokenLocalMapper.cpp
  src/domain/model/account/Account.cpp
  src/domain/model/account/Features.cpp
  src/domain/model/account/DashboardSettings.cpp
  src/domain/usecase/account/GetDefaultUseCases.cpp
  src/api/account/SessionModels.cpp
  src/api/account/UserModels.cpp
)
