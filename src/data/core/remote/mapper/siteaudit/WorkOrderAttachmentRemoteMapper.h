#pragma once
#include <vector>

#include "data/core/remote/models/siteaudit/WorkOrderAttachmentInfoRemote.h"
#include "data/core/remote/models/siteaudit/WorkOrderAttachmentRemote.h"
#include "data/model/siteaudit/workorder/WorkOrderAttachmentData.h"
#include "data/model/siteaudit/workorder/WorkOrderAttachmentInfoData.h"

namespace qorsdk {

/// Turns the answers of the attachment upload and of a work order's attachment listing into
/// data records, in the answer's order. Holds no state.
class WorkOrderAttachmentRemoteMapper {
public:
    /// One record per stored file; missing texts become "", the resized link is always "".
    std::vector<WorkOrderAttachmentData> map(const remote::WorkOrderAttachmentRemote& remote) const;
    /// One record per listed attachment; a missing description becomes "", the resized link is
    /// always "".
    std::vector<WorkOrderAttachmentInfoData> map(const remote::WorkOrderAttachmentInfoRemote& remote) const;
};

}  // namespace qorsdk
