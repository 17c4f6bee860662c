#pragma once
#include "data/model/createworkorder/ApprovalCodesData.h"
#include "qorsdk/api/workorder/ApprovalCodes.h"

namespace qorsdk {

/// Approval-code records into the public model, field for field and in order; the value
/// format becomes the code's type: `LIST` for 1, `TEXT` for every other value.
class ApprovalCodesMapper {
public:
    ApprovalCodes map(const ApprovalCodesData& data) const;
    static ApprovalCodeType typeOf(std::int32_t valueFormat) noexcept;
};

}  // namespace qorsdk
