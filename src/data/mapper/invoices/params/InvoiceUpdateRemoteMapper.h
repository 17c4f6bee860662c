#pragma once
// Builds the body of one invoice's status change from the action's parameters.
#include <cstddef>
#include <string>
#include <vector>

#include "data/core/remote/models/invoices/InvoiceUpdateRemoteParams.h"
#include "domain/model/invoices/InvoiceUpdateParams.h"

namespace qorsdk {

/// Stateless. Texts, the flag and the codes are copied as given (absent stays absent, [] stays
/// []); the addresses are joined with "," and nothing else, [] giving "". The invoice id and the
/// rejection reason are not read.
struct InvoiceUpdateRemoteMapper {
    remote::InvoiceUpdateRemoteParams map(const InvoiceUpdateParams& params) const {
        remote::InvoiceUpdateRemoteParams body{.categoryName = params.categoryName,
                                               .glCode = params.glCode,
                                               .comment = params.comment,
                                               .isNotifyProvider = params.isNotifyProvider};
        if (params.additionalGlCodes) {
            auto& codes = body.additionalGlCodes.emplace();
            codes.reserve(params.additionalGlCodes->size());
            for (const InvoiceAdditionalGlCode& code : *params.additionalGlCodes)
                codes.push_back({.id = code.id, .name = code.name, .value = code.value});
        }
        if (params.additionalEmails) {
            const std::vector<std::string>& addresses = *params.additionalEmails;
            std::string& joined = body.additionalEmails.emplace();
            for (std::size_t i = 0; i < addresses.size(); ++i) {
                if (i > 0) joined += ',';
                joined += addresses[i];
            }
        }
        return body;
    }
};

}  // namespace qorsdk
