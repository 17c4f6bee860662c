#pragma once
// The audit's upload body made from the offline store, and the work-order creation body of a
// prepared work-order template.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "data/core/remote/models/createworkorder/CreateWorkOrderParamsRemote.h"
#include "data/core/remote/models/siteaudit/PostAuditParamsRemote.h"
#include "data/model/siteaudit/AuditCheckItemData.h"
#include "data/model/siteaudit/AuditCheckListData.h"
#include "data/model/siteaudit/workorder/WorkOrderTemplateData.h"
#include "data/repositories/siteaudit/OpenAuditParams.h"  // what the open-audit uploads prepare

namespace qorsdk {

/// A work order of an audit on the service: the local key of the check item it was raised
/// from, and the work order's id on the service.
using WorkOrderLink = std::pair<std::string, std::int32_t>;

/// The creation body of one prepared work order. Stateless.
class WorkOrderTemplateParamsMapper {
public:
    /// Every field of the template that the service takes, with the description text built
    /// from the issue, the problem code, both field lists, the description and the recall
    /// selection. The troubleshooting answers, when there are any, stand in for the additional
    /// fields in "AdditionalFields"; blank texts leave out the dispatch settings, the approval
    /// code and the number; a repeated approval-code title keeps its first place and takes the
    /// later value.
    remote::CreateWorkOrderParamsRemote map(const WorkOrderTemplateData& workOrderTemplate) const;

private:
    static std::string getDescription(const WorkOrderTemplateData::IssueRequestInfo& issueRequestInfo,
                                      const std::string& description, const std::string& problemCode,
                                      const std::string& recallWorkOrderSelection,
                                      const std::vector<WorkOrderTemplateData::AdditionalField>& additionalFields,
                                      const std::vector<WorkOrderTemplateData::AdditionalField>&
                                          interactiveTroubleshootingFields);
    /// Appends "name: value" per field, the fields joined by " / ".
    static void addAdditionalFields(std::string& builder,
                                    const std::vector<WorkOrderTemplateData::AdditionalField>& fields);
};

/// One check item of the upload body, with its issues, attachment references and quantity.
/// Stateless.
class AuditCheckItemRemoteParamsMapper {
public:
    /// `workOrderLinks` gives "WorkOrderIds": the ids linked to this item, in link order.
    /// With `isSitePlanningStatus` a not-applicable item is sent with the score -1 and an
    /// untouched one without a score; without it a not-applicable item has no score and every
    /// other item its stored score. "Unlisted" is always false.
    remote::PostAuditParamsRemote::Area::CheckList::CheckItem map(const AuditCheckItemData& item,
                                                                   const std::vector<WorkOrderLink>& workOrderLinks,
                                                                   bool isSitePlanningStatus) const;
};

/// One check list of the upload body with its check items, in the order given.
class AuditCheckListRemoteParamsMapper {
public:
    AuditCheckListRemoteParamsMapper() = default;
    explicit AuditCheckListRemoteParamsMapper(AuditCheckItemRemoteParamsMapper checkItemMapper)
        : checkItemMapper_(checkItemMapper) {}

    remote::PostAuditParamsRemote::Area::CheckList map(const AuditCheckListData& checkList,
                                                       const std::vector<AuditCheckItemData>& checkItems,
                                                       const std::vector<WorkOrderLink>& workOrderLinks,
                                                       bool isSitePlanningStatus) const;

private:
    AuditCheckItemRemoteParamsMapper checkItemMapper_;
};

/// The number of issues in a body, over all its areas, check lists and check items.
std::int32_t countAuditUploadIssues(const remote::PostAuditParamsRemote& body);

}  // namespace qorsdk
