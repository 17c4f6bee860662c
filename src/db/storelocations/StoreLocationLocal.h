#pragma once
// A location the host remembered under a feature key of its own choosing.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/core/local/adapters/ColumnAdapter.h"
#include "data/core/local/models/storelocations/StoreLocationNoteDataLocal.h"
#include "db/RowRecord.h"

namespace qorsdk {

struct StoreLocationLocal {
    /// The column adapter of `notes`.
    struct Adapter {
        std::shared_ptr<const ColumnAdapter<std::vector<StoreLocationNoteDataLocal>>> notesAdapter;
    };

    std::string featureKey{};  // the key of the row
    std::int32_t id = 0;
    std::int32_t subscriberId = 0;
    std::string storeId{};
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
    std::string openDate{};
    std::string closeDate{};
    std::vector<StoreLocationNoteDataLocal> notes{};  // one JSON text in the table
    double distance = 0;
    QORSDK_ROW_RECORD(StoreLocationLocal)
};

}  // namespace qorsdk
