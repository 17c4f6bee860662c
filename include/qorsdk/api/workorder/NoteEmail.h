#pragma once
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk {

/// An e-mail address offered as a recipient of the notes of a new work order.
struct NoteEmail {
    std::string id{};
    std::string email{};
    std::string name{};
    bool isDeletable = false;  // the user may remove it from the recipients
    bool isAc = false;
    bool isFm = false;
    QORSDK_RECORD(NoteEmail)
};

}  // namespace qorsdk
