# Public invoice models: the accumulated invoice list kept by the cache provider and the
# currency of its totals.
list(APPEND QORSDK_SOURCES
  src/api/invoices/InvoiceModels.cpp
)
