#pragma once
#include <vector>

#include "data/core/remote/models/user/SubscriberRemote.h"
#include "data/model/account/SubscriberData.h"

namespace qorsdk {

/// Turns the subsidiaries answer into subscriber records, in the answer's order: a missing
/// name or description becomes the empty text, and no subscriber is current.
class SubscriberRemoteMapper {
public:
    SubscriberData map(const remote::SubscriberRemote& remote) const;
    std::vector<SubscriberData> map(const std::vector<remote::SubscriberRemote>& remote) const;
};

}  // namespace qorsdk
