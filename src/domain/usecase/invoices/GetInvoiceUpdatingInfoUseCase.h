#pragma once
// The GL codes of one invoice for one category: the default code and the additional codes,
// fetched together.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "domain/repository/InvoicesInfoRepository.h"
#include "domain/usecase/UseCase.h"
#include "qorsdk/api/invoices/InvoiceUpdateInfo.h"

namespace qorsdk {

class ChildScope;

/// Parameters: the invoice id and the category name, passed on unchecked. Both requests run
/// concurrently in one child scope, the default code's started first; the first failure cancels
/// the other request and is raised unchanged, so no partial result is ever returned.
class GetInvoiceUpdatingInfoUseCase final
    : public UseCase<std::pair<std::int32_t, std::string>, InvoiceUpdateInfo> {
public:
    explicit GetInvoiceUpdatingInfoUseCase(std::shared_ptr<InvoicesInfoRepository> invoicesInfoRepository);

    Task<InvoiceUpdateInfo> execute(std::pair<std::int32_t, std::string> params) override;

private:
    Task<InvoiceUpdateInfo> fetchBoth(ChildScope& scope, std::int32_t invoiceId, std::string categoryName);

    std::shared_ptr<InvoicesInfoRepository> invoicesInfoRepository_;
};

}  // namespace qorsdk
