/*
 * Holds the user's permissions as independent switches that all start as false, so a
 * default-constructed record grants nothing. The matching field table is in FeaturesData.cpp and
 * lists the switches by name in the same order. A switch added here needs an entry there too.
 */
#pragma once
#include "qorsdk/json/Record.h"

namespace qorsdk {

/// The permission switches of the user, as the server grants them.
struct UserPermissionsData {
    bool isEnableCreateWorkOrderEnabled = false;
    bool isEnableSiteAuditEnabled = false;
    bool isSiteAuditEnabled = false;
    bool isCreateWorkOrderEnabled = false;
    bool isViewWorkOrderEnabled = false;
    bool isEditWorkOrderEnabled = false;
    bool isWorkOrderStatusChangeEnabled = false;
    bool isChangeableNteEnabled = false;
    bool isMaskMoneyEnabled = false;
    bool isBadgeReviewerEnabled = false;
    bool isProposalProcessEnabled = false;
    bool isProposalReadEnabled = false;
    bool isProposalEnabled = false;
    bool isReportsReadEdit = false;
    bool isReportsRead = false;
    bool isInvoiceRead = false;
    bool isInvoiceCreate = false;
    bool isInvoicesReadAll = false;
    bool isInvoicesProcess = false;
    bool isInvoicesFullControl = false;
    QORSDK_RECORD(UserPermissionsData)
};

}  // namespace qorsdk
