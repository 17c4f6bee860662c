#include "data/mapper/workorder/WorkOrderMapper.h"

namespace qorsdk {

SdkWorkOrder::Status WorkOrderMapper::mapStatus(const WorkOrderData::Status& status, bool isInvoiced) const {
    return SdkWorkOrder::Status{.extended = status.extended,
                                .id = status.id,
                                .primary = isInvoiced ? std::string("INVOICED") : status.primary};
}

}  // namespace qorsdk
