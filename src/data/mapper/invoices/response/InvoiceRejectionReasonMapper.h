#pragma once
// Turns a rejection reason's data record into the public reason.
#include "data/model/invoices/InvoiceRejectionReasonData.h"
#include "qorsdk/api/invoices/InvoiceRejectionReason.h"

namespace qorsdk {

/// Stateless. The kind is looked up by its id (`OTHER` for an unknown one), and exactly an
/// `OTHER` reason requires a comment.
struct InvoiceRejectionReasonMapper {
    InvoiceRejectionReason map(const InvoiceRejectionReasonData& data) const {
        const auto type = InvoiceRejectionReasonType::findInvoiceRejectionReasonType(data.reasonType);
        return InvoiceRejectionReason{.id = data.id,
                                      .subscriberId = data.subscriberId,
                                      .description = data.description,
                                      .retired = data.retired,
                                      .reasonType = type,
                                      .isCommentRequired = type == InvoiceRejectionReasonType::OTHER};
    }
};

}  // namespace qorsdk
