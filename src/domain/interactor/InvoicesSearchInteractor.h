#pragma once
#include <memory>

#include "domain/repository/InvoicesSearchRepository.h"
#include "domain/repository/UserRepository.h"
#include "domain/validator/Validator.h"
#include "exceptions/FailureMapper.h"
#include "qorsdk/api/QorInvoicesSearch.h"

namespace qorsdk {

/// The sign-in check, then the number rule of `emptyValueValidator`, then one repository call;
/// every failure leaves through the failure mapper. Keeps no state; must outlive the tasks it
/// returns.
class InvoicesSearchInteractor final : public QorInvoicesSearch {
public:
    InvoicesSearchInteractor(std::shared_ptr<InvoicesSearchRepository> invoicesSearchRepository,
                             std::shared_ptr<UserRepository> userRepository,
                             std::shared_ptr<const FailureMapper> failureMapper,
                             std::shared_ptr<const Validator> emptyValueValidator);

    Task<std::vector<Invoice>> searchByNumber(std::string number) override;

private:
    Task<std::vector<Invoice>> searchSteps(std::string number);

    std::shared_ptr<InvoicesSearchRepository> invoicesSearchRepository_;
    std::shared_ptr<UserRepository> userRepository_;
    std::shared_ptr<const FailureMapper> failureMapper_;
    std::shared_ptr<const Validator> emptyValueValidator_;
};

}  // namespace qorsdk
