#pragma once
#include "data/core/remote/models/invoices/InvoiceAttachmentRemote.h"
#include "data/model/invoices/InvoiceAttachmentData.h"

namespace qorsdk {

/// One attachment of the service's answer as a data record: a missing date becomes "".
class InvoicesAttachmentRemoteMapper {
public:
    InvoiceAttachmentData map(const remote::InvoiceAttachmentRemote& remote) const {
        return {remote.name, remote.uri, remote.date.value_or("")};
    }
};

}  // namespace qorsdk
