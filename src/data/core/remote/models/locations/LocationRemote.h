#pragma once
// One location as the service sends it: the answer of the lookup by id and the element of the
// location pages, the store lookup and the site-audit lists.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/core/remote/models/locations/NoteRemote.h"
#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

/// Only "Id" is required; every other key reads as null when absent or null. An absent or null
/// "Notes" stays apart from an empty one; none of its elements may be null.
struct LocationRemote {
    std::int32_t id = 0;
    std::optional<std::int32_t> subscriberId{};
    std::optional<std::string> storeId{};
    std::optional<std::string> name{};
    std::optional<double> latitude{};
    std::optional<double> longitude{};
    std::optional<std::string> address1{};
    std::optional<std::string> address2{};
    std::optional<std::string> address{};  // the whole address, as the site-audit lists use it
    std::optional<std::string> city{};
    std::optional<std::string> state{};
    std::optional<std::string> region{};
    std::optional<std::string> district{};
    std::optional<std::string> zip{};
    std::optional<std::string> country{};
    std::optional<std::string> phone{};
    std::optional<std::string> contact{};
    std::optional<std::string> openDate{};   // the service's date text, unparsed
    std::optional<std::string> closeDate{};  // likewise
    std::optional<std::vector<locations::NoteRemote>> notes{};
    std::optional<double> distance{};  // as the service computes it
    QORSDK_RECORD(LocationRemote)
};

}  // namespace qorsdk::remote
