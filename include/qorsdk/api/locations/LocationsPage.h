#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "qorsdk/json/Record.h"

namespace qorsdk {

/// One page of the subscriber's locations.
struct LocationsPage {
    /// A location (a store or site of the subscriber) with its address, coordinates and notes:
    /// the one store-location record of the library.
    struct Location {
        /// One note attached to a location.
        struct Notes {
            std::int32_t id = 0;
            std::int32_t headerId = 0;
            std::string value{};   // the note text
            std::string header{};  // the header's text
            QORSDK_RECORD(Notes)
        };

        std::int32_t id = 0;
        std::int32_t subscriberId = 0;
        std::string storeId{};  // the store's own identifier
        std::string name{};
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
        std::string openDate{};   // the service's date text, unparsed
        std::string closeDate{};  // likewise
        std::vector<Notes> notes{};
        /// The distance as the service reports it; null when it gives none.
        std::optional<double> distance{};
        QORSDK_RECORD(Location)
    };

    std::vector<Location> locations{};
    std::int32_t page = 0;  // the page number the service reports
    bool hasNext = false;   // the service reports further pages
    QORSDK_RECORD(LocationsPage)
};

}  // namespace qorsdk
