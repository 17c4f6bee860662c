#pragma once
// One note of a remembered store location (JSON in the store-location table's `notes`).
#include <cstdint>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk {

struct StoreLocationNoteDataLocal {
    std::int32_t id = 0;
    std::int32_t headerId = 0;
    std::string value{};
    std::string header{};
    QORSDK_RECORD(StoreLocationNoteDataLocal)
};

}  // namespace qorsdk
