#pragma once
// The body of a status change of one invoice: approval, rejection, return, hold and change of
// the GL code. The invoice's id travels in the address, never here.
#include <optional>
#include <string>
#include <vector>

#include "data/core/remote/models/invoices/InvoiceAdditionalGlCodeRemoteParams.h"
#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

/// No member has a default: "Category", "ApprovalCode" and "Comment" are required and always
/// written (also when empty); the three others are left out when null, and an empty list of
/// additional codes is written as [].
struct InvoiceUpdateRemoteParams {
    std::string categoryName{};  // "Category"
    std::string glCode{};        // "ApprovalCode"
    std::optional<std::vector<InvoiceAdditionalGlCodeRemoteParams>> additionalGlCodes{};  // "AdditionalApprovalCodes"
    std::string comment{};
    std::optional<bool> isNotifyProvider{};
    std::optional<std::string> additionalEmails{};  // the addresses joined by ","
    QORSDK_RECORD(InvoiceUpdateRemoteParams)
};

}  // namespace qorsdk::remote
