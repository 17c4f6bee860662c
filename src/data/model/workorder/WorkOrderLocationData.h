#pragma once
#include <cstdint>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk {

/// The location of a work-order list item.
struct WorkOrderLocationData {
    std::int32_t id = 0;
    std::string storeId{};
    std::string name{};
    std::string city{};
    std::string state{};
    std::string zip{};
    std::string address1{};
    std::string address2{};
    std::string countryCode{};
    bool isOpened = false;
    QORSDK_RECORD(WorkOrderLocationData)
};

}  // namespace qorsdk
