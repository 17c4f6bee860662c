#pragma once
#include "data/model/workorder/ValidationStatusData.h"
#include "qorsdk/api/workorder/ValidationStatus.h"

namespace qorsdk {

/// Turns the asset-validation status of a work order into its public form. Holds no state.
class ValidationStatusMapper {
public:
    /// Copies every field, and each asset's status with its reason, in order.
    ValidationStatus map(const ValidationStatusData& data) const;
};

}  // namespace qorsdk
