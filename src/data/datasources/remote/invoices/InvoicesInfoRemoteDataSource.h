#pragma once
// The look-ups that go with work on an invoice, from the service: provider notification
// e-mails, attachments, common categories and the predetermined, additional and default GL
// codes.
#include <cstdint>
#include <string>
#include <vector>

#include "data/model/invoices/InvoiceAdditionalGlCodeData.h"
#include "data/model/invoices/InvoiceAttachmentData.h"
#include "qorsdk/core/LinkedMap.h"
#include "qorsdk/core/Task.h"

namespace qorsdk {

/// Every operation is one exchange with the service; a failure of it is raised as the HTTP
/// exception mapper maps it, and nothing partial is returned. Lists and maps keep the answer's
/// order; in a map a repeated key keeps its first place and takes the later value.
class InvoicesInfoRemoteDataSource {
public:
    virtual ~InvoicesInfoRemoteDataSource() = default;

    virtual Task<std::vector<InvoiceAdditionalGlCodeData>> getAdditionalGlCodes(std::int32_t invoiceId,
                                                                                std::string categoryName) = 0;
    virtual Task<std::vector<InvoiceAttachmentData>> getAttachments(std::int32_t invoiceId) = 0;
    /// Category id to name (the empty text for a category without one).
    virtual Task<LinkedMap<std::int32_t, std::string>> getCategories(std::vector<std::int32_t> invoiceIds) = 0;
    virtual Task<std::string> getDefaultGlCode(std::int32_t invoiceId, std::string categoryName) = 0;
    virtual Task<std::vector<std::string>> getEmails(std::int32_t invoiceId) = 0;
    /// GL code to its name.
    virtual Task<LinkedMap<std::string, std::string>> getPredeterminedGlCodes(std::int32_t tradeId) = 0;
};

}  // namespace qorsdk
