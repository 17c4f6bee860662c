#include "domain/usecase/invoices/GetInvoiceUpdatingInfoUseCase.h"

#include <vector>

#include "core/ChildScope.h"

namespace qorsdk {

GetInvoiceUpdatingInfoUseCase::GetInvoiceUpdatingInfoUseCase(
    std::shared_ptr<InvoicesInfoRepository> invoicesInfoRepository)
    : invoicesInfoRepository_(std::move(invoicesInfoRepository)) {}

Task<InvoiceUpdateInfo> GetInvoiceUpdatingInfoUseCase::execute(std::pair<std::int32_t, std::string> params) {
    // The closure holds plain values and a pointer into this frame, which waits for the scope.
    const std::int32_t invoiceId = params.first;
    const std::string* categoryName = &params.second;
    const auto makeBody = [this, invoiceId, categoryName](ChildScope& scope) {
        return fetchBoth(scope, invoiceId, *categoryName);
    };
    co_return co_await withChildScope(makeBody);
}

Task<InvoiceUpdateInfo> GetInvoiceUpdatingInfoUseCase::fetchBoth(ChildScope& scope, std::int32_t invoiceId,
                                                                 std::string categoryName) {
    // Both tasks are made before either is handed to the scope; the default code's starts first.
    Task<std::string> defaultGlCodeTask = invoicesInfoRepository_->getDefaultGlCode(invoiceId, categoryName);
    Task<std::vector<InvoiceAdditionalGlCode>> additionalGlCodesTask =
        invoicesInfoRepository_->getAdditionalGlCodes(invoiceId, categoryName);
    auto defaultGlCode = scope.async(std::move(defaultGlCodeTask));
    auto additionalGlCodes = scope.async(std::move(additionalGlCodesTask));
    InvoiceUpdateInfo info;
    info.defaultGlCode = co_await defaultGlCode.await();
    info.additionalGlCodes = co_await additionalGlCodes.await();
    co_return info;
}

}  // namespace qorsdk
