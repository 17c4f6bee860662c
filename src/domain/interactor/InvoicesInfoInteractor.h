#pragma once
#include <memory>

#include "domain/repository/InvoicesInfoRepository.h"
#include "domain/repository/UserRepository.h"
#include "domain/usecase/invoices/GetInvoiceUpdatingInfoUseCase.h"
#include "exceptions/FailureMapper.h"
#include "qorsdk/api/QorInvoicesInfo.h"

namespace qorsdk {

/// Each operation checks the sign-in, then makes one call of the repository (or of the updating
/// info use case) with its arguments unchanged; every failure leaves through the failure mapper.
/// Keeps no state; must outlive the tasks it returns.
class InvoicesInfoInteractor final : public QorInvoicesInfo {
public:
    InvoicesInfoInteractor(std::shared_ptr<InvoicesInfoRepository> invoicesInfoRepository,
                           std::shared_ptr<UserRepository> userRepository,
                           std::shared_ptr<const FailureMapper> failureMapper,
                           std::shared_ptr<GetInvoiceUpdatingInfoUseCase> getInvoiceUpdatingInfoUseCase);

    Task<std::vector<InvoiceAttachment>> getAttachments(std::int32_t invoiceId) override;
    Task<LinkedMap<std::int32_t, std::string>> getCategories(std::vector<std::int32_t> invoiceIds) override;
    Task<std::vector<std::string>> getEmails(std::int32_t invoiceId) override;
    Task<LinkedMap<std::string, std::string>> getPredeterminedGlCodes(std::int32_t tradeId) override;
    Task<InvoiceUpdateInfo> getUpdateInfo(std::int32_t invoiceId, std::string categoryName) override;

private:
    template <class T>
    Task<T> signedIn(Task<T> body) const;

    std::shared_ptr<InvoicesInfoRepository> invoicesInfoRepository_;
    std::shared_ptr<UserRepository> userRepository_;
    std::shared_ptr<const FailureMapper> failureMapper_;
    std::shared_ptr<GetInvoiceUpdatingInfoUseCase> getInvoiceUpdatingInfoUseCase_;
};

}  // namespace qorsdk
