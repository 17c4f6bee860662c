# Public invoice models: the enumerations with their host lookups, the details and line-item
# records, and the reference and validation records that rows and details hold.
list(APPEND QORSDK_SOURCES
  src/api/invoices/InvoiceEnums.cpp
  src/api/invoices/InvoiceDetailModels.cpp
  src/api/invoices/InvoiceReferenceModels.cpp
)
