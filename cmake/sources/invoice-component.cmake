# The invoice feature component, the reading facades of the invoice feature, and the invoice
# accessors of the root and entry objects.
list(APPEND QORSDK_SOURCES
  src/di/components/features/InvoicesComponent.cpp
  src/adapters/QorInvoicesInteractors.cpp
  src/sdk/InvoiceAccessors.cpp
)
