#pragma once
#include "qorsdk/api/provider/ProviderData.h"
#include "qorsdk/api/provider/ProviderRemote.h"

namespace qorsdk {

/// Turns a provider's details as the service sends them into the provider record. Holds no
/// state.
class ProviderRemoteMapper {
public:
    /// Copies every member; an absent text becomes the empty text. The review summary is
    /// always present: an absent summary, rating, date or count gives 0.0, "" or 0.
    provider::ProviderData map(const remote::ProviderRemote& remote) const;
};

}  // namespace qorsdk
