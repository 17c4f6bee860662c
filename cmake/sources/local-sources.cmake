# Reference tables, subsidiaries, store locations, saved invoice filters and location
# notifications: row records, query classes and the local data sources over them.
list(APPEND QORSDK_SOURCES
  src/db/RowRecord.cpp
  src/data/core/local/adapters/common/CommonAdapters.cpp
  src/db/SubscriberLocal.cpp
  src/data/core/local/createworkorder/SubscribersLocalDataSourceImpl.cpp
  src/db/notifications/LocationNotificationLocal.cpp
  src/data/core/local/notifications/NotificationSettingsLocalDataSourceImpl.cpp
  src/db/storelocations/StoreLocationLocal.cpp
  src/data/core/local/storelocations/StoreLocationsLocalDataSourceImpl.cpp
  src/db/invoice/InvoiceFilterLocal.cpp
  src/data/core/local/invoices/InvoiceFiltersLocalDataSourceImpl.cpp
  src/db/workorder/ReferenceRows.cpp
  src/data/core/local/categories/CategoriesLocalDataSourceImpl.cpp
  src/data/core/local/providers/ProvidersLocalDataSourceImpl.cpp
  src/data/core/local/workorder/WorkOrderLocalDataSourceImpl.cpp
)
