#pragma once
// The invoice status actions over a real root container: the root's shared client, failure
// mappers, user repository and cache provider, with a session whose base addresses point at a
// loopback server that plays the service.
#include <exception>
#include <memory>

#include "HostFixture.h"
#include "HttpStack.h"
#include "LoopHelpers.h"
#include "RemoteTestHelpers.h"
#include "data/core/remote/invoices/InvoiceUpdateRemoteDataSourceImpl.h"
#include "data/repositories/invoices/InvoiceUpdateRepositoryImpl.h"
#include "di/components/root/RootContainer.h"
#include "domain/interactor/InvoiceUpdateInteractor.h"

namespace qorsdk::test {

struct InvoiceStatusRoot {
    /// Signed in unless told otherwise.
    explicit InvoiceStatusRoot(bool signedIn = true) {
        stack.useServerAsBase();
        if (signedIn) stack.signIn();
    }

    /// The address the invoice requests are made under.
    std::string invoicesBase() const { return stack.server.baseUrl() + "/invoices"; }

    HttpStack stack;
    RootValues host;
    RootContainer container{host.values(stack.store)};

    std::shared_ptr<InvoiceUpdateRemoteDataSourceImpl> dataSource = std::make_shared<InvoiceUpdateRemoteDataSourceImpl>(
        container.httpClient(), container.httpExceptionMapper(), container.invoicesUrlProviderDelegate());
    std::shared_ptr<InvoiceUpdateRepositoryImpl> repository = std::make_shared<InvoiceUpdateRepositoryImpl>(dataSource);
    std::shared_ptr<InvoiceUpdateInteractor> interactor =
        std::make_shared<InvoiceUpdateInteractor>(repository, container.failureMapper(), container.userRepository());
};

}  // namespace qorsdk::test
