#pragma once
#include <memory>

#include "domain/repository/InvoiceUpdateRepository.h"
#include "domain/repository/UserRepository.h"
#include "exceptions/FailureMapper.h"
#include "qorsdk/api/QorInvoiceUpdate.h"

namespace qorsdk {

/// Each operation checks the sign-in, builds its parameter record and makes one repository
/// call; every failure, the refusal included, is raised as the failure mapper maps it (a
/// cancellation passes unchanged). Keeps no state and touches no cache; must outlive the tasks
/// it returns.
class InvoiceUpdateInteractor final : public QorInvoiceUpdate {
public:
    InvoiceUpdateInteractor(std::shared_ptr<InvoiceUpdateRepository> invoiceUpdateRepository,
                            std::shared_ptr<const FailureMapper> failureMapper,
                            std::shared_ptr<UserRepository> userRepository);

    Task<void> approveInvoice(std::int32_t invoiceId, std::string glCode,
                              std::optional<std::vector<InvoiceAdditionalGlCode>> additionalGlCodes, std::string comment,
                              std::string categoryName) override;
    Task<void> bulkApproveInvoices(std::vector<std::int32_t> invoiceIds, std::string glCode, std::string comment,
                                   std::string categoryName) override;
    Task<std::vector<InvoiceRejectionReason>> getInvoiceRejectionReasonList(std::int32_t subscriberId) override;
    Task<void> onHoldInvoice(std::int32_t invoiceId, std::string glCode,
                             std::optional<std::vector<InvoiceAdditionalGlCode>> additionalGlCodes, std::string comment,
                             std::string categoryName) override;
    Task<void> rejectInvoice(std::int32_t invoiceId, bool isNotifyProvider, std::vector<std::string> additionalEmails,
                             std::string glCode, std::optional<std::vector<InvoiceAdditionalGlCode>> additionalGlCodes,
                             std::string comment, std::string categoryName,
                             std::optional<std::int32_t> rejectionReasonId) override;
    Task<void> returnInvoice(std::int32_t invoiceId, std::string glCode,
                             std::optional<std::vector<InvoiceAdditionalGlCode>> additionalGlCodes, std::string comment,
                             std::string categoryName) override;
    Task<void> updateGlCode(std::int32_t invoiceId, std::string categoryName, std::string glCode,
                            std::optional<std::vector<InvoiceAdditionalGlCode>> additionalGlCodes) override;

    const std::shared_ptr<InvoiceUpdateRepository>& invoiceUpdateRepository() const noexcept { return repository_; }

private:
    /// Runs `call` (made but not started) once a user is known to be signed in, and raises what
    /// it fails with, the refusal included, as the failure mapper maps it.
    template <class T>
    Task<T> signedIn(Task<T> call);

    std::shared_ptr<InvoiceUpdateRepository> repository_;
    std::shared_ptr<const FailureMapper> failureMapper_;
    std::shared_ptr<UserRepository> userRepository_;
};

}  // namespace qorsdk
