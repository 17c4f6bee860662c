# Notification settings: the public models, the subscription bodies and answer, the e-mail and
# push sources, the mappers and the repository.
list(APPEND QORSDK_SOURCES
  src/api/notifications/NotificationModels.cpp
  src/data/core/remote/models/notifications/NotificationRemoteModels.cpp
  src/data/core/remote/notifications/NotificationDataSourcesImpl.cpp
  src/data/mapper/notifications/NotificationMappers.cpp
  src/data/repositories/notifications/NotificationSettingsRepositoryImpl.cpp
)
# Notifications: the interactors, the host's two facades and the feature component.
list(APPEND QORSDK_SOURCES
  src/domain/interactor/notifications/LocationNotificationsInteractor.cpp
  src/adapters/QorNotificationsInteractors.cpp
  src/di/components/features/NotificationsComponent.cpp
)
