#pragma once
// The note settings of one dashboard setup as the service sends them
// ("/dashboardsettings/notesetup/<setup>"). The host may build, copy, compare and print these
// records and read or write them with qorsdk::json::httpClientJson().
#include <cstdint>
#include <optional>

#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

/// "SetupId" is required; each switch is optional and null when absent. The members follow
/// the keys' alphabetical order, "SetupId" in eighth place.
struct NoteSettingsRemote {
    std::optional<bool> allowAddingNotes{};
    std::optional<bool> allowAddingNotesForCompletedWorkorders{};
    std::optional<bool> autoCopyContractorNotes{};
    std::optional<bool> disableNotes{};
    std::optional<bool> maskEmail{};
    std::optional<bool> maskMoney{};
    std::optional<bool> maskPhone{};
    std::int32_t setupId = 0;
    std::optional<bool> showProviderRecipients{};
    std::optional<bool> showPublicUserEmailsOnly{};
    std::optional<bool> showSubscriberRecipients{};
    std::optional<bool> showUniversalRecipients{};
    QORSDK_RECORD(NoteSettingsRemote)
};

}  // namespace qorsdk::remote
