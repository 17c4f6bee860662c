#pragma once
// The upload body of an audit built from the offline store.
#include <memory>
#include <string>
#include <vector>

#include "data/core/remote/models/siteaudit/PostAuditParamsRemote.h"
#include "data/datasources/local/siteaudit/SiteAuditLocalDataSource.h"
#include "data/repositories/siteaudit/AuditUploadMappers.h"
#include "qorsdk/api/siteaudit/AuditData.h"
#include "qorsdk/core/Task.h"

namespace qorsdk {

/// The body of `audit` without "Status": its areas and check lists in store order, one store
/// read per check list, each check list with all its items (unlisted ones too); an area
/// without check lists is left out. "Emails" is the empty text unless the audit is sent by
/// e-mail. Store failures pass unchanged.
Task<remote::PostAuditParamsRemote> mapAuditUploadBody(std::shared_ptr<SiteAuditLocalDataSource> localDataSource,
                                                       AuditCheckListRemoteParamsMapper checkListMapper,
                                                       AuditData audit, std::vector<WorkOrderLink> workOrderLinks,
                                                       std::string finishDate, std::string language,
                                                       bool isSitePlanningStatus);

}  // namespace qorsdk
