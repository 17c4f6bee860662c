/*
 * Flattens a note from its wire form, where nearly every value is optional, into a record that can
 * be read without presence tests. Plain values are copied one after another with a default, the
 * visibility text goes through the lookup of `SdkNoteVisibility`, and attachments are added last
 * in the order received.
 */
#include "data/core/remote/mapper/notes/WorkOrderNotesRemoteMapper.h"

namespace qorsdk {

notes::NoteData WorkOrderNotesRemoteMapper::map(const remote::notes::NoteRemote& remote) const {
    notes::NoteData data;
    // The only value of the note itself that is taken without a default.
    data.id = remote.id;
    data.number = remote.number.value_or(0);
    data.workOrderNumber = remote.workOrderNumber.value_or("");
    data.isPinned = remote.isPinned.value_or(false);
    data.content = remote.content.value_or("");
    data.createdDate = remote.createdDate.value_or("");
    data.actionRequired = remote.actionRequired.value_or(false);
    data.mailedTo = remote.mailedTo.value_or("");
    data.createdBy = remote.createdBy.value_or("");
    data.visibility = remote.visibility.value_or(0);
    // Both branches go through `from`, so the choice for missing text stays with the lookup. The
    // view borrows the text inside `remote`, which outlives this call.
    data.visibilityFormat = remote.visibilityFormat ? SdkNoteVisibility::from(std::string_view(*remote.visibilityFormat))
                                                    : SdkNoteVisibility::from(std::nullopt);
    data.userId = remote.userId.value_or(0);
    data.subscriberId = remote.subscriberId.value_or(0);
    data.providerId = remote.providerId.value_or(0);
    // An absent list and an empty one both leave `attachments` empty.
    if (remote.attachments) {
        data.attachments.reserve(remote.attachments->size());
        for (const auto& a : *remote.attachments) {
            // An attachment without an id is kept with id 0, not skipped.
            data.attachments.push_back({
                .id = a.id.value_or(0),
                .description = a.description.value_or(""),
                .name = a.name.value_or(""),
                .uri = a.uri.value_or(""),
                .visibility = a.visibility.value_or(""),
                .dateTime = a.dateTime.value_or(""),
            });
        }
    }
    return data;
}

}  // namespace qorsdk
