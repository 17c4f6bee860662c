#pragma once
#include <cstdint>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk {

/// The address block of a work-order list item's store location, as the bulk location request
/// gives it; the global cache provider keeps these by id between calls.
struct WorkOrderLocation {
    std::int32_t id = 0;
    std::string storeId{};  // the store's own identifier
    std::string name{};
    std::string city{};
    std::string state{};
    std::string zip{};
    std::string address1{};
    std::string address2{};
    std::string countryCode{};
    bool isOpened = false;
    QORSDK_RECORD(WorkOrderLocation)
};

}  // namespace qorsdk
