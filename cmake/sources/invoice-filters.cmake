# Saved invoice filters: the filter store over the local filter source, the fresh-filter and
# refresh use cases, the filter operations and their host facade.
list(APPEND QORSDK_SOURCES
  src/domain/model/invoices/InvoiceFilterParams.cpp
  src/data/mapper/invoices/InvoicesFilterMapper.cpp
  src/data/repositories/invoices/InvoicesFilterRepositoryImpl.cpp
  src/domain/usecase/invoices/GetInvoiceDefaultFiltersUseCase.cpp
  src/domain/usecase/invoices/RefreshInvoicesFilterDataUseCase.cpp
  src/domain/interactor/InvoicesFiltersInteractor.cpp
  src/adapters/QorInvoiceFiltersInteractor.cpp
)
