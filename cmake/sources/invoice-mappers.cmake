# Invoices: the data records between the wire records and the public models, the mappers from
# wire records to data records and from data records to the public row and details parts.
list(APPEND QORSDK_SOURCES
  src/data/model/invoices/InvoiceCommonData.cpp
  src/data/model/invoices/InvoiceData.cpp
)
list(APPEND QORSDK_SOURCES
  src/data/core/remote/mapper/invoices/InvoiceRemoteMappers.cpp
)
list(APPEND QORSDK_SOURCES
  src/data/mapper/invoices/response/InvoiceComponentMappers.cpp
  src/data/mapper/invoices/response/InvoicesMapper.cpp
)
