#pragma once
// The host's facade of the invoice status actions: approve, return, hold or reject one invoice,
// approve several at once and change one invoice's GL code. The rejection reasons are offered
// by QorInvoiceUpdate itself, not here.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "qorsdk/adapters/QorFacade.h"
#include "qorsdk/api/QorInvoiceUpdate.h"

namespace qorsdk {

/// Every operation answers its callback once with the unit object, or with a failed QoResult
/// holding the very failure the feature raised (AuthorizedUserOnlyException while nobody is
/// signed in among them). Arguments are handed on unchanged to the feature parameter of the
/// same name; absent additional codes stay absent.
class QorInvoicesUpdateIntercator final : public QorFacade<QorInvoiceUpdate> {
public:
    using QorFacade::QorFacade;

    void approveInvoice(std::int32_t invoiceId, std::string glCode,
                        std::optional<std::vector<InvoiceAdditionalGlCode>> additionalGlCodes, std::string comment,
                        std::string categoryName, QoCallback<Unit> callback);
    void returnInvoice(std::int32_t invoiceId, std::string glCode,
                       std::optional<std::vector<InvoiceAdditionalGlCode>> additionalGlCodes, std::string comment,
                       std::string categoryName, QoCallback<Unit> callback);
    void onHoldInvoice(std::int32_t invoiceId, std::string glCode,
                       std::optional<std::vector<InvoiceAdditionalGlCode>> additionalGlCodes, std::string comment,
                       std::string categoryName, QoCallback<Unit> callback);
    /// A rejection without a reason: the same as `rejectInvoiceWithReason` with none.
    void rejectInvoice(std::int32_t invoiceId, bool isNotifyProvider, std::vector<std::string> additionalEmails,
                       std::string glCode, std::optional<std::vector<InvoiceAdditionalGlCode>> additionalGlCodes,
                       std::string comment, std::string categoryName, QoCallback<Unit> callback);
    /// `rejectionReasonId` is handed on as the feature's last argument; it is accepted and not
    /// sent to the service (see QorInvoiceUpdate::rejectInvoice).
    void rejectInvoiceWithReason(std::int32_t invoiceId, bool isNotifyProvider, std::vector<std::string> additionalEmails,
                                 std::string glCode,
                                 std::optional<std::vector<InvoiceAdditionalGlCode>> additionalGlCodes,
                                 std::optional<std::int32_t> rejectionReasonId, std::string comment,
                                 std::string categoryName, QoCallback<Unit> callback);
    /// An empty id list is handed on too.
    void bulkApproveInvoices(std::vector<std::int32_t> invoiceIds, std::string glCode, std::string comment,
                             std::string categoryName, QoCallback<Unit> callback);
    /// Takes the GL code before the category; the feature takes them the other way round.
    void updateGlCode(std::int32_t invoiceId, std::string glCode, std::string categoryName,
                      std::optional<std::vector<InvoiceAdditionalGlCode>> additionalGlCodes, QoCallback<Unit> callback);
};

}  // namespace qorsdk
