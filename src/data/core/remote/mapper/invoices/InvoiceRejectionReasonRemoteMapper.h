#pragma once
// Turns one rejection reason of the service into its data record.
#include "data/core/remote/models/invoices/InvoiceRejectionReasonRemote.h"
#include "data/model/invoices/InvoiceRejectionReasonData.h"

namespace qorsdk {

/// Stateless. A missing description becomes "" and a missing kind 0, the id of a custom reason.
struct InvoiceRejectionReasonRemoteMapper {
    InvoiceRejectionReasonData map(const remote::InvoiceRejectionReasonRemote& remote) const {
        return InvoiceRejectionReasonData{.id = remote.id,
                                          .subscriberId = remote.subscriberId,
                                          .description = remote.description.value_or(""),
                                          .retired = remote.retired,
                                          .reasonType = remote.reasonType.value_or(0)};
    }
};

}  // namespace qorsdk
