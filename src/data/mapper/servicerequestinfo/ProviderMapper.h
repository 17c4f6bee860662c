#pragma once
#include "data/model/servicerequestinfo/ProviderData.h"
#include "qorsdk/api/workorder/servicerequestinfo/Provider.h"

namespace qorsdk::servicerequestinfo {

/// Turns a provider offered for a service request into its public form. Holds no state.
class ProviderMapper {
public:
    /// Copies every field unchanged; an absent review summary or review stays absent.
    Provider map(const ProviderData& data) const;

private:
    static Provider::Feedback mapFeedback(const ProviderData::Feedback& data);
};

}  // namespace qorsdk::servicerequestinfo
