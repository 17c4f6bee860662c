#pragma once
// The look-ups that go with work on an invoice: its attachments, the categories a set of
// invoices has in common, the provider's notification e-mails, a trade's predetermined GL codes,
// and an invoice's default and additional GL codes for a category.
#include <cstdint>
#include <string>
#include <vector>

#include "qorsdk/api/invoices/InvoiceAttachment.h"
#include "qorsdk/api/invoices/InvoiceUpdateInfo.h"
#include "qorsdk/core/LinkedMap.h"
#include "qorsdk/core/Task.h"

namespace qorsdk {

/// Every operation fails with UserFeatureException::AuthorizedUserOnlyException when nobody is
/// signed in, before anything is sent, and raises every failure as an `SdkException`. Arguments
/// are passed on unchecked; lists and maps keep the service's order.
class QorInvoicesInfo {
public:
    virtual ~QorInvoicesInfo() = default;

    virtual Task<std::vector<InvoiceAttachment>> getAttachments(std::int32_t invoiceId) = 0;
    /// Category id to name; an empty list of invoices is sent as well.
    virtual Task<LinkedMap<std::int32_t, std::string>> getCategories(std::vector<std::int32_t> invoiceIds) = 0;
    virtual Task<std::vector<std::string>> getEmails(std::int32_t invoiceId) = 0;
    /// GL code to its name.
    virtual Task<LinkedMap<std::string, std::string>> getPredeterminedGlCodes(std::int32_t tradeId) = 0;
    /// The default GL code and the additional codes, both or neither.
    virtual Task<InvoiceUpdateInfo> getUpdateInfo(std::int32_t invoiceId, std::string categoryName) = 0;
};

}  // namespace qorsdk
