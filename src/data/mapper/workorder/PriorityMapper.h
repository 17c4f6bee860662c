#pragma once
#include "data/model/workorder/PriorityData.h"
#include "qorsdk/api/workorder/SdkPriority.h"

namespace qorsdk {

/// Turns a priority into its public form. Holds no state.
class PriorityMapper {
public:
    /// Copies every field.
    SdkPriority map(const PriorityData& data) const;
};

}  // namespace qorsdk
