#pragma once
// The invoice look-ups as public models: provider notification e-mails, attachments, common
// categories and the predetermined, additional and default GL codes.
#include <cstdint>
#include <string>
#include <vector>

#include "qorsdk/api/invoices/InvoiceAdditionalGlCode.h"
#include "qorsdk/api/invoices/InvoiceAttachment.h"
#include "qorsdk/core/LinkedMap.h"
#include "qorsdk/core/Task.h"

namespace qorsdk {

/// Every call reaches the service; nothing is cached. Failures of the data source pass
/// unchanged; lists and maps keep the service's order.
class InvoicesInfoRepository {
public:
    virtual ~InvoicesInfoRepository() = default;

    virtual Task<std::vector<InvoiceAdditionalGlCode>> getAdditionalGlCodes(std::int32_t invoiceId,
                                                                            std::string categoryName) = 0;
    virtual Task<std::vector<InvoiceAttachment>> getAttachments(std::int32_t invoiceId) = 0;
    /// Category id to name.
    virtual Task<LinkedMap<std::int32_t, std::string>> getCategories(std::vector<std::int32_t> invoiceIds) = 0;
    virtual Task<std::string> getDefaultGlCode(std::int32_t invoiceId, std::string categoryName) = 0;
    virtual Task<std::vector<std::string>> getEmails(std::int32_t invoiceId) = 0;
    /// GL code to its name.
    virtual Task<LinkedMap<std::string, std::string>> getPredeterminedGlCodes(std::int32_t tradeId) = 0;
};

}  // namespace qorsdk
