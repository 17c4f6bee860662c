#pragma once
// The permission checks the host can ask for.
#include <string_view>

#include "qorsdk/core/ValueTraits.h"

namespace qorsdk {

enum class UserPermissionParams {
    WORK_ORDER_STATUS_CHANGE,
    WORK_ORDER_CREATE,
    WORK_ORDER_CHANGE,
    WORK_ORDER_VIEW,
    INVOICE_VIEW,
    NTE_CHANGE,
    MASK_MONEY,
    SITE_AUDIT,
    PROPOSAL_PROCESS,
    FEEDBACK_VIEW,
};

/// The entries in declaration order, with their names.
inline const auto& enumNames(UserPermissionParams) {
    static constexpr EnumName<UserPermissionParams> names[] = {
        {UserPermissionParams::WORK_ORDER_STATUS_CHANGE, "WORK_ORDER_STATUS_CHANGE"},
        {UserPermissionParams::WORK_ORDER_CREATE, "WORK_ORDER_CREATE"},
        {UserPermissionParams::WORK_ORDER_CHANGE, "WORK_ORDER_CHANGE"},
        {UserPermissionParams::WORK_ORDER_VIEW, "WORK_ORDER_VIEW"},
        {UserPermissionParams::INVOICE_VIEW, "INVOICE_VIEW"},
        {UserPermissionParams::NTE_CHANGE, "NTE_CHANGE"},
        {UserPermissionParams::MASK_MONEY, "MASK_MONEY"},
        {UserPermissionParams::SITE_AUDIT, "SITE_AUDIT"},
        {UserPermissionParams::PROPOSAL_PROCESS, "PROPOSAL_PROCESS"},
        {UserPermissionParams::FEEDBACK_VIEW, "FEEDBACK_VIEW"},
    };
    return names;
}

/// The name under which the host sees an entry (its class property); empty for a value
/// that is no entry.
std::string_view exportedName(UserPermissionParams value) noexcept;

}  // namespace qorsdk
