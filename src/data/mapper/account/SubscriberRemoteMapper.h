#pragma once
#include <vector>

#include "data/core/remote/models/createworkorder/NoteAddressRemote.h"
#include "data/core/remote/models/user/SubscriberRemote.h"
#include "data/model/account/NoteEmailData.h"
#include "data/model/account/SubscriberData.h"

namespace qorsdk {

/// Turns the subsidiaries answer into subscriber records, in the answer's order: a missing
/// name or description becomes the empty text, and no subscriber is current. Turns one offered
/// note address into its record: a missing id or name becomes the empty text.
class SubscriberRemoteMapper {
public:
    SubscriberData map(const remote::SubscriberRemote& remote) const;
    std::vector<SubscriberData> map(const std::vector<remote::SubscriberRemote>& remote) const;
    NoteEmailData mapNoteEmail(const remote::NoteAddressRemote::NoteEmail& remote) const;
};

}  // namespace qorsdk
