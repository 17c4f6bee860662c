#pragma once
#include "data/model/invoices/InvoiceAttachmentData.h"
#include "qorsdk/api/invoices/InvoiceAttachment.h"

namespace qorsdk {

/// One attachment as the public model: every text copied unchanged.
class InvoicesAttachmentMapper {
public:
    InvoiceAttachment map(const InvoiceAttachmentData& attachment) const {
        return {attachment.name, attachment.uri, attachment.date};
    }
};

}  // namespace qorsdk
