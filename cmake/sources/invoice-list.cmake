# Invoices: the list request body, the list and details data source, the paging repository with
# the details assembly, and the list operations.
list(APPEND QORSDK_SOURCES
  src/data/core/remote/mapper/invoices/InvoiceParamsRemoteMapper.cpp
  src/data/core/remote/mapper/invoices/InvoiceDetailsRemoteMapper.cpp
  src/data/core/remote/invoices/InvoicesRemoteDataSourceImpl.cpp
  src/data/repositories/invoices/InvoicesRepositoryImpl.cpp
  src/domain/interactor/InvoicesInteractor.cpp
)
