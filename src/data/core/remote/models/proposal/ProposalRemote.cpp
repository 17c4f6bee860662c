/*
 * Ties the members of a proposal to the JSON keys it is read from, through one table built on the
 * first call.
 */
#include "data/core/remote/models/proposal/ProposalRemote.h"

namespace qorsdk::remote {

const json::RecordInfo& ProposalRemote::jsonRecord() {
    using T = ProposalRemote;
    namespace j = json;
    // Absent nullable keys read as null, so a misspelt "CreatedDateDto" or "WorkOrder" would go
    // unnoticed.
    static const auto info = j::record<T>("com.velmora.qorsdk.data.core.remote.models.response.proposal.ProposalRemote",
                                          j::required(&T::id, "id", "ID"),
                                          j::nullable(&T::proposalNumber, "proposalNumber", "ProposalNumber"),
                                          j::nullable(&T::createdDate, "createdDate", "CreatedDateDto"),
                                          j::nullable(&T::status, "status", "Status"),
                                          j::nullable(&T::workOrderId, "workOrderId", "WorkOrder"));
    return info;
}

}  // namespace qorsdk::remote
