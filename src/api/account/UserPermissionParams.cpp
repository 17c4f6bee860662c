/*
 * Turns a permission value into its camel-case exported name by searching a fixed table from the
 * top.
 */
#include "qorsdk/api/account/UserPermissionParams.h"

#include <utility>

namespace qorsdk {

std::string_view exportedName(UserPermissionParams value) noexcept {
    // The views point at string literals, so a returned name stays valid after the call.
    static constexpr std::pair<UserPermissionParams, std::string_view> names[] = {
        {UserPermissionParams::WORK_ORDER_STATUS_CHANGE, "workOrderStatusChange"},
        {UserPermissionParams::WORK_ORDER_CREATE, "workOrderCreate"},
        {UserPermissionParams::WORK_ORDER_CHANGE, "workOrderChange"},
        {UserPermissionParams::WORK_ORDER_VIEW, "workOrderView"},
        {UserPermissionParams::INVOICE_VIEW, "invoiceView"},
        {UserPermissionParams::NTE_CHANGE, "nteChange"},
        {UserPermissionParams::MASK_MONEY, "maskMoney"},
        {UserPermissionParams::SITE_AUDIT, "siteAudit"},
        {UserPermissionParams::PROPOSAL_PROCESS, "proposalProcess"},
        {UserPermissionParams::FEEDBACK_VIEW, "feedbackView"},
    };
    for (const auto& [entry, exported] : names)
        if (entry == value) return exported;
    // A value without a row yields an empty view, not an error; a new enumerator needs its row
    // here, as the compiler won't report a missing one.
    return {};
}

}  // namespace qorsdk
