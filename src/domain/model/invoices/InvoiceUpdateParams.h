#pragma once
// What a status action on one invoice hands down to the update data source.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "qorsdk/api/invoices/InvoiceAdditionalGlCode.h"
#include "qorsdk/json/Record.h"

namespace qorsdk {

/// Approval, return, hold and the GL-code change leave the last three fields absent; a
/// rejection always gives the flag and the address list (possibly empty) and may give a reason.
/// The reason is not sent to the service: no request of the status actions has a place for it.
struct InvoiceUpdateParams {
    std::int32_t invoiceId = 0;  // goes into the address
    std::string categoryName{};
    std::string glCode{};
    std::optional<std::vector<InvoiceAdditionalGlCode>> additionalGlCodes{};
    std::string comment{};  // "" for the GL-code change
    std::optional<bool> isNotifyProvider{};
    std::optional<std::vector<std::string>> additionalEmails{};
    std::optional<std::int32_t> rejectionReasonId{};
    QORSDK_RECORD(InvoiceUpdateParams)
};

}  // namespace qorsdk
