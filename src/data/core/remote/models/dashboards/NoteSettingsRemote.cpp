/*
 * Supplies the field table of the note settings, built on the first call and shared afterwards.
 */
#include "qorsdk/api/account/NoteSettingsRemote.h"

namespace qorsdk::remote {

namespace j = json;
// The member's name doubles as the property name, so renaming a member also renames its property,
// while the key stays as written.
#define O(member, key) j::nullableDefaultNull(&T::member, #member, key)

const j::RecordInfo& NoteSettingsRemote::jsonRecord() {
    using T = NoteSettingsRemote;
    // Entries follow the alphabetical order of their properties, which puts the required setup id
    // among the optional ones.
    static const auto info = j::record<T>("com.velmora.qorsdk.data.core.remote.models.response.user.dashboards.NoteSettingsRemote",
        O(allowAddingNotes, "AllowAddingNotes"),
        O(allowAddingNotesForCompletedWorkorders, "AllowAddingNotesForCompletedWorkorders"),
        O(autoCopyContractorNotes, "AutoCopyContractorNotes"),
        O(disableNotes, "DisableNotes"),
        O(maskEmail, "MaskEmail"),
        O(maskMoney, "MaskMoney"),
        O(maskPhone, "MaskPhone"),
        j::required(&T::setupId, "setupId", "SetupId"),
        O(showProviderRecipients, "ShowProviderRecipients"),
        O(showPublicUserEmailsOnly, "ShowPublicUserEmailsOnly"),
        O(showSubscriberRecipients, "ShowSubscriberRecipients"),
        O(showUniversalRecipients, "ShowUniversalRecipients"));
    return info;
}

#undef O

}  // namespace qorsdk::remote
