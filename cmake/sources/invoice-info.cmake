# Invoice look-ups and the search by number: the two remote sources, their repositories, the
# updating-info use case and the two interactors.
list(APPEND QORSDK_SOURCES
  src/data/core/remote/invoices/InvoicesInfoRemoteDataSourceImpl.cpp
  src/data/core/remote/invoices/InvoicesSearchRemoteDataSourceImpl.cpp
  src/data/repositories/invoices/InvoicesInfoRepositoryImpl.cpp
  src/data/repositories/invoices/InvoicesSearchRepositoryImpl.cpp
  src/domain/usecase/invoices/GetInvoiceUpdatingInfoUseCase.cpp
  src/domain/interactor/InvoicesInfoInteractor.cpp
  src/domain/interactor/InvoicesSearchInteractor.cpp
)
