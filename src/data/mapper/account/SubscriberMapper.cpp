/*
 * Copies subscriber and note-address records into the types the host sees, with a list converted
 * element by element through the single-record overload.
 */
#include "data/mapper/account/SubscriberMapper.h"

namespace qorsdk {

Subscriber SubscriberMapper::map(const SubscriberData& data) const {
    return {.id = data.id, .name = data.name, .description = data.description, .isCurrent = data.isCurrent};
}

NoteEmail SubscriberMapper::map(const NoteEmailData& data) const {
    return {.id = data.id,
            .email = data.email,
            .name = data.name,
            .isDeletable = data.isDeletable,
            .isAc = data.isAc,
            .isFm = data.isFm};
}

std::vector<NoteEmail> SubscriberMapper::map(const std::vector<NoteEmailData>& data) const {
    std::vector<NoteEmail> out;
    out.reserve(data.size());
    // The element type selects the NoteEmailData overload, so this is no recursion; an empty input
    // gives an empty list.
    for (const NoteEmailData& element : data) out.push_back(map(element));
    return out;
}

}  // namespace qorsdk
