# Settings store, settings views, stored tokens and service addresses.
list(APPEND QORSDK_SOURCES
  src/platform/FileSettingsStore.cpp
  src/data/core/settings/AuthSettingsImpl.cpp
  src/data/core/settings/ProfileSettingsImpl.cpp
  src/data/core/settings/UrlSettingsImpl.cpp
  src/data/core/local/token/AccessTokenType.cpp
  src/data/core/local/token/AccessTokenLocal.cpp
  src/data/core/local/token/RenewedTokenSet.cpp
  src/data/core/local/token/DeviceLocalDataSourceImpl.cpp
  src/data/core/providers/UrlPaths.cpp
  src/data/core/providers/InvoicesUrlProviderDelegateImpl.cpp
  src/data/core/providers/SubscribersUrlProviderDelegateImpl.cpp
  src/data/core/providers/CategoriesUrlProviderDelegateImpl.cpp
  src/data/core/providers/LocationUrlProviderDelegateImpl.cpp
  src/data/core/providers/SiteAuditProviderDelegateImpl.cpp
  src/data/core/providers/ProvidersUrlProviderDelegateImpl.cpp
  src/data/core/providers/WorkOrderProviderDelegateImpl.cpp
  src/data/core/providers/NotificationSettingsDelegateImpl.cpp
  src/data/core/providers/ProposalProviderDelegateImpl.cpp
  src/data/core/providers/AssetProviderDelegateImpl.cpp
  src/data/core/providers/UrlProviderImpl.cpp
)
