/*
 * Holds the signed-in user's permissions as plain flags, so one that was never filled in reads as
 * not granted.
 */
#pragma once
#include "qorsdk/json/Record.h"

namespace qorsdk {

/// The permissions of the signed-in user; all off by default.
struct UserPermissions {
    bool isEnableCreateWorkOrder = false;
    bool isEnableSiteAudit = false;
    bool isEditWorkOrder = false;
    bool isWorkOrderStatusChange = false;
    bool isChangeableNte = false;
    bool isMaskMoney = false;
    bool isProposalProcess = false;
    bool isProposalEnabled = false;
    bool isProposalRead = false;
    bool isReportsReadEdit = false;
    bool isReportsRead = false;
    bool isInvoiceRead = false;
    bool isInvoiceCreate = false;
    bool isInvoicesReadAll = false;
    bool isInvoicesProcess = false;
    // Implies none of the others: with only this set, isInvoiceRead and isInvoicesReadAll still
    // read false.
    bool isInvoicesFullControl = false;
    QORSDK_RECORD(UserPermissions)
};

}  // namespace qorsdk
