# Invoice status actions: the status-change bodies and parameter records, the update data
# source, repository and interactor, and their host facade.
list(APPEND QORSDK_SOURCES
  src/data/core/remote/models/invoices/InvoiceUpdateRemoteParams.cpp
  src/domain/model/invoices/InvoiceUpdateParams.cpp
  src/data/core/remote/invoices/InvoiceUpdateRemoteDataSourceImpl.cpp
  src/data/repositories/invoices/InvoiceUpdateRepositoryImpl.cpp
  src/domain/interactor/InvoiceUpdateInteractor.cpp
  src/adapters/QorInvoicesUpdateIntercator.cpp
)
