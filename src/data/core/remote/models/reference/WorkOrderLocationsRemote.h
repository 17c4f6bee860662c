#pragma once
// The bulk lookup of the locations of listed work orders: the request body naming the
// locations by id, and the answer with one entry per location.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

/// The request body; a null `locations` is written as an empty object.
struct WorkOrderLocationsRemoteParams {
    /// The ids of the locations asked for.
    struct Locations {
        std::optional<std::vector<std::int32_t>> locationIds{};
        QORSDK_RECORD(Locations)
    };

    std::optional<Locations> locations{};
    QORSDK_RECORD(WorkOrderLocationsRemoteParams)
};

/// The answer: "Items" holds the locations.
struct WorkOrderLocationsRemote {
    /// One location; only "Id" is required. `isOpened` is null, true or false.
    struct Location {
        std::optional<std::string> address1{};
        std::optional<std::string> address2{};
        std::optional<std::string> city{};
        std::optional<std::string> countryCode{};
        std::int32_t id = 0;
        std::optional<std::string> name{};
        std::optional<std::string> state{};
        std::optional<std::string> storeId{};
        std::optional<std::string> zip{};
        std::optional<bool> isOpened{};
        QORSDK_RECORD(Location)
    };

    std::optional<std::vector<Location>> locations{};  // "Items"
    QORSDK_RECORD(WorkOrderLocationsRemote)
};

}  // namespace qorsdk::remote
