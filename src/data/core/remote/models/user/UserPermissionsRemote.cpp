/*
 * Maps the permission switches to their JSON keys in one table, built on the first call and shared
 * by later ones. A switch stays null when its key is absent, so a caller can tell "not sent" from
 * an explicit false.
 */
#include "data/core/remote/models/user/UserPermissionsRemote.h"

namespace qorsdk::remote {

namespace j = json;
// `#member` turns the member's name into text, so O(maskMoney, "MaskMoney") passes &T::maskMoney,
// "maskMoney" and "MaskMoney". It needs an alias `T` in scope where it is used.
#define O(member, key) j::nullableDefaultNull(&T::member, #member, key)

const j::RecordInfo& UserPermissionsRemote::jsonRecord() {
    using T = UserPermissionsRemote;
    static const auto info = j::record<T>("com.velmora.qorsdk.data.core.remote.models.response.user.UserPermissionsRemote",
        O(enableCreateWorkOrder, "EnableWorkOrderCreation"),
        O(enableSiteAudit, "EnableSiteAudit"),
        O(siteAudit, "SiteAudit"),
        O(createWorkOrder, "CreateWorkOrder"),
        O(viewWorkOrder, "ViewWorkOrder"),
        O(editWorkOrder, "EditWorkOrder"),
        O(workOrderStatusChange, "WorkOrderStatusChange"),
        O(changeableNte, "ChangeableNte"),
        O(maskMoney, "MaskMoney"),
        O(badgeReviewer, "BadgeReviewer"),
        O(isProposalProcess, "ProposalsProcess"),
        O(isProposalRead, "ProposalsRead"),
        O(isProposalEnabled, "ProposalsEnable"),
        O(isReportsReadEdit, "ReportsReadEdit"),
        O(isReportsRead, "ReportsRead"),
        O(isInvoiceRead, "InvoiceRead"),
        O(isInvoiceCreate, "InvoiceCreate"),
        O(isInvoicesReadAll, "InvoicesReadAll"),
        O(isInvoicesProcess, "InvoicesProcess"),
        O(isInvoicesFullControl, "InvoicesFullControl"));
    return info;
}

#undef O

}  // namespace qorsdk::remote
