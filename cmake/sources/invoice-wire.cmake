# Invoices: the JSON records of the list request body, the reference records that list rows
# and details embed, and the line items.
list(APPEND QORSDK_SOURCES
  src/data/core/remote/models/invoices/InvoicesRemoteParams.cpp
  src/data/core/remote/models/invoices/InvoiceCommonRemotes.cpp
  src/data/core/remote/models/invoices/InvoiceLineItemRemotes.cpp
)
# Invoices: the answer records of the list page, the details, attachments, predetermined
# approval codes and rejection reasons.
list(APPEND QORSDK_SOURCES
  src/data/core/remote/models/invoices/InvoicesMainRemote.cpp
  src/data/core/remote/models/invoices/InvoiceDetailsRemote.cpp
  src/data/core/remote/models/invoices/InvoiceAnswerRemotes.cpp
)
