/*
 * Carries one page of store locations together with its page number and the page count, from which
 * a caller can tell whether more pages remain. Locations and their notes are held by value, so
 * copying a page copies the whole tree.
 */
#pragma once
// One page of store locations.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "qorsdk/json/Record.h"

namespace qorsdk {

struct LocationsPageData {
    struct LocationData {
        /// A note of the location.
        struct NoteData {
            std::int32_t id = 0;
            std::int32_t headerId = 0;
            std::string value{};   // the note text
            std::string header{};  // its heading
            QORSDK_RECORD(NoteData)
        };

        std::int32_t id = 0;
        std::int32_t subscriberId = 0;
        std::string storeId{};
        std::string name{};
        // 0, 0 is both the default and a real point on the map, so a zero pair does not show
        // whether a position was given.
        double latitude = 0;
        double longitude = 0;
        std::string address1{};
        std::string address2{};
        std::string city{};
        std::string state{};
        std::string region{};
        std::string district{};
        std::string zip{};
        std::string country{};
        std::string phone{};
        std::string contact{};
        std::string openDate{};
        std::string closeDate{};
        std::vector<NoteData> notes{};
        std::optional<double> distance{};  // when the server gives one
        QORSDK_RECORD(LocationData)
    };

    std::vector<LocationData> locations{};
    std::int32_t page = 0;
    std::int32_t totalPages = 0;
    QORSDK_RECORD(LocationsPageData)
};

}  // namespace qorsdk
