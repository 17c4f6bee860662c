# Data records of the reference lists shared by several features (assets, approval codes,
# locations, notifications, proposals, providers) and of the saved invoice filters.
list(APPEND QORSDK_SOURCES
  src/data/model/SharedReferenceRecords.cpp
  src/data/model/invoices/InvoiceFilterData.cpp
)
