#pragma once
// The answer of the permissions request ("/applicationaccess"): twenty switches of the user.
#include <optional>

#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

/// Every key is optional and null when absent. Several keys differ from their members:
/// "EnableWorkOrderCreation" fills `enableCreateWorkOrder`, the "Proposals..." keys fill the
/// `isProposal...` members, "ProposalsEnable" fills `isProposalEnabled`.
struct UserPermissionsRemote {
    std::optional<bool> enableCreateWorkOrder{};
    std::optional<bool> enableSiteAudit{};
    std::optional<bool> siteAudit{};
    std::optional<bool> createWorkOrder{};
    std::optional<bool> viewWorkOrder{};
    std::optional<bool> editWorkOrder{};
    std::optional<bool> workOrderStatusChange{};
    std::optional<bool> changeableNte{};
    std::optional<bool> maskMoney{};
    std::optional<bool> badgeReviewer{};
    std::optional<bool> isProposalProcess{};
    std::optional<bool> isProposalRead{};
    std::optional<bool> isProposalEnabled{};
    std::optional<bool> isReportsReadEdit{};
    std::optional<bool> isReportsRead{};
    std::optional<bool> isInvoiceRead{};
    std::optional<bool> isInvoiceCreate{};
    std::optional<bool> isInvoicesReadAll{};
    std::optional<bool> isInvoicesProcess{};
    std::optional<bool> isInvoicesFullControl{};
    QORSDK_RECORD(UserPermissionsRemote)
};

}  // namespace qorsdk::remote
