/*
 * Fills the gaps in subscriber and note-address answers so that the resulting records hold plain
 * values, and converts a subscriber list through the single-subscriber overload.
 */
#include "data/mapper/account/SubscriberRemoteMapper.h"

namespace qorsdk {

// The id has no fallback here. The answer is not consulted for isCurrent, so marking the current
// subscriber is left to the caller.
SubscriberData SubscriberRemoteMapper::map(const remote::SubscriberRemote& remote) const {
    return {.id = remote.id,
            .name = remote.name.value_or(""),
            .description = remote.description.value_or(""),
            .isCurrent = false};
}

std::vector<SubscriberData> SubscriberRemoteMapper::map(const std::vector<remote::SubscriberRemote>& remote) const {
    std::vector<SubscriberData> out;
    out.reserve(remote.size());
    for (const remote::SubscriberRemote& element : remote) out.push_back(map(element));
    return out;
}

// The address and the three flags are taken as they come, without a fallback.
NoteEmailData SubscriberRemoteMapper::mapNoteEmail(const remote::NoteAddressRemote::NoteEmail& remote) const {
    return {.id = remote.id.value_or(""),
            .email = remote.email,
            .name = remote.name.value_or(""),
            .isDeletable = remote.isDeletable,
            .isAc = remote.isAc,
            .isFm = remote.isFm};
}

}  // namespace qorsdk
