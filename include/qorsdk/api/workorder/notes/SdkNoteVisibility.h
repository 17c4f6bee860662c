#pragma once
// Who may see a note of a work order.
#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "qorsdk/json/Record.h"

namespace qorsdk {

/// Who may see a note. Each entry has a name ("NOT_VISIBLE") and the text by which the
/// service names it, its `value` ("NotVisible"). The service's texts go to the service and
/// come from it; the names appear only in the JSON form of `SdkNote` and in the text form.
/// Entries compare and order by position; a default-constructed value is
/// `VISIBLE_TO_EVERY_ONE`.
class SdkNoteVisibility {
public:
    enum Entry : std::uint8_t { VISIBLE_TO_EVERY_ONE, VISIBLE_TO_PROVIDER, VISIBLE_TO_CLIENT, NOT_VISIBLE };

    /// The serial name that the JSON reader quotes when a value is not an entry name.
    static constexpr std::string_view serialName =
        "com.velmora.qorsdk.api.features.workorder.model.notes.SdkNoteVisibility";

    constexpr SdkNoteVisibility() noexcept = default;
    constexpr SdkNoteVisibility(Entry entry) noexcept : entry_(entry) {}

    constexpr Entry entry() const noexcept { return entry_; }
    /// The position in declaration order.
    constexpr std::int32_t ordinal() const noexcept { return entry_; }
    /// The entry's name, "VISIBLE_TO_EVERY_ONE" for instance.
    std::string_view name() const noexcept;
    /// The entry's text on the service, "VisibleToEveryone" for instance.
    std::string_view value() const noexcept;

    /// The first entry, in declaration order, whose service text equals `type` when letter
    /// case is ignored; `VISIBLE_TO_EVERY_ONE` when none does, also for an absent or empty
    /// text. Entry names are not looked at.
    static SdkNoteVisibility from(std::optional<std::string_view> type) noexcept;
    /// Every entry in declaration order.
    static const std::array<SdkNoteVisibility, 4>& values() noexcept;

    friend constexpr bool operator==(const SdkNoteVisibility&, const SdkNoteVisibility&) noexcept = default;
    friend constexpr auto operator<=>(const SdkNoteVisibility&, const SdkNoteVisibility&) noexcept = default;

    std::int32_t hashCode() const noexcept { return ordinal(); }
    /// The entry's name.
    std::string toString() const { return std::string(name()); }

private:
    Entry entry_ = VISIBLE_TO_EVERY_ONE;
};

namespace json {

/// Written as the entry's name and read from it; any other text fails the reading.
template <>
struct Codec<SdkNoteVisibility> {
    static void read(const JsonConfig& config, NodeRef node, SdkNoteVisibility& out);
    static void write(Writer& writer, SdkNoteVisibility value);
};

}  // namespace json

}  // namespace qorsdk
