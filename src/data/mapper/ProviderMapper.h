#pragma once
// Not the mapper of the providers offered for a service request, which has the same simple name.
#include "qorsdk/api/provider/ProviderData.h"
#include "qorsdk/api/workorder/WorkOrderProvider.h"

namespace qorsdk::mapper {

/// Turns a provider record into the public provider of a work order. Holds no state.
class ProviderMapper {
public:
    /// Copies every field, the review summary into a new `WorkOrderProvider::ReviewsInfo`.
    WorkOrderProvider map(const provider::ProviderData& data) const;
};

}  // namespace qorsdk::mapper
