#pragma once
// The invoice status actions: approve, return, hold or reject one invoice, approve several at
// once, change one invoice's GL code, and list the reasons a user may give for a rejection.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "qorsdk/api/invoices/InvoiceAdditionalGlCode.h"
#include "qorsdk/api/invoices/InvoiceRejectionReason.h"
#include "qorsdk/core/Task.h"

namespace qorsdk {

/// Every operation fails with UserFeatureException::AuthorizedUserOnlyException when nobody is
/// signed in, before anything is sent, and raises every failure as an `SdkException`.
/// Arguments are sent as given: nothing is checked, trimmed or reordered; absent additional
/// codes are left out of the request and an empty list is sent as one. An action changes the
/// invoice on the service only: the invoice list loaded so far keeps the old status until it is
/// loaded again.
class QorInvoiceUpdate {
public:
    virtual ~QorInvoiceUpdate() = default;

    virtual Task<void> approveInvoice(std::int32_t invoiceId, std::string glCode,
                                      std::optional<std::vector<InvoiceAdditionalGlCode>> additionalGlCodes,
                                      std::string comment, std::string categoryName) = 0;
    /// Sent also for an empty id list; the ids keep their order and repeats.
    virtual Task<void> bulkApproveInvoices(std::vector<std::int32_t> invoiceIds, std::string glCode,
                                           std::string comment, std::string categoryName) = 0;
    /// The subscriber's reasons in the service's order, retired ones included.
    virtual Task<std::vector<InvoiceRejectionReason>> getInvoiceRejectionReasonList(std::int32_t subscriberId) = 0;
    virtual Task<void> onHoldInvoice(std::int32_t invoiceId, std::string glCode,
                                     std::optional<std::vector<InvoiceAdditionalGlCode>> additionalGlCodes,
                                     std::string comment, std::string categoryName) = 0;
    /// `additionalEmails` go out joined by "," (none as ""). `rejectionReasonId` is accepted and
    /// not sent: the service's rejection request has no place for a reason.
    virtual Task<void> rejectInvoice(std::int32_t invoiceId, bool isNotifyProvider,
                                     std::vector<std::string> additionalEmails, std::string glCode,
                                     std::optional<std::vector<InvoiceAdditionalGlCode>> additionalGlCodes,
                                     std::string comment, std::string categoryName,
                                     std::optional<std::int32_t> rejectionReasonId) = 0;
    virtual Task<void> returnInvoice(std::int32_t invoiceId, std::string glCode,
                                     std::optional<std::vector<InvoiceAdditionalGlCode>> additionalGlCodes,
                                     std::string comment, std::string categoryName) = 0;
    /// Sends an empty comment.
    virtual Task<void> updateGlCode(std::int32_t invoiceId, std::string categoryName, std::string glCode,
                                    std::optional<std::vector<InvoiceAdditionalGlCode>> additionalGlCodes) = 0;
};

}  // namespace qorsdk
