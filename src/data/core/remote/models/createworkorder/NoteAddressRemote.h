#pragma once
// The answer of the lookup of the e-mail addresses offered as recipients of work-order notes:
// the primary addresses and the further note addresses.
#include <optional>
#include <string>
#include <vector>

#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

struct NoteAddressRemote {
    /// One offered address. "Email" and the three flags are required; "Id" and "Name" read as
    /// null when absent. The flag keys end in two capitals: "IsAC", "IsFM".
    struct NoteEmail {
        std::optional<std::string> id{};
        std::string email{};
        std::optional<std::string> name{};
        bool isDeletable = false;
        bool isAc = false;
        bool isFm = false;
        QORSDK_RECORD(NoteEmail)
    };

    std::vector<NoteEmail> primaryEmails{};
    std::vector<NoteEmail> notesEmails{};
    QORSDK_RECORD(NoteAddressRemote)
};

}  // namespace qorsdk::remote
