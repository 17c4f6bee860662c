#pragma once
// The host's facade of the look-ups around an invoice: the provider's e-mail addresses, the
// attachments, the common categories, a trade's predetermined GL codes and the update GL codes.
#include <cstdint>
#include <string>
#include <vector>

#include "qorsdk/adapters/QorFacade.h"
#include "qorsdk/api/QorInvoicesInfo.h"

namespace qorsdk {

/// The look-ups around an invoice; every callback answers once, later and on the main loop,
/// with the feature's value or with a failed QoResult holding the very failure it raised.
/// Empty lists and maps are successful empty values.
class QorInvoicesInfoIntercator final : public QorFacade<QorInvoicesInfo> {
public:
    using QorFacade::QorFacade;

    void getEmails(std::int32_t invoiceId, QoCallback<std::vector<std::string>> callback);
    void getAttachments(std::int32_t invoiceId, QoCallback<std::vector<InvoiceAttachment>> callback);
    /// GL code to its name.
    void getPredeterminedGlCodes(std::int32_t tradeId, QoCallback<LinkedMap<std::string, std::string>> callback);
    /// Category id to name; the ids reach the feature in the caller's order, an empty list too.
    void getCategories(std::vector<std::int32_t> invoiceIds, QoCallback<LinkedMap<std::int32_t, std::string>> callback);
    void getUpdateInfo(std::int32_t invoiceId, std::string categoryName, QoCallback<InvoiceUpdateInfo> callback);
};

}  // namespace qorsdk
