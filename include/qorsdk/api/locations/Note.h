#pragma once
#include <cstdint>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk {

/// One note of a location, as the location-notes lookup gives it. Not a work-order note
/// (`SdkNote`), and a record of its own beside `LocationsPage::Location::Notes`.
struct Note {
    std::int32_t id = 0;
    std::int32_t headerId = 0;
    std::string value{};   // the note text
    std::string header{};  // the header's text
    QORSDK_RECORD(Note)
};

}  // namespace qorsdk
