#pragma once
#include "data/core/remote/models/servicerequestinfo/QoriProviderRemote.h"
#include "data/model/servicerequestinfo/ProviderData.h"

namespace qorsdk {

/// Turns a provider offered for a service request from its JSON form into its data record.
/// Holds no state; never fails.
class ProviderDataMapper {
public:
    /// Every absent value takes its default ("" for texts, 0 for numbers, false for flags); an
    /// absent review summary or review stays absent. The processing e-mail address is not
    /// carried over.
    servicerequestinfo::ProviderData map(const remote::QoriProviderRemote& remote) const;

private:
    static servicerequestinfo::ProviderData::Feedback mapFeedback(const remote::QoriProviderRemote::Feedback& remote);
};

}  // namespace qorsdk
