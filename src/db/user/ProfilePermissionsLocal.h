#pragma once
// The signed-in user's application permissions (table ProfilePermissionsLocal): one row of
// twenty flags, or none.
#include <tuple>

#include "db/RowRecord.h"

/// The twenty columns of ProfilePermissionsLocal in column order: X(column, flag) for each,
/// SEP() between two, where `flag` is the UserPermissionsData member the column stores. The
/// record names some flags differently and declares them in another order.
#define QORSDK_PROFILE_PERMISSIONS_COLUMNS(X, SEP) \
    X(isEnableCreateWorkOrder, isEnableCreateWorkOrderEnabled) SEP() \
    X(isEnableSiteAudit, isEnableSiteAuditEnabled) SEP() \
    X(isSiteAudit, isSiteAuditEnabled) SEP() \
    X(isCreateWorkOrder, isCreateWorkOrderEnabled) SEP() \
    X(isViewWorkOrder, isViewWorkOrderEnabled) SEP() \
    X(isEditWorkOrder, isEditWorkOrderEnabled) SEP() \
    X(isWorkOrderStatusChange, isWorkOrderStatusChangeEnabled) SEP() \
    X(isChangeableNte, isChangeableNteEnabled) SEP() \
    X(isMaskMoney, isMaskMoneyEnabled) SEP() \
    X(isBadgeReviewer, isBadgeReviewerEnabled) SEP() \
    X(isProposalProcess, isProposalProcessEnabled) SEP() \
    X(isProposalRead, isProposalReadEnabled) SEP() \
    X(isProposalEnabled, isProposalEnabled) SEP() \
    X(isInvoiceProcess, isInvoicesProcess) SEP() \
    X(isInvoicesReadAll, isInvoicesReadAll) SEP() \
    X(isInvoicesFullControl, isInvoicesFullControl) SEP() \
    X(isReportsReadEdit, isReportsReadEdit) SEP() \
    X(isReportsRead, isReportsRead) SEP() \
    X(isInvoiceRead, isInvoiceRead) SEP() \
    X(isInvoiceCreate, isInvoiceCreate)

namespace qorsdk {

struct ProfilePermissionsLocal {
#define QORSDK_PERMISSION_MEMBER(column, flag) bool column = false;
    QORSDK_PROFILE_PERMISSIONS_COLUMNS(QORSDK_PERMISSION_MEMBER, QORSDK_SQL_NOTHING)
#undef QORSDK_PERMISSION_MEMBER
    QORSDK_ROW_RECORD(ProfilePermissionsLocal)

    /// The column values in column order.
#define QORSDK_COLUMN_VALUE(column, ...) column
    auto columns() const { return std::tie(QORSDK_PROFILE_PERMISSIONS_COLUMNS(QORSDK_COLUMN_VALUE, QORSDK_SQL_COMMA)); }
#undef QORSDK_COLUMN_VALUE
};

}  // namespace qorsdk
