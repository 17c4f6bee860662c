// The note visibility, the note with its JSON form, the note recipient and the note parameters.
#include "qorsdk/api/workorder/notes/SdkNote.h"
#include "qorsdk/api/workorder/notes/SdkNoteRecipient.h"
#include "qorsdk/api/workorder/notes/SdkNoteVisibility.h"
#include "qorsdk/api/workorder/params/PostNoteParams.h"
#include "qorsdk/api/workorder/params/UpdateNoteParams.h"
#include "tools/TextCase.h"

namespace qorsdk {

namespace {

// Ties the note visibility to its two spellings and describes the note records to the json layer.
// The name, such as NOT_VISIBLE, is what the codec reads and writes, while the value, such as
// NotVisible, is what from() matches. Both come from one table indexed by the entry's position,
// and both lookups walk values(). The record tables below are built once on first use, with
// required fields for the note and its attachment and plain ones for the recipient and the
// parameters.
struct VisibilityTexts {
    std::string_view name;
    std::string_view value;
};

// By position.
constexpr VisibilityTexts visibilityTexts[] = {
    {"VISIBLE_TO_EVERY_ONE", "VisibleToEveryone"},
    {"VISIBLE_TO_PROVIDER", "VisibleToProvider"},
    {"VISIBLE_TO_CLIENT", "VisibleToClient"},
    {"NOT_VISIBLE", "NotVisible"},
};

}  // namespace

// entry_ is used as an index without a bounds check, so the table rows must keep the order of the
// entry numbers and a new entry needs a row of its own.
std::string_view SdkNoteVisibility::name() const noexcept { return visibilityTexts[entry_].name; }

std::string_view SdkNoteVisibility::value() const noexcept { return visibilityTexts[entry_].value; }

// The array size is part of the return type, so adding an entry means changing it here and in the
// declaration. An entry left out would be found by neither from() nor the codec.
const std::array<SdkNoteVisibility, 4>& SdkNoteVisibility::values() noexcept {
    static constexpr std::array<SdkNoteVisibility, 4> entries = {VISIBLE_TO_EVERY_ONE, VISIBLE_TO_PROVIDER,
                                                                 VISIBLE_TO_CLIENT, NOT_VISIBLE};
    return entries;
}

// Matches the value and not the name, ignoring case: "notvisible" gives NOT_VISIBLE, but
// "NOT_VISIBLE" matches no value because of its underscore and falls through to
// VISIBLE_TO_EVERY_ONE. The result does not tell a fallback from a real match.
SdkNoteVisibility SdkNoteVisibility::from(std::optional<std::string_view> type) noexcept {
    for (const SdkNoteVisibility entry : values())
        if (equalsIgnoringCase(type, entry.value())) return entry;
    return VISIBLE_TO_EVERY_ONE;
}

namespace json {

// Compares exactly with the entry names and, unlike from(), has no default: an unknown text ends
// in failRead and out is left unassigned.
void Codec<SdkNoteVisibility>::read(const JsonConfig& config, NodeRef node, SdkNoteVisibility& out) {
    const std::string_view text = detail::readEnumText(config, node);
    for (const SdkNoteVisibility entry : SdkNoteVisibility::values())
        if (entry.name() == text) {
            out = entry;
            return;
        }
    // Being static, the message is put together on the first failed read only and reused by later
    // ones.
    static const std::string expected = "an entry name of '" + std::string(SdkNoteVisibility::serialName) + "'";
    failRead(node, expected);
}

// Writes the name that read() compares with, so a written value reads back as the same entry.
void Codec<SdkNoteVisibility>::write(Writer& writer, SdkNoteVisibility value) { writer.string(value.name()); }

}  // namespace json

namespace j = json;
#define F(member) j::plain(&T::member, #member)
// Takes the same arguments as F but registers the field through j::required. Swapping the two
// macros changes the JSON contract of a field, not just its notation.
#define R(member) j::required(&T::member, #member)
#define NOTES(Name) "com.velmora.qorsdk.api.features.workorder.model.notes." Name
#define PARAMS(Name) "com.velmora.qorsdk.api.features.workorder.model.params." Name

// The JSON form of the note and its attachment: every key is the field's name, required and
// always written.
const j::RecordInfo& SdkNote::SdkNoteAttachment::jsonRecord() {
    using T = SdkNote::SdkNoteAttachment;
    static const auto info = j::record<T>(NOTES("SdkNote.SdkNoteAttachment"),
        R(id),
        R(description),
        R(name),
        R(uri),
        R(visibility),
        R(dateTime));
    return info;
}

// visibility and visibilityFormat are two separate required fields.
const j::RecordInfo& SdkNote::jsonRecord() {
    using T = SdkNote;
    static const auto info = j::record<T>(NOTES("SdkNote"),
        R(id),
        R(number),
        R(workOrderNumber),
        R(isPinned),
        R(content),
        R(createdDate),
        R(actionRequired),
        R(mailedTo),
        R(createdBy),
        R(visibility),
        R(visibilityFormat),
        R(userId),
        R(subscriberId),
        R(providerId),
        R(attachments));
    return info;
}

const j::RecordInfo& SdkNoteRecipient::jsonRecord() {
    using T = SdkNoteRecipient;
    static const auto info = j::record<T>(NOTES("SdkNoteRecipient"),
        F(id),
        F(userName),
        F(email),
        F(recipientType));
    return info;
}

const j::RecordInfo& PostNoteParams::jsonRecord() {
    using T = PostNoteParams;
    static const auto info = j::record<T>(PARAMS("PostNoteParams"),
        F(workOrderId),
        F(noteContent),
        F(mailTo),
        F(actionRequired),
        F(attachmentsIds));
    return info;
}

// Carries both noteContent and originalNoteContent, so the new and the former text travel
// together; PostNoteParams has only the first.
const j::RecordInfo& UpdateNoteParams::jsonRecord() {
    using T = UpdateNoteParams;
    static const auto info = j::record<T>(PARAMS("UpdateNoteParams"),
        F(workOrderId),
        F(noteId),
        F(mailTo),
        F(noteContent),
        F(originalNoteContent));
    return info;
}

#undef PARAMS
#undef NOTES
#undef R
#undef F

}  // namespace qorsdk
