#pragma once
// What an open-audit upload sends and reports: the body with its status, its counts and the
// areas it was counted from.
#include <cstdint>
#include <vector>

#include "data/core/remote/models/siteaudit/PostAuditParamsRemote.h"
#include "data/model/siteaudit/AuditAreaData.h"
#include "qorsdk/json/Record.h"

namespace qorsdk {

/// The body of an open audit ready to send, with what the result reports of it.
struct OpenAuditParams {
    remote::PostAuditParamsRemote params{};  // "Status" set
    std::int32_t workOrdersCount = 0;         // the audit's work-order links
    std::int32_t commentsCount = 0;           // the issues in `params`
    /// The audit's areas with their check lists, as the store's area stream gave them.
    std::vector<AuditAreaData> areasAndCheckLists{};
    QORSDK_RECORD(OpenAuditParams)
};

}  // namespace qorsdk
